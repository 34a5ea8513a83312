/*
 * Fills in the framework's base controller: the overridden factories supply the app's data and
 * views, and two of the base's steps are extended. Once the base has made the debug views, they
 * are deactivated and given their sizes. Once it has activated interaction, the children are
 * ordered, the window's scaling is turned off and the page stack is opened.
 */
#include "taviskcostcalc/controllers/TaviskCostCalcAppController.h"

#include "debug/DebugViews.h"
#include "taviskcostcalc/models/TaviskCostCalcAppData.h"

namespace taviskcostcalc::controllers {

using platform::create;

std::shared_ptr<zentrel::app::model::AppDataBase> TaviskCostCalcAppController::newAppData()
{
    return create<models::TaviskCostCalcAppData>();
}

std::unique_ptr<zentrel::logging::LoggerTarget> TaviskCostCalcAppController::newLoggerTargetView()
{
    return create<debug::CustomLoggerTargetView>();
}

std::unique_ptr<zentrel::commandline::CommandLine> TaviskCostCalcAppController::newCommandLineView()
{
    return create<debug::CustomCommandLineView>();
}

std::unique_ptr<zentrel::filemanager::FileDataScreen> TaviskCostCalcAppController::newFileDataScreenView()
{
    return create<debug::CustomFileDataScreenView>();
}

std::unique_ptr<platform::ui::View> TaviskCostCalcAppController::newMouseBlockerView()
{
    return create<views::MouseBlockerView>();
}

std::unique_ptr<platform::ui::View> TaviskCostCalcAppController::newBusyAnimationView()
{
    return create<views::BusyAnimationView>();
}

void TaviskCostCalcAppController::createDebugViews()
{
    // The views are dereferenced below without a test, so all three must exist when the base
    // returns.
    FlexAppControllerBase::createDebugViews();
    const auto prepare = [](auto &debugView, int width, int height) {
        if (debugView.active())
            debugView.deactivate();
        debugView.resize(width, height);
    };
    prepare(*loggerTargetView(), 700, 500);
    prepare(*fileDataScreenView(), 700, 500);
    prepare(*commandLineView(), 700, 30);
}

void TaviskCostCalcAppController::interactionActivated()
{
    FlexAppControllerBase::interactionActivated();
    orderChildren();
    screenDefinition();
    openViewStackView();
}

void TaviskCostCalcAppController::screenDefinition()
{
    // stage() is null while the view is off the window, so this must not run before the view is
    // shown there.
    taviskCostCalcAppView().stage()->disableScaling();
}

void TaviskCostCalcAppController::openViewStackView()
{
    // The name goes without the ending "Controller"; the application's constructor has registered
    // the class before this runs.
    m_viewStackController =
        createChildComponent("taviskcostcalc.controllers.viewStack.TaviskCostCalcState", 0, 0);
    addChildController(m_viewStackController);
    m_viewStackController->showView();
    // The earlier call in interactionActivated came before this child existed, so the order is set
    // again.
    orderChildren();
}

} // namespace taviskcostcalc::controllers
