/*
 * Starts the application and runs the layers that lie over it: the debug views, the mouse blocker
 * and the busy animation. start() fills the app data, creates these views, subscribes to the
 * stage, lets the app add its own components and finally loads the configuration. From then on
 * changes of the app data block or free the screen or report a failed file, while keys and console
 * commands reach the debug views, the logger and the app data.
 */
#include "zentrel/app/controller/AppControllerBase.h"

#include "platform/ui/PopUp.h"
#include "zentrel/commandline/CommandLineCommands.h"
#include "zentrel/logging/LogManager.h"

namespace zentrel::app::controller {

using namespace commandline;
using logging::LogLevel;
using model::AppDataConstants;
using platform::Error;
using platform::ui::KeyEvent;
using platform::ui::PointerEvent;
using platform::ui::Window;

void AppControllerBase::construct()
{
    AppDataFunctionsControllerBase::construct();
    // The count is raised before it is tested: found at 0 it becomes 1 and passes, found at 1 it
    // becomes 2 and throws.
    if (++appControllerCount > 1)
        throw Error("Only one instance of AppControllerBase is allowed per application");
}

void AppControllerBase::start(View &container, std::shared_ptr<IAppFactory> factory)
{
    addChildToView(container, *view());
    Window *stage = container.stage();
    if (!stage) {
        const QString message =
            "The container.stage value has not been initalised. Unable to add stage related code";
        logger().error(tagged(message));
        throw Error(message);
    }

    model::AppStartUp startUp(appData());
    startUp.setReferences(std::move(factory), stage->hostRecord());
    // Has to come before createDebugViews(), which logs the app's name, version and build date
    // from the app data.
    startUp.updateApplicationDetails();
    createDebugViews();
    createAppActivityViews();
    startUp.readEmbeddedHostVariables();
    startUp.updateModel();

    // The cast gives null when the stage's first child is no wrapper or there is no child at all,
    // and the wrapper's configuration is then skipped.
    appData().setWrapper(dynamic_cast<swfwrapper::IZentrelSWFWrapper *>(stage->firstChild()));
    if (appData().wrapper()) {
        logger().info(tagged("'Wrapper' app detected (App is 'offline')"));
        startUp.configureWrapper();
    }
    startUp.setConfigPath();

    listen(*stage, Window::KEY_DOWN, [this](const KeyEvent &event) { stage_keyDownHandler(event); });
    listen(*stage, Window::CLICK, [this](const PointerEvent &event) { stage_clickHandler(event); });
    logger().debug(tagged("Stage listeners created"));

    logger().debug(tagged("Creating custom application components"));
    createCustomComponents();
    // The custom components were added after the overlays, so the overlays must be raised again to
    // lie over them.
    orderChildren();

    logger().debug(tagged("Core app components created and initialised"));
    logger().debug(tagged("Loading core files"));
    // Loading comes last, so that a lock or a failed file announced by the app data finds the
    // views and listeners in place.
    startUp.loadConfig();
}

void AppControllerBase::createDebugViews()
{
    m_debugView = platform::create<View>();
    // The logger view is made first, so that it can show what is logged while the other views are
    // being created.
    createLoggerTargetView();
    createCommandLineView();

    m_fileDataScreenView = newFileDataScreenView();
    // Null means that the app does without this view; the logger view and the command line may be
    // left out in the same way.
    if (m_fileDataScreenView) {
        m_debugView->addChild(*m_fileDataScreenView);
        logger().debug(tagged("FileDataScreenView object registered"));
    }
    addChildToView(*view(), *m_debugView);
}

void AppControllerBase::createLoggerTargetView()
{
    m_loggerTargetView = newLoggerTargetView();
    if (!m_loggerTargetView)
        return;
    m_debugView->addChild(*m_loggerTargetView);
    m_loggerTargetView->setLoggerFilters({"*"});
    // The target must be registered before the build details are logged below, or they would not
    // appear in the view.
    m_logTarget = logging::LogManager::addTarget(m_loggerTargetView.get());

    const QString rule(40, '*');
    logger().info(rule);
    logBuildDetails();
    logger().info(rule);
}

void AppControllerBase::logBuildDetails()
{
    logger().info(AppConstants::FRAMEWORK_TITLE);
    logger().info("Application Name: " + appData().appName());
    logger().info("Version: " + appData().version());
    logger().info("Build Date: " + appData().buildDateFormatted());
    logger().info("SVN Revision: " + QString::number(appData().svnRevision()));
    if (const QString &base = appData().rootLoaderInfo().deepLinkBase; !base.isEmpty())
        logger().info("Deep Link Base URL: " + base);
}

// The subscriptions are made only when there is a console, so the help handler can use
// m_commandLineView without a test.
void AppControllerBase::createCommandLineView()
{
    m_commandLineView = newCommandLineView();
    if (!m_commandLineView)
        return;
    CommandLine &console = *m_commandLineView;
    m_debugView->addChild(console);
    listen(console, CommandLineHelpEvent::HELP,
           [this](const CommandLineHelpEvent &event) { commandLineView_helpHandler(event); });
    listen(console, CommandLineAssignEvent::ASSIGN,
           [this](const CommandLineAssignEvent &event) { commandLineView_assignHandler(event); });
    listen(console, CommandLineLogEvent::LOG,
           [this](const CommandLineLogEvent &event) { commandLineView_logHandler(event); });
    listen(console, CommandLineLanguageEvent::LANGUAGE,
           [this](const CommandLineLanguageEvent &event) { commandLineView_languageHandler(event); });
    logger().debug(tagged("commandLineView object registered"));
}

// Both factories must return a view, since the results are dereferenced here at once.
void AppControllerBase::createAppActivityViews()
{
    m_mouseBlockerView = newMouseBlockerView();
    m_busyAnimationView = newBusyAnimationView();
    addChildToView(*view(), *m_mouseBlockerView);
    addChildToView(*view(), *m_busyAnimationView);
}

void AppControllerBase::orderChildren()
{
    logger().debug(tagged("Setting child depths"));
    // Each overlay is raised over the one before, so the debug view ends on top, then the busy
    // animation, then the blocker. Overlays that do not exist are passed over.
    for (View *overlay : {mouseBlockerView(), busyAnimationView(), debugView()}) {
        if (overlay)
            view()->raiseChild(*overlay);
    }
}

void AppControllerBase::appData_modelPropertyChangedEventHandler(const ModelPropertyChangedEvent &event)
{
    // The base class handles the event first; this class then adds its reaction to two properties
    // and leaves the others alone.
    AppDataFunctionsControllerBase::appData_modelPropertyChangedEventHandler(event);
    if (event.property == AppDataConstants::PROP_LOCK_COUNT)
        propertyChangedLockCount(event.oldValue.toInt(), event.newValue.toInt());
    else if (event.property == AppDataConstants::PROP_FAILED_START_UP_FILE)
        showStartUpFailure();
}

void AppControllerBase::propertyChangedLockCount(int, int newCount)
{
    // Locks are counted, so the screen is freed only when the last one goes: from 2 to 1 both
    // views stay, from 1 to 0 they are hidden.
    if (newCount > 0) {
        showMouseBlockerView();
        showBusyAnimationView();
    } else {
        hideMouseBlockerView();
        hideBusyAnimationView();
    }
}

void AppControllerBase::setBlockerVisible(bool visible)
{
    // A lock may be announced before start() has made the views, and then there is only a warning.
    // The busy animation is treated alike.
    if (m_mouseBlockerView)
        m_mouseBlockerView->setVisible(visible);
    else
        logger().warn(tagged("No mouse blocker available"));
}

void AppControllerBase::setBusyAnimationVisible(bool visible)
{
    if (m_busyAnimationView)
        m_busyAnimationView->setVisible(visible);
    else
        logger().warn(tagged("No busy animation available"));
}

// In English: the phrases may be the very file that failed.
void AppControllerBase::showStartUpFailure()
{
    // Only the busy animation is hidden. The mouse blocker stays as the lock count has left it.
    hideBusyAnimationView();
    auto &notice = view()->addChild(platform::create<platform::ui::Notice>());
    notice.noticeText.setText(appData().appName()
                              + " cannot start, because this file could not be loaded:\n\n"
                              + appData().failedStartUpFile());
    // The notice is the newest child, so the overlays are raised over it again and the debug views
    // stay reachable.
    orderChildren();
}

void AppControllerBase::stage_keyDownHandler(const KeyEvent &event)
{
    // The table is built anew for each key, from the views that exist at that moment. Shift with
    // 1, 2 or 3 toggles the logger, the file data or the command line; a missing view is a null
    // entry and the key is ignored.
    const std::map<int, display::IActivatable *> debugViews{
        {'1', loggerTargetView()}, {'2', fileDataScreenView()}, {'3', commandLineView()}};
    const auto found = debugViews.find(event.keyCode);
    if (!event.shiftKey || found == debugViews.end() || !found->second)
        return;

    display::IActivatable &toggled = *found->second;
    if (toggled.active())
        toggled.deactivate();
    else
        toggled.activate();
    // Set only when a view was toggled, so other keys go on unmarked.
    event.used = true;
}

void AppControllerBase::commandLineView_helpHandler(const CommandLineHelpEvent &)
{
    logger().info(m_commandLineView->help());
}

void AppControllerBase::commandLineView_assignHandler(const CommandLineAssignEvent &event)
{
    logger().debug("Setting variable: " + event.variableName + " = " + event.variableValue);
    // The write goes by a name typed at the console, so an Error from it is logged and goes no
    // further.
    try {
        appData().properties().write(event.variableName, event.variableValue);
    } catch (const Error &) {
        logger().error(tagged("AppData class has no '" + event.variableName + "' property"));
    }
}

void AppControllerBase::commandLineView_logHandler(const CommandLineLogEvent &event)
{
    const std::map<QString, LogLevel> levels{{CommandLineLogCommand::DEBUG, LogLevel::DEBUG},
                                             {CommandLineLogCommand::INFO, LogLevel::INFO},
                                             {CommandLineLogCommand::WARN, LogLevel::WARN},
                                             {CommandLineLogCommand::ERROR, LogLevel::ERROR},
                                             {CommandLineLogCommand::FATAL, LogLevel::FATAL}};
    // A level that is not in the table logs nothing, and neither does a missing one give a
    // warning.
    if (const auto level = levels.find(event.logLevel.value_or(QString())); level != levels.end())
        logger().log(level->second, event.message);
}

void AppControllerBase::commandLineView_languageHandler(const CommandLineLanguageEvent &event)
{
    // A missing code and an empty one are treated alike: a warning, and no language is loaded.
    const QString language = event.language.value_or(QString());
    if (language.isEmpty())
        logger().warn(tagged("The language command needs a language code"));
    else
        appData().fileManager().loadLanguage(language);
}

// The app's own controller has to override this and the four factories below, because start()
// calls them all and these versions throw. To do without a debug view, an override returns null.
std::unique_ptr<logging::LoggerTarget> AppControllerBase::newLoggerTargetView()
{
    throw Error(getNewInstanceErrorMessage("LoggerTarget"));
}

std::unique_ptr<CommandLine> AppControllerBase::newCommandLineView()
{
    throw Error(getNewInstanceErrorMessage("CommandLine"));
}

std::unique_ptr<filemanager::FileDataScreen> AppControllerBase::newFileDataScreenView()
{
    throw Error(getNewInstanceErrorMessage("FileDataScreen"));
}

std::unique_ptr<View> AppControllerBase::newMouseBlockerView()
{
    throw Error(getNewInstanceErrorMessage("View"));
}

std::unique_ptr<View> AppControllerBase::newBusyAnimationView()
{
    throw Error(getNewInstanceErrorMessage("View"));
}

} // namespace zentrel::app::controller
