/*
 * Turns the words of a console line into event objects. The caller splits the line at blanks, so
 * commands whose last part may hold blanks join the rest together again. Only the assignment
 * checks its input and can refuse it.
 */
#include "zentrel/commandline/CommandLineCommands.h"

#include "platform/Error.h"

namespace zentrel::commandline {
namespace {

template <class EventClass, class... Fields>
CommandEventPtr newEvent(platform::EventType<EventClass> type, const Fields &...fields)
{
    // The fields fill the event's own members in declaration order, after the base class.
    return std::make_shared<EventClass>(EventClass{CommandLineEvent(type), fields...});
}

std::optional<QString> secondOf(const QStringList &words)
{
    return words.size() > 1 ? std::optional(words[1]) : std::nullopt;
}

} // namespace

CommandLineCommand::CommandLineCommand(QString type, QString syntax, QString example)
    : m_type(std::move(type))
    , m_syntax(std::move(syntax))
    , m_example(std::move(example))
{}

CommandEventPtr CommandLineCommand::parseCommand(const QStringList &words) const
{
    // The typed name becomes the event's type; an empty list gives an empty type.
    return newEvent(platform::EventType<CommandLineEvent>{words.value(0)});
}

QString CommandLineCommand::help() const
{
    return "Command: " + m_type + "\nSyntax: " + m_syntax + "\nExample: " + m_example;
}

CommandEventPtr CommandLineHelpCommand::parseCommand(const QStringList &) const
{
    return newEvent(CommandLineHelpEvent::HELP);
}

CommandEventPtr CommandLineLogCommand::parseCommand(const QStringList &words) const
{
    // The line "log debug big news" gives level "debug" and message "big news"; "log" alone gives
    // no level and an empty message.
    return newEvent(CommandLineLogEvent::LOG, secondOf(words), words.mid(2).join(' '));
}

CommandEventPtr CommandLineAssignCommand::parseCommand(const QStringList &words) const
{
    const QString assignment = words.mid(1).join(' ');
    // Only the first "=" divides: "assign a = 1=2" gives name "a" and value "1=2".
    QString name = assignment.section('=', 0, 0);
    QString value = assignment.section('=', 1);
    if (name.endsWith(' '))
        name.chop(1);
    if (value.startsWith(' '))
        value.remove(0, 1);

    if (name.isEmpty() || value.isEmpty())
        throw platform::Error("CommandLineAssignCommand.parseCommand() - Command not formatted correctly");
    return newEvent(CommandLineAssignEvent::ASSIGN, name, value);
}

CommandEventPtr CommandLineLanguageCommand::parseCommand(const QStringList &words) const
{
    return newEvent(CommandLineLanguageEvent::LANGUAGE, secondOf(words));
}

} // namespace zentrel::commandline
