/*
 * Defines the property tables of the product records, from the single mode up to the whole file.
 * Each name must equal the string that its accessor passes. An entry with only a name is a text;
 * the others also point to the table of their record or list elements.
 */
#include "valueObjects/Products.h"

namespace valueObjects {

using Kind = Property::Kind;

const Entity TvkMode::ENTITY = Entity::of<TvkMode>("TvkMode", {{"textID"}, {"inkConsumption"}});

const Entity TvkApplication::ENTITY = Entity::of<TvkApplication>(
    "TvkApplication", {{"textID"}, {"imageURL"}, {"coverage"}, {"tvkMode", Kind::List, &TvkMode::ENTITY}});

const Entity TvkApplications::ENTITY =
    Entity::of<TvkApplications>("TvkApplications", {{"tvkApplication", Kind::List, &TvkApplication::ENTITY}});

// The applications are one nested record here, not a list; the list lies a level deeper, inside
// that record.
const Entity TvkProduct::ENTITY =
    Entity::of<TvkProduct>("TvkProduct", {{"textID"},
                                          {"photoURL"},
                                          {"inkPriceEuro"},
                                          {"inkPricePound"},
                                          {"inkPriceDollar"},
                                          {"inkCapacity"},
                                          {"colourCount"},
                                          {"location"},
                                          {"formats"},
                                          {"tvkApplications", Kind::Record, &TvkApplications::ENTITY}});

const Entity TvkProducts::ENTITY =
    Entity::of<TvkProducts>("TvkProducts", {{"tvkProduct", Kind::List, &TvkProduct::ENTITY}});

std::vector<std::shared_ptr<TvkApplication>> TvkProduct::applications() const
{
    // The holder may be null, and then a null list is passed on instead of reading through it.
    const auto holder = tvkApplications();
    return itemsOf(holder ? holder->tvkApplication() : nullptr);
}

} // namespace valueObjects
