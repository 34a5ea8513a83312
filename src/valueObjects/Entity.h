// The table of a record type. It is all that sets one type apart from another, bar the typed accessors.
#pragma once

#include "valueObjects/Value.h"

namespace valueObjects {

struct Entity;

struct Property {
    enum class Kind { Text, Record, List };

    QString name;
    Kind kind = Kind::Text;
    const Entity *entity = nullptr; // of the record, or of the list's elements

    QString typeName() const;
};

struct Entity {
    // The table of the record class T.
    template <class T>
    static Entity of(const QString &name, const std::vector<Property> &properties)
    {
        return {name,
                properties,
                namesOf(properties),
                namesOf(properties, Property::Kind::List),
                []() -> RecordPtr { return std::make_shared<T>(); },
                listOf<T>,
                [](const Collection &list) { return dynamic_cast<const RecordList<T> *>(&list) != nullptr; }};
    }

    QString qualifiedName() const { return "valueObjects." + name; }
    // The position of a property. Fails with the name asked for, the refusal and the entity's name.
    size_t indexOf(QStringView property, QStringView refusal = u" does not exist for entity ") const;

    QString name;
    std::vector<Property> properties;
    QStringList propertyNames;
    QStringList listPropertyNames;
    RecordPtr (*newRecord)();
    // Null when one of the records is of another type.
    CollectionPtr (*newList)(const Records &records);
    bool (*isItemTypeOf)(const Collection &list);

private:
    static QStringList namesOf(const std::vector<Property> &properties,
                               std::optional<Property::Kind> onlyKind = {});

    template <class T>
    static CollectionPtr listOf(const Records &records)
    {
        std::vector<std::shared_ptr<T>> items;
        items.reserve(records.size());
        for (const RecordPtr &record : records) {
            if (!items.emplace_back(std::dynamic_pointer_cast<T>(record)))
                return nullptr;
        }
        return std::make_shared<RecordList<T>>(std::move(items));
    }
};

} // namespace valueObjects
