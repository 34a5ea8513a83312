/*
 * Works out the validity of one record, property by property, and caches each outcome with its
 * messages. calculatePropertyIsValid validates a property, stores its validity and then its
 * messages; storeMessages in turn refreshes the outcome for the whole record, if that has been
 * worked out before. A cached outcome is replaced through invalidateDependentOn, which a change
 * inside a watched list also calls.
 */
#include "valueObjects/EntityMetadata.h"

#include "valueObjects/Record.h"

namespace valueObjects {

// The states lie in the order of the entity's properties, so one index serves both. The record is
// held by reference and must outlive this object.
EntityMetadata::EntityMetadata(Record &instance)
    : m_instance(instance)
    , m_entity(instance.entity())
    , m_states(m_entity.properties.size())
{}

bool EntityMetadata::isValid()
{
    // The first outcome is no change, and is not announced.
    if (!m_workedOut)
        m_isValid = calculateIsValid();
    return m_isValid;
}

const QStringList &EntityMetadata::validationFailureMessages()
{
    // Called for its side effect: the first call fills the messages.
    isValid();
    return m_validationFailureMessages;
}

const QStringList &EntityMetadata::invalidConstraints()
{
    isValid();
    return NONE;
}

const QStringList &EntityMetadata::getPropertyValidationFailureMessages(const QString &name)
{
    const qsizetype index = getProperties().indexOf(name);
    if (index < 0)
        return NONE;
    // Tests the messages and not workedOut, because a property's validity is announced before its
    // messages are stored. A listener that asks at that moment would otherwise read an empty
    // optional.
    if (!m_states[index].messages)
        calculatePropertyIsValid(index);
    return *m_states[index].messages;
}

Value EntityMetadata::getValue(const QString &name) const
{
    return m_instance.value(name);
}

void EntityMetadata::setValue(const QString &name, const Value &value)
{
    m_instance.setValue(name, value);
}

QString EntityMetadata::getPropertyType(const QString &name) const
{
    return m_entity.properties[m_entity.indexOf(name, u" is not a property of ")].typeName();
}

QString EntityMetadata::getCollectionBase(const QString &name) const
{
    if (!getCollectionProperties().contains(name))
        throw platform::Error(name + " is not a collection property of entity " + getEntityName());
    return m_entity.properties[m_entity.indexOf(name)].entity->qualifiedName();
}

const QStringList &EntityMetadata::getDependants(const QString &name) const
{
    // Called only to refuse an unknown name; the position is not needed.
    m_entity.indexOf(name, u" is not a data property of entity ");
    return NONE;
}

bool EntityMetadata::isAvailable(const QString &name) const
{
    m_entity.indexOf(name);
    return true;
}

const Style &EntityMetadata::style(const QString &name) const
{
    m_entity.indexOf(name);
    return NULL_STYLE;
}

Validator EntityMetadata::validator(const QString &name)
{
    const size_t index = m_entity.indexOf(name);
    // The function captures this object, which must therefore outlive the validator. It shares its
    // cached results with the property's own validation.
    return {[this, index](const Value &value) { return doValidationFor(index, value); },
            requiredMessage(index)};
}

void EntityMetadata::invalidateDependentOn(const QString &name)
{
    const size_t index = m_entity.indexOf(name);
    // Dropping the results forces a new validation even where the value compares equal to the last
    // one, as a list changed in place can. A property that nobody has read yet is left for its
    // first read.
    m_states[index].lastResults = nullptr;
    if (m_states[index].workedOut)
        calculatePropertyIsValid(index);
}

// What counts is the record's own value: the one given only tells whether the last results still hold.
ValidationResults EntityMetadata::doValidationFor(size_t index, const Value &value)
{
    PropertyState &state = m_states[index];
    if (!state.lastResults || state.lastValue != value) {
        auto results = std::make_shared<std::vector<ValidationResult>>();
        if (std::holds_alternative<Absent>(m_instance.m_values[index]))
            results->push_back({requiredMessage(index)});
        state.lastResults = std::move(results);
        state.lastValue = value;
    }
    return state.lastResults;
}

const EntityMetadata::PropertyState &EntityMetadata::workedOut(size_t index)
{
    if (!m_states[index].workedOut)
        calculatePropertyIsValid(index);
    return m_states[index];
}

void EntityMetadata::calculatePropertyIsValid(size_t index)
{
    const QString &name = getProperties()[index];
    const Value &value = m_instance.m_values[index];
    PropertyState &state = m_states[index];

    // The old subscription goes first, so that a list since replaced or removed no longer triggers
    // validation here.
    state.listWatcher.cancel();
    if (const auto *list = std::get_if<CollectionPtr>(&value)) {
        state.listWatcher = (*list)->addEventListener(Collection::COLLECTION_CHANGE,
                                                      [this, name] { invalidateDependentOn(name); });
    }

    const ValidationResults results = doValidationFor(index, value);
    QStringList messages;
    for (const ValidationResult &result : *results)
        messages += result.errorMessage;

    // Set first: what follows may read this property's validity again.
    state.workedOut = true;
    // When textID goes from present to absent, textIDIsValid is announced from true to false, and
    // then the messages change from none to "textID is required".
    storeIsValid(state.isValid, messages.isEmpty(), name + "IsValid");
    storeMessages(index, messages);
}

void EntityMetadata::storeIsValid(bool &stored, bool valid, const QString &announcedAs)
{
    // The new value is stored before the event, so listeners already read it. As the stored value
    // starts as false, a first outcome of false is not announced.
    if (std::exchange(stored, valid) != valid)
        fireChangeEvent(announcedAs, !valid, valid);
}

void EntityMetadata::storeMessages(size_t index, const QStringList &messages)
{
    // An unset optional differs even from an empty list, so the first outcome is always stored and
    // announced, with an empty Value as the old one.
    if (m_states[index].messages == messages)
        return;

    const auto old = std::exchange(m_states[index].messages, messages);
    fireChangeEvent(getProperties()[index] + "ValidationFailureMessages", old ? Value(*old) : Value(),
                    messages);
    if (m_workedOut)
        storeIsValid(m_isValid, calculateIsValid(), "isValid");
}

bool EntityMetadata::calculateIsValid()
{
    bool valid = true;
    QStringList messages;
    for (size_t index = 0; index < m_states.size(); ++index) {
        if (const PropertyState &state = workedOut(index); !state.isValid) {
            valid = false;
            messages += state.messages.value_or(NONE);
        }
    }

    // Set only after the loop: while it is false, storeMessages does not start this calculation
    // again for each property that is worked out on the way.
    m_workedOut = true;
    const QStringList old = std::exchange(m_validationFailureMessages, messages);
    if (!old.isEmpty() || !messages.isEmpty())
        fireChangeEvent("validationFailureMessages", old, messages);
    return valid;
}

} // namespace valueObjects
