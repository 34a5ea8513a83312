// The app's one root controller: names its data class, debug views and activity views, and opens the
// page stack once everything has loaded.
#pragma once

#include "taviskcostcalc/views/TaviskCostCalcAppView.h"
#include "zentrel/app/extensions/flex/controller/FlexAppControllerBase.h"

namespace taviskcostcalc::controllers {

class TaviskCostCalcAppController : public zentrel::app::extensions::flex::controller::FlexAppControllerBase {
public:
    using FlexAppControllerBase::FlexAppControllerBase;

    void openViewStackView();

protected:
    std::shared_ptr<zentrel::app::model::AppDataBase> newAppData() override;
    std::unique_ptr<zentrel::logging::LoggerTarget> newLoggerTargetView() override;
    std::unique_ptr<zentrel::commandline::CommandLine> newCommandLineView() override;
    std::unique_ptr<zentrel::filemanager::FileDataScreen> newFileDataScreenView() override;
    std::unique_ptr<platform::ui::View> newMouseBlockerView() override;
    std::unique_ptr<platform::ui::View> newBusyAnimationView() override;

    void createDebugViews() override;
    void interactionActivated() override;
    void screenDefinition();

    views::TaviskCostCalcAppView &taviskCostCalcAppView() const
    {
        return dynamic_cast<views::TaviskCostCalcAppView &>(*view());
    }

private:
    zentrel::app::controller::ControllerPtr m_viewStackController;
};

} // namespace taviskcostcalc::controllers
