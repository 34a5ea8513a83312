// The base of all model classes. Every instance of one class is a handle on the same values, and
// every handle announces each change of them.
#pragma once

#include "platform/Object.h"
#include "zentrel/logging/Logger.h"
#include "zentrel/model/Value.h"

namespace zentrel::model {

struct ModelChange {
    QString qualifiedClassName;
    QString property;
    Value oldValue;
    Value newValue;

    std::vector<std::pair<QString, QString>> fields() const;
};

struct ModelPropertyChangedEvent : platform::Event, ModelChange {
    static constexpr platform::EventType<ModelPropertyChangedEvent> PROPERTY_CHANGED{
        u"ModelPropertyChangedEvent_propertyChanged"};

    QString toString() const { return describe("ModelPropertyChangedEvent", fields()); }
};

class Model : public platform::Object,
              public platform::EventDispatcher,
              public logging::Logging,
              public std::enable_shared_from_this<Model>,
              protected platform::Subscriber {
public:
    static inline const QString PROP_INIT_DONE = "initDone";

    explicit Model(platform::Creation creation);

protected:
    void construct() override;

    // Runs once for each class, on its first instance. An override calls the base first.
    virtual void init();

    void setValue(const QString &property, const Value &value);
    Value getValue(const QString &property) const;
    // The empty text when the value is no text.
    QString getText(const QString &property) const { return getValue(property).toText().value_or(QString()); }
    // Announces that the object stored there has changed inside.
    void propertyInternalValueChanged(const QString &property);

private:
    void update(const ModelChange &change);

    QString m_className;
    QString m_keyPrefix;
};

} // namespace zentrel::model
