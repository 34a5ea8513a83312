// The records of locations.xml: the countries that the user can choose from.
#pragma once

#include "valueObjects/Record.h"

namespace valueObjects {

class TvkLocation : public Record {
public:
    static const Entity ENTITY;

    TvkLocation() : Record(ENTITY) {}

    // The id of the product phrase that names the country.
    Text textID() const { return text(u"textID"); }
    void setTextID(const Text &given) { setText(u"textID", given); }
    // The sales region, which several countries share.
    Text regionCode() const { return text(u"regionCode"); }
    void setRegionCode(const Text &given) { setText(u"regionCode", given); }
    Text countryCode() const { return text(u"countryCode"); }
    void setCountryCode(const Text &given) { setText(u"countryCode", given); }
};

// The whole file.
class TvkLocations : public Record {
public:
    static const Entity ENTITY;

    TvkLocations() : Record(ENTITY) {}

    ListPtr<TvkLocation> tvkLocation() const { return list<TvkLocation>(u"tvkLocation"); }
    void setTvkLocation(const ListPtr<TvkLocation> &given) { setValue(u"tvkLocation", given); }
    std::vector<std::shared_ptr<TvkLocation>> locations() const { return itemsOf(tvkLocation()); }
};

} // namespace valueObjects
