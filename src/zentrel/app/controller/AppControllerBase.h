// The base of an app's one root controller. It runs the start-up, covers the app while the busy lock
// is taken, and keeps the debug views.
#pragma once

#include "platform/ui/Window.h"
#include "zentrel/app/controller/AppDataFunctionsControllerBase.h"
#include "zentrel/commandline/CommandLine.h"
#include "zentrel/commandline/CommandLineEvents.h"
#include "zentrel/filemanager/FileDataScreen.h"
#include "zentrel/logging/LoggerTarget.h"

namespace zentrel::app::controller {

class IAppController : public virtual IController {
public:
    // The controller has its view by now, and the container is on the window.
    virtual void start(View &container, std::shared_ptr<IAppFactory> factory = {}) = 0;
};

class AppControllerBase : public AppDataFunctionsControllerBase, public IAppController {
public:
    static inline int appControllerCount = 0;

    using AppDataFunctionsControllerBase::AppDataFunctionsControllerBase;

    void start(View &container, std::shared_ptr<IAppFactory> factory = {}) override;

    // Null until start() has made them.
    View *debugView() const { return m_debugView.get(); }
    logging::LoggerTarget *loggerTargetView() const { return m_loggerTargetView.get(); }
    commandline::CommandLine *commandLineView() const { return m_commandLineView.get(); }
    filemanager::FileDataScreen *fileDataScreenView() const { return m_fileDataScreenView.get(); }
    View *mouseBlockerView() const { return m_mouseBlockerView.get(); }
    View *busyAnimationView() const { return m_busyAnimationView.get(); }

protected:
    void construct() override;

    // Every app overrides all five. The first three may give null to do without that debug view.
    virtual std::unique_ptr<logging::LoggerTarget> newLoggerTargetView();
    virtual std::unique_ptr<commandline::CommandLine> newCommandLineView();
    virtual std::unique_ptr<filemanager::FileDataScreen> newFileDataScreenView();
    virtual std::unique_ptr<View> newMouseBlockerView();
    virtual std::unique_ptr<View> newBusyAnimationView();

    virtual void createDebugViews();
    virtual void logBuildDetails();
    void createAppActivityViews();
    virtual void createCustomComponents() {}
    // Puts the blocker, the busy animation and the debug layer on top, in this order.
    virtual void orderChildren();

    void appData_modelPropertyChangedEventHandler(const ModelPropertyChangedEvent &event) override;
    void propertyChangedLockCount(int oldCount, int newCount);
    void showMouseBlockerView() { setBlockerVisible(true); }
    void hideMouseBlockerView() { setBlockerVisible(false); }
    void showBusyAnimationView() { setBusyAnimationVisible(true); }
    void hideBusyAnimationView() { setBusyAnimationVisible(false); }

    virtual void stage_clickHandler(const platform::ui::PointerEvent &) {}
    virtual void stage_keyDownHandler(const platform::ui::KeyEvent &event);

    virtual void commandLineView_helpHandler(const commandline::CommandLineHelpEvent &event);
    virtual void commandLineView_assignHandler(const commandline::CommandLineAssignEvent &event);
    virtual void commandLineView_logHandler(const commandline::CommandLineLogEvent &event);
    virtual void commandLineView_languageHandler(const commandline::CommandLineLanguageEvent &event);

private:
    void createLoggerTargetView();
    void createCommandLineView();
    void setBlockerVisible(bool visible);
    void setBusyAnimationVisible(bool visible);
    void showStartUpFailure();

    std::unique_ptr<View> m_debugView;
    std::unique_ptr<logging::LoggerTarget> m_loggerTargetView;
    platform::Subscription m_logTarget;
    std::unique_ptr<commandline::CommandLine> m_commandLineView;
    std::unique_ptr<filemanager::FileDataScreen> m_fileDataScreenView;
    std::unique_ptr<View> m_mouseBlockerView;
    std::unique_ptr<View> m_busyAnimationView;
};

} // namespace zentrel::app::controller
