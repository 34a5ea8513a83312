// The base of every record: one value for each property of its table, absent until it is set. Each real
// change of a value is announced with a PropertyChangeEvent.
#pragma once

#include "platform/Object.h"
#include "platform/Xml.h"
#include "valueObjects/EntityMetadata.h"

namespace valueObjects {

class Record : public PropertyChangeSource {
public:
    // Fills a new record from the attributes and children that its table names, and ignores the rest.
    static RecordPtr fromXml(const Entity &entity, const platform::XmlElement &element);

    const Entity &entity() const { return m_entity; }
    // Made on first use: most records are only ever read, and never need theirs.
    EntityMetadata &model();
    // Fails unless the metadata was made for this record.
    void setModel(std::unique_ptr<EntityMetadata> replacement);

    // Each call puts the record itself at the front of the list.
    const std::vector<Record *> &getChangedObjects();
    void clearChangedObjects() { m_changedObjects.clear(); }
    void setManagingService(const platform::Object *service) { m_managingService = service; }

    // Our records have no associations, and no server knows their classes by an alias.
    void clearAssociations() {}
    static void initRemoteClassAlias() {}
    static void initRemoteClassAliasSingleChild() {}

protected:
    explicit Record(const Entity &entity) : m_entity(entity), m_values(entity.properties.size()) {}

    const Value &value(QStringView name) const { return m_values[m_entity.indexOf(name)]; }
    void setValue(QStringView name, const Value &given);

    Text text(QStringView name) const;
    void setText(QStringView name, const Text &given) { setValue(name, given ? Value(*given) : Value()); }

    template <class T>
    std::shared_ptr<T> record(QStringView name) const
    {
        const auto *held = std::get_if<RecordPtr>(&value(name));
        return held ? std::static_pointer_cast<T>(*held) : nullptr;
    }

    template <class T>
    ListPtr<T> list(QStringView name) const
    {
        const auto *held = std::get_if<CollectionPtr>(&value(name));
        return held ? std::static_pointer_cast<RecordList<T>>(*held) : nullptr;
    }

private:
    friend class EntityMetadata;

    const Entity &m_entity;
    std::vector<Value> m_values;
    std::unique_ptr<EntityMetadata> m_model;
    std::vector<Record *> m_changedObjects;
    const platform::Object *m_managingService = nullptr;
};

} // namespace valueObjects
