/*
 * Brings values into a record, which holds one slot for each property of its entity, in the same
 * order. fromXml() fills the slots of a new record straight from an element and reaches child
 * records through read(), which calls it again. Later changes go through setValue(): toStored()
 * checks and normalises the value, then the slot, the dependent metadata and the listeners are
 * brought up to date in turn.
 */
#include "valueObjects/Record.h"

namespace valueObjects {

using platform::Error;
using platform::XmlElement;
using Kind = Property::Kind;

namespace {

// With no matching child, a list property still gets a list, made from no records, while a record
// property stays absent. Of several matching children all are decoded, but a record property keeps
// only the first.
Value read(const Property &property, const XmlElement &element)
{
    if (property.kind == Kind::Text) {
        const Text text = element.attribute(property.name);
        return text ? Value(*text) : Value();
    }

    Records records;
    for (const XmlElement &child : element.children) {
        if (child.name == property.name)
            records.push_back(Record::fromXml(*property.entity, child));
    }
    if (property.kind == Kind::List)
        return property.entity->newList(records);
    return records.empty() ? Value() : Value(records.front());
}

bool isAbsent(const Value &value)
{
    // Variants of different kinds are unequal, so a null record and a null list each need their
    // own test. An empty text matches none of the three and stays a value.
    return value == Value() || value == Value(RecordPtr()) || value == Value(CollectionPtr());
}

// Null for anything but a list or a plain sequence of that entity's records.
CollectionPtr toList(const Value &value, const Entity &entity)
{
    if (const auto *records = std::get_if<Records>(&value))
        return entity.newList(*records);
    const auto *list = std::get_if<CollectionPtr>(&value);
    // toStored() has already sorted out a null list, which could not be dereferenced here.
    return list && entity.isItemTypeOf(**list) ? *list : nullptr;
}

// The value as the property holds it. The typed accessors rely on every other kind being refused here.
Value toStored(const Value &value, const Property &property)
{
    if (isAbsent(value))
        return {};
    if (property.kind == Kind::List) {
        if (const CollectionPtr list = toList(value, *property.entity))
            return list;
        throw Error("value of " + property.name + " must be a collection");
    }

    const auto *record = std::get_if<RecordPtr>(&value);
    const bool fits = property.kind == Kind::Text ? std::holds_alternative<QString>(value)
                                                  : record && &(*record)->entity() == property.entity;
    if (!fits)
        throw Error("value of " + property.name + " must be a " + property.typeName());
    return value;
}

} // namespace

RecordPtr Record::fromXml(const Entity &entity, const XmlElement &element)
{
    // Nobody can be listening to a new record, so its values go in unannounced.
    RecordPtr decoded = entity.newRecord();
    for (size_t index = 0; index < entity.properties.size(); ++index)
        decoded->m_values[index] = read(entity.properties[index], element);
    return decoded;
}

EntityMetadata &Record::model()
{
    if (!m_model)
        m_model = std::make_unique<EntityMetadata>(*this);
    return *m_model;
}

void Record::setModel(std::unique_ptr<EntityMetadata> replacement)
{
    if (!replacement || &replacement->instance() != this)
        throw Error("value of _model must be metadata of this record");
    // Asking model() makes metadata where there is none yet, so the event has an old value to
    // name.
    const EntityMetadata *old = &model();
    // The swap leaves the old metadata in replacement, alive until this method returns. Listeners
    // may read it during the event but must not keep the pointer.
    m_model.swap(replacement);
    fireChangeEvent("_model", old, m_model.get());
}

const std::vector<Record *> &Record::getChangedObjects()
{
    m_changedObjects.insert(m_changedObjects.begin(), this);
    return m_changedObjects;
}

void Record::setValue(QStringView name, const Value &given)
{
    const size_t index = m_entity.indexOf(name, u" is not a modifiable property of entity ");
    const Property &property = m_entity.properties[index];
    const Value stored = toStored(given, property);
    // The normalised value is compared, so a null record given to an absent property is no change.
    // A refused value has thrown by now, with the record untouched.
    if (stored == m_values[index])
        return;

    const Value old = std::exchange(m_values[index], stored);
    // The metadata goes first, so that the record's listeners find the validity up to date.
    if (m_model)
        m_model->invalidateDependentOn(property.name);
    fireChangeEvent(property.name, old, stored);
}

Text Record::text(QStringView name) const
{
    const auto *held = std::get_if<QString>(&value(name));
    return held ? Text(*held) : std::nullopt;
}

} // namespace valueObjects
