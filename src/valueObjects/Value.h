// What is read and written by a property's name, and the event that announces its change.
#pragma once

#include "valueObjects/RecordList.h"

#include <QStringList>

#include <optional>
#include <variant>

namespace valueObjects {

class EntityMetadata;
class Record;

using Text = std::optional<QString>;
using RecordPtr = std::shared_ptr<Record>;
using Records = std::vector<RecordPtr>;
using CollectionPtr = std::shared_ptr<Collection>;
using Absent = std::monostate;

// A record holds the first four kinds; Records is a plain sequence on its way to becoming a list; the
// rest appear in events. Texts are compared by their characters, records and lists by identity.
using Value = std::variant<Absent, QString, RecordPtr, CollectionPtr, Records, bool, QStringList,
                           const EntityMetadata *>;

struct PropertyChangeEvent : platform::Event {
    static constexpr platform::EventType<PropertyChangeEvent> PROPERTY_CHANGE{u"propertyChange"};
    static inline const QString UPDATE = "update";

    const platform::EventDispatcher *source;
    QString property;
    Value oldValue;
    Value newValue;
    QString kind = UPDATE;
};

class PropertyChangeSource : public platform::EventDispatcher {
protected:
    void fireChangeEvent(const QString &property, const Value &oldValue, const Value &newValue) const
    {
        dispatchEvent(PropertyChangeEvent{platform::Event(PropertyChangeEvent::PROPERTY_CHANGE), this,
                                          property, oldValue, newValue});
    }
};

} // namespace valueObjects
