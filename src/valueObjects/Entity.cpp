/*
 * Derives the name lists of a record type's table and turns a property name into its position
 * there.
 */
#include "valueObjects/Entity.h"

namespace valueObjects {

QString Property::typeName() const
{
    if (kind == Kind::Record)
        return entity->qualifiedName();
    return kind == Kind::List ? "RecordList" : "String";
}

size_t Entity::indexOf(QStringView property, QStringView refusal) const
{
    const qsizetype index = propertyNames.indexOf(property);
    // The -1 of a failed search must not reach the return, where size_t would make it a huge
    // index.
    if (index < 0)
        throw platform::Error(property.toString() + refusal.toString() + name);
    return index;
}

QStringList Entity::namesOf(const std::vector<Property> &properties, std::optional<Property::Kind> onlyKind)
{
    QStringList names;
    for (const Property &property : properties) {
        if (!onlyKind || property.kind == onlyKind)
            names += property.name;
    }
    return names;
}

} // namespace valueObjects
