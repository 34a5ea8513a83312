/*
 * Opens, stacks and closes the pages. Each push creates a controller with its view, puts it on
 * m_controllers and hands it to the navigator; going back shortens both and updates the controller
 * that is then on top. The two stacks must change together, with the first settings page at index
 * 0. The update button's look follows the app data's update flag, while its visibility is set
 * separately.
 */
#include "taviskcostcalc/controllers/viewStack/TaviskCostCalcStateController.h"

#include "taviskcostcalc/controllers/pages/CalculatorPage1Controller.h"
#include "taviskcostcalc/controllers/pages/CalculatorPage2Controller.h"
#include "taviskcostcalc/controllers/pages/ProductSelectPageController.h"
#include "taviskcostcalc/controllers/pages/ResultsPageController.h"
#include "taviskcostcalc/controllers/pages/SettingsPageController.h"
#include "taviskcostcalc/controllers/pages/UpdateManagerController.h"

namespace taviskcostcalc::controllers::viewStack {

using namespace pages;
using views::viewStack::TaviskCostCalcStateView;
using zentrel::app::extensions::flex::view::NavigatorPageContainer;

TaviskCostCalcStateView &TaviskCostCalcStateController::taviskCostCalcStateView() const
{
    return dynamic_cast<TaviskCostCalcStateView &>(*view());
}

void TaviskCostCalcStateController::setView(platform::ui::View &view)
{
    TaviskCostCalcControllerBase::setView(view);
    TaviskCostCalcStateView &frame = taviskCostCalcStateView();

    // The button lies over its label and its picture, and so takes the taps on them too.
    listen(frame.updateButton, TAP, [this] {
        showUpdateManager();
        setUpdateManagerVisibility(false);
    });
    // Replaces instead of pushing, as this is the page at the bottom.
    frame.pagesContainer.replacePage<NavigatorPageContainer>(addPageController<SettingsPageController>());
    updateForUpdateStatus();
    if (taviskCostCalcAppData().isTestMode())
        frame.testWarning.setVisible(true);
}

template <class Controller>
std::shared_ptr<Controller> TaviskCostCalcStateController::addPageController()
{
    std::shared_ptr<Controller> controller = platform::create<Controller>();
    // The parent comes before the view, because a page may ask for stateController() as soon as
    // its view is there.
    controller->setParent(this);
    controller->adoptView(platform::create<typename Controller::Page>());
    m_controllers.push_back(controller);
    return controller;
}

template <class Controller>
void TaviskCostCalcStateController::pushPage()
{
    taviskCostCalcStateView().pagesContainer.pushPage<NavigatorPageContainer>(
        addPageController<Controller>());
}

// The navigator's page keeps the controller alive until it has left the screen.
void TaviskCostCalcStateController::popPage()
{
    m_controllers.pop_back();
    taviskCostCalcStateView().pagesContainer.popPage();
}

template <class Controller>
void TaviskCostCalcStateController::backTo()
{
    // Pops until a Controller is on top or only the first page is left. With settings, product,
    // two calculator pages and results on the stack, backToProductPage pops three and stops at
    // product; without a product page it would end at settings.
    while (m_controllers.size() > 1 && !dynamic_cast<Controller *>(m_controllers.back().get()))
        popPage();
    m_controllers.back()->update();
}

void TaviskCostCalcStateController::showSettingsPage()
{
    pushPage<SettingsPageController>();
}

void TaviskCostCalcStateController::showProductSelectPage()
{
    pushPage<ProductSelectPageController>();
}

void TaviskCostCalcStateController::showCalculatorPage1()
{
    pushPage<CalculatorPage1Controller>();
}

void TaviskCostCalcStateController::showCalculatorPage2()
{
    pushPage<CalculatorPage2Controller>();
}

void TaviskCostCalcStateController::showResultsPage()
{
    pushPage<ResultsPageController>();
}

void TaviskCostCalcStateController::showUpdateManager()
{
    pushPage<UpdateManagerController>();
}

void TaviskCostCalcStateController::showPreviousPage()
{
    // On the first page nothing is popped, so back() below still finds a controller.
    if (m_controllers.size() > 1)
        popPage();
    m_controllers.back()->update();
}

void TaviskCostCalcStateController::showFirstPage()
{
    // Drops all controllers but the first in one step, and popToFirstPage does the same for the
    // navigator. setView must have run before, or resize would add a null controller.
    m_controllers.resize(1);
    m_controllers.front()->update();
    taviskCostCalcStateView().pagesContainer.popToFirstPage();
}

void TaviskCostCalcStateController::backToSettingsPage()
{
    backTo<SettingsPageController>();
}

void TaviskCostCalcStateController::backToProductPage()
{
    backTo<ProductSelectPageController>();
}

void TaviskCostCalcStateController::appData_modelPropertyChangedEventHandler(
    const ModelPropertyChangedEvent &event)
{
    TaviskCostCalcControllerBase::appData_modelPropertyChangedEventHandler(event);
    if (event.property == AppData::PROP_UPDATE_DETECTED)
        updateForUpdateStatus();
}

void TaviskCostCalcStateController::setUpdateManagerVisibility(bool shown)
{
    TaviskCostCalcStateView &frame = taviskCostCalcStateView();
    // The button is separate from its label and picture, so all three change together. Text and
    // colour are left alone, so a status change made while they are hidden shows once they are
    // back.
    frame.updateButtonText.setVisible(shown);
    frame.updateButton.setVisible(shown);
    frame.buttonImage.setVisible(shown);
}

void TaviskCostCalcStateController::updateForUpdateStatus()
{
    // Also runs after a language change, which is why both branches look up the text again.
    if (taviskCostCalcAppData().updateDetected())
        setUpdateIsAvailable();
    else
        setUpdateNotAvailable();
}

void TaviskCostCalcStateController::setUpdateIsAvailable()
{
    TaviskCostCalcStateView &frame = taviskCostCalcStateView();
    frame.updateButtonText.setText(phrase("updateManagerButtonAvailable"));
    frame.setUpdateText2TextColour(TaviskCostCalcStateView::activeColour);
    frame.updateButtonText.setOpacity(1);
}

void TaviskCostCalcStateController::setUpdateNotAvailable()
{
    TaviskCostCalcStateView &frame = taviskCostCalcStateView();
    frame.updateButtonText.setText(phrase("updateManagerButtonNormal"));
    frame.setUpdateText2TextColour(TaviskCostCalcStateView::normalColour);
    // Only the label is dimmed; the button stays enabled, so the update page can be opened without
    // a detected update.
    frame.updateButtonText.setOpacity(0.6);
}

} // namespace taviskcostcalc::controllers::viewStack
