// Describes a record's type, reaches its properties by name and keeps its validity. Nothing is validated
// until a validity or its messages are read; from then on they are kept current, and changes announced.
#pragma once

#include "valueObjects/Entity.h"

#include <map>

namespace valueObjects {

struct ValidationResult {
    QString errorMessage;
    bool isError = true;
    QString subField = {};
    QString errorCode = {};
};
using ValidationResults = std::shared_ptr<const std::vector<ValidationResult>>;

struct Validator {
    // Gives the failures. They are the very same list until the value or the property changes.
    std::function<ValidationResults(const Value &)> validate;
    QString requiredFieldError;
    bool required = true;
};

struct Style {};

// Every property is stored, required and always available, and none depends on another. An empty text
// or list counts as present.
class EntityMetadata : public PropertyChangeSource {
public:
    explicit EntityMetadata(Record &instance);

    const Record &instance() const { return m_instance; }

    const QString &getEntityName() const { return m_entity.name; }
    const QStringList &getProperties() const { return m_entity.propertyNames; }
    const QStringList &getRequiredProperties() const { return getProperties(); }
    const QStringList &getDataProperties() const { return getProperties(); }
    const QStringList &getNonDerivedProperties() const { return getProperties(); }
    const QStringList &getUnguardedProperties() const { return getProperties(); }
    const QStringList &getAvailableProperties() const { return getProperties(); }
    const QStringList &getCollectionProperties() const { return m_entity.listPropertyNames; }
    const QStringList &getAssociationProperties() const { return NONE; }
    const QStringList &getSourceProperties() const { return NONE; }
    const QStringList &getGuardedProperties() const { return NONE; }
    const QStringList &getDependedOnServices() const { return NONE; }
    std::map<QString, Value> getIdentityMap() const { return {}; }

    bool isValid();
    const QStringList &validationFailureMessages();
    const QStringList &invalidConstraints();

    // These take any name.
    Text getMappedByProperty(const QString &) const { return std::nullopt; }
    int getPropertyLength(const QString &) const { return 0; }
    const Style *getStyle(const QString &) const { return nullptr; }
    const QStringList &getPropertyValidationFailureMessages(const QString &name);

    // These fail on a name that the type does not have.
    Value getValue(const QString &name) const;
    void setValue(const QString &name, const Value &value);
    QString getPropertyType(const QString &name) const;
    QString getCollectionBase(const QString &name) const;
    const QStringList &getDependants(const QString &name) const;
    const QStringList &getDependantInvalidConstraints(const QString &name) const
    {
        return getDependants(name);
    }
    bool isAvailable(const QString &name) const;
    const Style &style(const QString &name) const;
    Validator validator(const QString &name);
    bool isValid(const QString &name) { return workedOut(m_entity.indexOf(name)).isValid; }
    void invalidateDependentOn(const QString &name);

private:
    static inline const QStringList NONE;
    static constexpr Style NULL_STYLE{};

    struct PropertyState {
        bool workedOut = false;
        bool isValid = false;
        std::optional<QStringList> messages;
        ValidationResults lastResults;
        Value lastValue;
        platform::Subscription listWatcher;
    };

    QString requiredMessage(size_t index) const { return m_entity.propertyNames[index] + " is required"; }
    ValidationResults doValidationFor(size_t index, const Value &value);
    const PropertyState &workedOut(size_t index);
    void calculatePropertyIsValid(size_t index);
    void storeIsValid(bool &stored, bool valid, const QString &announcedAs);
    void storeMessages(size_t index, const QStringList &messages);
    bool calculateIsValid();

    Record &m_instance;
    const Entity &m_entity;
    std::vector<PropertyState> m_states;
    bool m_workedOut = false;
    bool m_isValid = false;
    QStringList m_validationFailureMessages;
};

} // namespace valueObjects
