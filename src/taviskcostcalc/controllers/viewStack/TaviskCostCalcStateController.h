// Keeps the stack of page controllers in step with the frame's navigator, and the update button in step
// with the app data. Pages move through the app only by its operations.
#pragma once

#include "taviskcostcalc/controllers/TaviskCostCalcControllerBase.h"
#include "taviskcostcalc/views/viewStack/TaviskCostCalcStateView.h"

namespace taviskcostcalc::controllers::viewStack {

class TaviskCostCalcStateController : public TaviskCostCalcControllerBase {
public:
    using TaviskCostCalcControllerBase::TaviskCostCalcControllerBase;

    // Also opens the settings page, which stays at the bottom of the stack for good.
    void setView(platform::ui::View &view) override;

    void showSettingsPage();
    void showProductSelectPage();
    void showCalculatorPage1();
    void showCalculatorPage2();
    void showResultsPage();
    void showUpdateManager();

    void showPreviousPage();
    void showFirstPage();
    void backToSettingsPage();
    void backToProductPage();

    void setUpdateManagerVisibility(bool shown);
    void setUpdateIsAvailable();
    void setUpdateNotAvailable();

    // The first page first.
    const std::vector<zentrel::app::controller::ControllerPtr> &controllers() const { return m_controllers; }

protected:
    void changeUILanguage() override { updateForUpdateStatus(); }
    void appData_modelPropertyChangedEventHandler(const ModelPropertyChangedEvent &event) override;

    views::viewStack::TaviskCostCalcStateView &taviskCostCalcStateView() const;

private:
    template <class Controller>
    std::shared_ptr<Controller> addPageController();
    template <class Controller>
    void pushPage();
    void popPage();
    template <class Controller>
    void backTo();
    void updateForUpdateStatus();

    std::vector<zentrel::app::controller::ControllerPtr> m_controllers;
};

} // namespace taviskcostcalc::controllers::viewStack
