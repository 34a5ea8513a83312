// The records of products.xml. Every leaf is a text as the file has it, numbers included; a textID is
// the id of a product phrase.
#pragma once

#include "valueObjects/Record.h"

namespace valueObjects {

// A print mode.
class TvkMode : public Record {
public:
    static const Entity ENTITY;

    TvkMode() : Record(ENTITY) {}

    Text textID() const { return text(u"textID"); }
    void setTextID(const Text &given) { setText(u"textID", given); }
    // In ml per square metre; "-" when the application does not have this mode.
    Text inkConsumption() const { return text(u"inkConsumption"); }
    void setInkConsumption(const Text &given) { setText(u"inkConsumption", given); }
};

// A kind of print job.
class TvkApplication : public Record {
public:
    static const Entity ENTITY;

    TvkApplication() : Record(ENTITY) {}

    Text textID() const { return text(u"textID"); }
    void setTextID(const Text &given) { setText(u"textID", given); }
    Text imageURL() const { return text(u"imageURL"); }
    void setImageURL(const Text &given) { setText(u"imageURL", given); }
    // For display, with its percent sign.
    Text coverage() const { return text(u"coverage"); }
    void setCoverage(const Text &given) { setText(u"coverage", given); }

    ListPtr<TvkMode> tvkMode() const { return list<TvkMode>(u"tvkMode"); }
    void setTvkMode(const ListPtr<TvkMode> &given) { setValue(u"tvkMode", given); }
    std::vector<std::shared_ptr<TvkMode>> modes() const { return itemsOf(tvkMode()); }
};

class TvkApplications : public Record {
public:
    static const Entity ENTITY;

    TvkApplications() : Record(ENTITY) {}

    ListPtr<TvkApplication> tvkApplication() const { return list<TvkApplication>(u"tvkApplication"); }
    void setTvkApplication(const ListPtr<TvkApplication> &given) { setValue(u"tvkApplication", given); }
    std::vector<std::shared_ptr<TvkApplication>> applications() const { return itemsOf(tvkApplication()); }
};

// A printer.
class TvkProduct : public Record {
public:
    static const Entity ENTITY;

    TvkProduct() : Record(ENTITY) {}

    Text textID() const { return text(u"textID"); }
    void setTextID(const Text &given) { setText(u"textID", given); }
    Text photoURL() const { return text(u"photoURL"); }
    void setPhotoURL(const Text &given) { setText(u"photoURL", given); }

    // Of one cartridge; empty when the product is not offered in that currency.
    Text inkPriceEuro() const { return text(u"inkPriceEuro"); }
    void setInkPriceEuro(const Text &given) { setText(u"inkPriceEuro", given); }
    Text inkPricePound() const { return text(u"inkPricePound"); }
    void setInkPricePound(const Text &given) { setText(u"inkPricePound", given); }
    Text inkPriceDollar() const { return text(u"inkPriceDollar"); }
    void setInkPriceDollar(const Text &given) { setText(u"inkPriceDollar", given); }

    // The ml in one cartridge.
    Text inkCapacity() const { return text(u"inkCapacity"); }
    void setInkCapacity(const Text &given) { setText(u"inkCapacity", given); }
    Text colourCount() const { return text(u"colourCount"); }
    void setColourCount(const Text &given) { setText(u"colourCount", given); }
    // Country and region codes, separated by commas; empty when it is offered everywhere.
    Text location() const { return text(u"location"); }
    void setLocation(const Text &given) { setText(u"location", given); }
    // One entry for each paper format, separated by commas; "0" leaves the format out.
    Text formats() const { return text(u"formats"); }
    void setFormats(const Text &given) { setText(u"formats", given); }

    std::shared_ptr<TvkApplications> tvkApplications() const
    {
        return record<TvkApplications>(u"tvkApplications");
    }
    void setTvkApplications(const std::shared_ptr<TvkApplications> &given)
    {
        setValue(u"tvkApplications", given);
    }
    std::vector<std::shared_ptr<TvkApplication>> applications() const;
};

// The whole file.
class TvkProducts : public Record {
public:
    static const Entity ENTITY;

    TvkProducts() : Record(ENTITY) {}

    ListPtr<TvkProduct> tvkProduct() const { return list<TvkProduct>(u"tvkProduct"); }
    void setTvkProduct(const ListPtr<TvkProduct> &given) { setValue(u"tvkProduct", given); }
    std::vector<std::shared_ptr<TvkProduct>> products() const { return itemsOf(tvkProduct()); }
};

} // namespace valueObjects
