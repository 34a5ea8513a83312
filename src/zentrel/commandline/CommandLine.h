// The one-line debug console. It turns what is typed into events, and its owner acts on them. The app
// derives a view from it whose layout has the controls.
#pragma once

#include "platform/Error.h"
#include "platform/ui/Grip.h"
#include "platform/ui/Window.h"
#include "zentrel/commandline/CommandLineCommands.h"
#include "zentrel/display/DisplayInterfaces.h"

namespace zentrel::commandline {

// It hears Enter anywhere in the window, whether it is shown or not. A line that fails comes back as a
// log event at level "warn".
class CommandLine : public platform::ui::View, public display::IDynamicLayout, public display::IActivatable {
public:
    explicit CommandLine(platform::Creation creation);

    void removeListeners() { m_keys.cancel(); }

    // Of several commands with one type, the one registered last gets the line.
    template <class Command>
    void registerCommand()
    {
        if constexpr (std::is_base_of_v<CommandLineCommand, Command>)
            m_recognisedCommands.push_back(std::make_shared<Command>());
        else
            throw refusal("registerCommand", typeid(Command), "is not of type CommandLineCommand");
    }

    // Removes the last command of this class, or of one derived from it. Fails when there is none.
    template <class Command>
    bool unregisterCommand()
    {
        const CommandPtr last =
            lastCommand([](const CommandPtr &command) { return dynamic_cast<Command *>(command.get()); });
        if (!last)
            throw refusal("unregisterCommand", typeid(Command), "is not registered as a command");
        return std::erase(m_recognisedCommands, last) > 0;
    }

    QStringList listCommands() const;
    QString help() const;
    void parseInput();

    void activate() override;
    void deactivate() override;
    bool active() const override { return m_active; }

    void resize(int width, int height) override;
    int padding() const override { return 5; }

    QString genericHelp;

    platform::ui::TextInput input{*this, "input"};
    platform::ui::Control fill{*this, "fill"};
    platform::ui::ViewGrip background{*this, "background"};

protected:
    void construct() override;

private:
    using CommandPtr = std::shared_ptr<CommandLineCommand>;

    static platform::Error refusal(const QString &operation, const std::type_info &type,
                                   const QString &reason);

    CommandPtr lastCommand(const std::function<bool(const CommandPtr &)> &test) const;
    void addedToWindowHandler();
    void keyDownHandler(const platform::ui::KeyEvent &key);

    std::vector<CommandPtr> m_recognisedCommands;
    platform::Subscription m_keys; // first the wait for a window, then its keys
    bool m_active = false;
};

} // namespace zentrel::commandline
