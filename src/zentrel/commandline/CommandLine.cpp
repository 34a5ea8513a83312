/*
 * Runs the console, where a typed line becomes an event for the owner. The view waits until it is
 * in a window, then listens there for Enter. keyDownHandler() calls parseInput(), which finds the
 * command by the first word and dispatches the event that the command builds. An exception on the
 * way is dispatched as a log event instead.
 */
#include "zentrel/commandline/CommandLine.h"

#include "platform/ui/Geometry.h"

namespace zentrel::commandline {

using platform::Error;
using platform::ui::KeyEvent;
using platform::ui::setBounds;

namespace {

const QString GENERIC_HELP =
    "CommandLine help\n"
    "The available commands are listed below. Where additional help is available this will also be listed.\n"
    "\n"
    "Commands are built up out of one or more elements separated by spaces. "
    "The first element is always the command name. "
    "The syntax element of the command specific help defines the structure for the rest of the command. "
    "Elements in [ ] represent command elements separated from other elements by a space. "
    "The = indicates possible values of the command element unless in quotes when it should appear "
    "literally in the command. "
    "Where there are several possible values these are separated using the | symbol. "
    "... indicates all elements beyond this point are interpreted as one element";

} // namespace

CommandLine::CommandLine(platform::Creation creation) : View(creation), genericHelp(GENERIC_HELP)
{
    // Registration order is also the order of listCommands() and help().
    registerCommand<CommandLineHelpCommand>();
    registerCommand<CommandLineLogCommand>();
    registerCommand<CommandLineAssignCommand>();
    registerCommand<CommandLineLanguageCommand>();
    m_keys = addEventListener(ADDED_TO_WINDOW, [this] { addedToWindowHandler(); });
}

void CommandLine::construct()
{
    View::construct();
    // The console starts hidden and with an empty field; activate() shows it.
    deactivate();
    input.setText({});
}

QStringList CommandLine::listCommands() const
{
    QStringList types;
    for (const CommandPtr &command : m_recognisedCommands)
        types += command->type();
    return types;
}

QString CommandLine::help() const
{
    QString text = genericHelp + "\n";
    for (const CommandPtr &command : m_recognisedCommands)
        text += "\n\n" + command->help();
    return text;
}

void CommandLine::parseInput()
{
    // Blanks are not collapsed: two blanks in a row give an empty word between them, and a leading
    // blank makes the first word empty, which matches none of the four built-in commands.
    const QStringList words = input.text().split(' ');
    // Cleared before the lookup, so the field is empty also when the command is unknown or fails.
    input.setText({});

    const CommandPtr command =
        lastCommand([&](const CommandPtr &known) { return known->type() == words[0]; });
    if (!command)
        throw Error("CommandLine.parseInput() - Unrecognised command");
    if (const CommandEventPtr event = command->parseCommand(words))
        dispatchEvent(*event);
}

void CommandLine::activate()
{
    m_active = true;
    setVisible(true);
}

void CommandLine::deactivate()
{
    m_active = false;
    setVisible(false);
}

void CommandLine::resize(int width, int height)
{
    const int p = padding();
    // The new size is set first, because the background and the fill are laid out from it.
    setSize(QSize(width, height));
    background.item().setSize(size());
    setBounds(fill.item(), boundingRect().adjusted(p, p, -p, -p));
    // With a padding of 5 and a width of 200 the field starts at x 12 and y 6 and is 185 wide; its
    // height stays as it was.
    setBounds(input.item(), QRectF(2 * p + 2, p + 1, width - 3 * p, input.item().height()));
}

Error CommandLine::refusal(const QString &operation, const std::type_info &type, const QString &reason)
{
    return Error("CommandLine." + operation + "() - " + platform::qualifiedClassName(type) + " " + reason);
}

CommandLine::CommandPtr CommandLine::lastCommand(const std::function<bool(const CommandPtr &)> &test) const
{
    // Searches from the back, so the newest match wins; null means no match.
    const auto found = std::find_if(m_recognisedCommands.rbegin(), m_recognisedCommands.rend(), test);
    return found == m_recognisedCommands.rend() ? nullptr : *found;
}

void CommandLine::addedToWindowHandler()
{
    if (platform::ui::Window *window = stage()) {
        // The key subscription takes the place of the one that waited for the window, so both
        // stages share one member and removeListeners() needs to cancel only that.
        m_keys = window->addEventListener(platform::ui::Window::KEY_DOWN,
                                          [this](const KeyEvent &key) { keyDownHandler(key); });
    }
}

void CommandLine::keyDownHandler(const KeyEvent &key)
{
    if (key.keyCode != KeyEvent::ENTER || input.text().isEmpty())
        return;
    try {
        parseInput();
    } catch (const std::exception &failure) {
        dispatchEvent(CommandLineLogEvent{CommandLineEvent(CommandLineLogEvent::LOG),
                                          CommandLineLogCommand::WARN, failure.what()});
    }
    // Drops text that a listener put into the field while the event was handled.
    input.setText({});
}

} // namespace zentrel::commandline
