/*
 * Defines the tables of the location records; each name must equal the string that its accessor
 * passes.
 */
#include "valueObjects/Locations.h"

namespace valueObjects {

const Entity TvkLocation::ENTITY =
    Entity::of<TvkLocation>("TvkLocation", {{"textID"}, {"regionCode"}, {"countryCode"}});

const Entity TvkLocations::ENTITY =
    Entity::of<TvkLocations>("TvkLocations", {{"tvkLocation", Property::Kind::List, &TvkLocation::ENTITY}});

} // namespace valueObjects
