// What the debug console asks of its owner. The type of each event is the word of its command.
#pragma once

#include "platform/Events.h"

#include <QVariantList>

#include <optional>

namespace zentrel::commandline {

// The derived events add no constructors, so they are built with braces: the base first, then
// their own fields in the order declared.
class CommandLineEvent : public platform::Event {
public:
    static constexpr platform::EventType<CommandLineEvent> GENERIC{u"generic"};

    // A template, so that a derived event can hand its own typed constant to the shared base.
    template <class EventClass>
    explicit CommandLineEvent(platform::EventType<EventClass> type, QVariantList parameters = {})
        : Event(type)
        , m_parameters(std::move(parameters))
    {}

    QString toString() const { return textForm("CommandLineEvent"); }

protected:
    using Field = std::pair<QString, std::optional<QString>>;

    // Each event passes its class name and fields itself, so a new field has to be added to its
    // toString() as well.
    QString textForm(const QString &className, const std::vector<Field> &fields = {}) const;

private:
    QVariantList m_parameters;
};

struct CommandLineHelpEvent : CommandLineEvent {
    static constexpr platform::EventType<CommandLineHelpEvent> HELP{u"help"};

    QString toString() const { return textForm("CommandLineHelpEvent"); }
};

struct CommandLineLogEvent : CommandLineEvent {
    static constexpr platform::EventType<CommandLineLogEvent> LOG{u"log"};

    QString toString() const
    {
        return textForm("CommandLineLogEvent", {{"logLevel", logLevel}, {"message", message}});
    }

    // None when the line was just "log".
    std::optional<QString> logLevel;
    QString message;
};

struct CommandLineAssignEvent : CommandLineEvent {
    static constexpr platform::EventType<CommandLineAssignEvent> ASSIGN{u"assign"};

    QString toString() const
    {
        return textForm("CommandLineAssignEvent",
                        {{"variableName", variableName}, {"variableValue", variableValue}});
    }

    // Name comes before value: both are strings, so swapping the two declarations would still
    // compile and exchange their contents.
    QString variableName;
    QString variableValue;
};

struct CommandLineLanguageEvent : CommandLineEvent {
    static constexpr platform::EventType<CommandLineLanguageEvent> LANGUAGE{u"language"};

    QString toString() const { return textForm("CommandLineLanguageEvent", {{"language", language}}); }

    // None when no word followed the command, which differs from an empty word after a trailing
    // blank.
    std::optional<QString> language;
};

} // namespace zentrel::commandline
