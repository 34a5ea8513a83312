/*
 * Types lines into a command line shown in a window and checks which event each one sends. The
 * first word of a line selects a command, which turns the rest into an event; the fixture listens
 * for the built-in kinds and writes down each one it hears. Further tests cover failing listeners,
 * adding and removing commands, the help text and the layout.
 */
#include "zentrel/commandline/CommandLine.h"

#include "debug/DebugViews.h"
#include "support/Stage.h"
#include "support/Testing.h"

namespace zentrel::commandline {
namespace {

using namespace support;

// Gives nothing but its name, so the event, syntax and example all come from the base class.
struct PingCommand : CommandLineCommand {
    PingCommand() : CommandLineCommand("ping") {}
};

// Shares the word "help" with its base class and returns no event, so silence shows that it took
// the line.
struct SilentHelpCommand : CommandLineHelpCommand {
    CommandEventPtr parseCommand(const QStringList &) const override { return nullptr; }
};

class CommandLineTest : public testing::Test, protected platform::Subscriber {
protected:
    CommandLineTest()
    {
        listen(console, CommandLineHelpEvent::HELP, [this] { heard += "help"; });
        listen(console, CommandLineLogEvent::LOG, [this](const CommandLineLogEvent &event) {
            // A missing level is written as "none", which keeps it apart from an empty one.
            heard += "log|" + event.logLevel.value_or("none") + "|" + event.message;
        });
        listen(console, CommandLineAssignEvent::ASSIGN, [this](const CommandLineAssignEvent &event) {
            heard += "assign|" + event.variableName + "|" + event.variableValue;
        });
        listen(console, CommandLineLanguageEvent::LANGUAGE, [this](const CommandLineLanguageEvent &event) {
            heard += "language|" + event.language.value_or("none");
        });
        console.activate();
        // The input needs the focus, as typed text goes to the stage and not directly to the
        // console.
        stage.click(Stage::centreOf(console.input.item()));
    }

    QString answerTo(const QString &line)
    {
        // Cleared first, so the answer holds just what this line caused; a second event would show
        // up after a comma.
        heard.clear();
        stage.type(line + "\n");
        return heard.join(", ");
    }

    Stage stage;
    // Refers to a view made by the stage, so stage has to be declared before it.
    CommandLine &console = stage.add<debug::CustomCommandLineView>(700, 30);
    QStringList heard;
};

TEST_F(CommandLineTest, TurnsEachLineIntoOneEventAndClearsTheInput)
{
    const QString unknown = "log|warn|CommandLine.parseInput() - Unrecognised command";
    const QString malformed =
        "log|warn|CommandLineAssignCommand.parseCommand() - Command not formatted correctly";
    // The first word must match exactly, without a leading space or capitals. An assignment is
    // split at the first "=", and one space on each side of it is dropped: "a  =  b" gives the
    // name "a " and the value " b". Name and value must both be there.
    const std::pair<QString, QString> cases[] = {{"", ""},
                                                 {"help me", "help"},
                                                 {"HELP", unknown},
                                                 {" help", unknown},
                                                 {"log debug a  b", "log|debug|a  b"},
                                                 {"log a", "log|a|"},
                                                 {"log", "log|none|"},
                                                 {"language en de", "language|en"},
                                                 {"language", "language|none"},
                                                 {"assign a = 123", "assign|a|123"},
                                                 {"assign a=hello world", "assign|a|hello world"},
                                                 {"assign a b=c=d", "assign|a b|c=d"},
                                                 {"assign a  =  b", "assign|a | b"},
                                                 {"assign a = ", malformed},
                                                 {"assign = b", malformed},
                                                 {"assign a", malformed}};
    for (const auto &[line, answer] : cases) {
        EXPECT_EQ(answerTo(line), answer) << qPrintable(line);
        EXPECT_EQ(console.input.text(), "");
    }
}

TEST_F(CommandLineTest, ReportsAFailingListenerAsAWarning)
{
    // Runs after the fixture's own listener, so the event is noted first and the error text
    // follows as a warning.
    listen(console, CommandLineLanguageEvent::LANGUAGE, [] { throw platform::Error("busy"); });
    EXPECT_EQ(answerTo("language en"), "language|en, log|warn|busy");
}

TEST_F(CommandLineTest, HearsEnterWhileHiddenUntilItsListenersAreRemoved)
{
    stage.type("help");
    console.deactivate();
    // Sends only the Enter key; the text typed before the console was hidden is still there.
    EXPECT_EQ(answerTo(""), "help");

    console.removeListeners();
    // Set directly so that the input surely holds a valid command, and the silence comes from the
    // missing listeners.
    console.input.setText("help");
    EXPECT_EQ(answerTo(""), "");
}

TEST_F(CommandLineTest, GivesALineToTheLastCommandOfItsType)
{
    listen(console, platform::EventType<CommandLineEvent>{u"ping"}, [this] { heard += "ping"; });
    console.registerCommand<PingCommand>();
    console.registerCommand<SilentHelpCommand>();
    // A second command with the same word is allowed and goes to the end of the list, from where
    // it hides the first.
    EXPECT_EQ(console.listCommands(), QStringList({"help", "log", "assign", "language", "ping", "help"}));
    EXPECT_EQ(answerTo("ping a"), "ping");
    EXPECT_EQ(answerTo("help"), "");

    // Takes out SilentHelpCommand, as it derives from the given type and was registered last. The
    // original help answers again, and removing SilentHelpCommand by its own type then fails.
    EXPECT_TRUE(console.unregisterCommand<CommandLineHelpCommand>());
    EXPECT_EQ(answerTo("help"), "help");
    EXPECT_EQ(
        failureOf([&] { console.unregisterCommand<SilentHelpCommand>(); }),
        "CommandLine.unregisterCommand() - zentrel.commandline::SilentHelpCommand is not registered as a "
        "command");
    // The type is checked only at run time, so an unsuitable one compiles and then throws.
    EXPECT_EQ(failureOf([&] { console.registerCommand<QString>(); }),
              "CommandLine.registerCommand() - QString is not of type CommandLineCommand");
}

TEST_F(CommandLineTest, ListsEveryCommandInItsHelp)
{
    console.registerCommand<PingCommand>();
    // Commands are listed in the order of their registration, and one without syntax or example
    // says so.
    EXPECT_THAT(console.help(), HasText("as one element\n\n\nCommand: help\nSyntax: [command=help]\n"
                                        "Example: help\n\nCommand: log\n"));
    EXPECT_TRUE(console.help().endsWith("Command: ping\nSyntax: Not specified\nExample: Not specified"));
}

TEST_F(CommandLineTest, LaysItselfOut)
{
    EXPECT_EQ(console.background.item().size(), QSizeF(700, 30));
    // The fill leaves a margin of 5 on each side: 700 - 10 = 690 wide and 30 - 10 = 20 high.
    EXPECT_EQ(QRectF(console.fill.item().position(), console.fill.item().size()), QRectF(5, 5, 690, 20));
    EXPECT_EQ(console.input.item().position(), QPointF(12, 6));
    EXPECT_EQ(console.input.item().width(), 685);
}

} // namespace
} // namespace zentrel::commandline
