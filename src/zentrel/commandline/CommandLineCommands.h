// The commands of the debug console. Each turns the words of a line into an event.
#pragma once

#include "zentrel/commandline/CommandLineEvents.h"

#include <QStringList>

namespace zentrel::commandline {

using CommandEventPtr = std::shared_ptr<const CommandLineEvent>;

// The console compares type() with the first word typed and hands the whole list of words to the
// command that matches. Syntax and example are texts for the help and play no part in parsing.
class ICommandLineCommand {
public:
    virtual ~ICommandLineCommand() = default;

    // The first word is the command's own name. Null raises no event.
    virtual CommandEventPtr parseCommand(const QStringList &words) const = 0;
    virtual QString help() const = 0;

    virtual const QString &type() const = 0;
    // A new type takes effect with the next line, because the console reads it at each lookup.
    virtual void setType(const QString &type) = 0;
    virtual const QString &syntax() const = 0;
    virtual void setSyntax(const QString &syntax) = 0;
    virtual const QString &example() const = 0;
    virtual void setExample(const QString &example) = 0;
};

// The default parseCommand() serves a simple command that needs no fields in its event. The
// console creates commands without arguments, so a derived class needs a default constructor that
// passes its texts on.
class CommandLineCommand : public ICommandLineCommand {
public:
    static inline const QString NOT_SPECIFIED = "Not specified";
    static inline const QString HELP = "help";

    // When syntax or example is left out, the help shows "Not specified" in its place.
    explicit CommandLineCommand(QString type = {}, QString syntax = NOT_SPECIFIED,
                                QString example = NOT_SPECIFIED);

    CommandEventPtr parseCommand(const QStringList &words) const override;
    QString help() const override;

    const QString &type() const override { return m_type; }
    void setType(const QString &type) override { m_type = type; }
    const QString &syntax() const override { return m_syntax; }
    void setSyntax(const QString &syntax) override { m_syntax = syntax; }
    const QString &example() const override { return m_example; }
    void setExample(const QString &example) override { m_example = example; }

private:
    QString m_type;
    QString m_syntax;
    QString m_example;
};

// Its event carries no help text; the receiver can fetch that from CommandLine::help().
class CommandLineHelpCommand : public CommandLineCommand {
public:
    CommandLineHelpCommand() : CommandLineCommand("help", "[command=help]", "help") {}

    CommandEventPtr parseCommand(const QStringList &words) const override;
};

// The second word is the level and everything after it the message. Both may be left out.
class CommandLineLogCommand : public CommandLineCommand {
public:
    // The level is passed on as typed and is not compared with these words.
    static inline const QString DEBUG = "debug";
    static inline const QString INFO = "info";
    static inline const QString WARN = "warn";
    static inline const QString ERROR = "error";
    static inline const QString FATAL = "fatal";

    CommandLineLogCommand()
        : CommandLineCommand("log", "[command=log] [level=debug|info|warn|error|fatal] [message=...]",
                             "log debug hello")
    {}

    CommandEventPtr parseCommand(const QStringList &words) const override;
};

// The value stays text whatever it looks like: "assign a = 123" gives the string "123".
class CommandLineAssignCommand : public CommandLineCommand {
public:
    CommandLineAssignCommand()
        : CommandLineCommand("assign", R"([command=assign] [variable] [" = "] [value])", "assign a = 123")
    {}

    // Drops one blank on each side of the first "=". Fails without a name or without a value.
    CommandEventPtr parseCommand(const QStringList &words) const override;
};

// Passes on the second word without checking it, and drops further words.
class CommandLineLanguageCommand : public CommandLineCommand {
public:
    CommandLineLanguageCommand() : CommandLineCommand("language", "[command=language] [value]", "language en")
    {}

    CommandEventPtr parseCommand(const QStringList &words) const override;
};

} // namespace zentrel::commandline
