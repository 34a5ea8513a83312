// The top of the app: fills the window, decides the layout state, and starts the framework.
#pragma once

#include "platform/ui/Window.h"
#include "taviskcostcalc/models/TaviskCostCalcAppData.h"
#include "taviskcostcalc/views/TaviskCostCalcAppView.h"
#include "zentrel/app/controller/AppControllerBase.h"

namespace taviskcostcalc {

class TaviskCostCalcApp : public platform::ui::Application {
public:
    // Sizes are in units of 1/160 inch, which is what Qt scales a phone's pixels to.
    static constexpr int applicationDPI = 160;

    explicit TaviskCostCalcApp(platform::Creation creation);

protected:
    virtual std::unique_ptr<zentrel::app::controller::IAppController> newAppController();
    virtual std::unique_ptr<platform::ui::View> newAppView();

private:
    void setApplicationState();
    void init();
    void showStartImageWhileLoading();

    std::unique_ptr<zentrel::app::controller::IAppController> m_appController;
    std::shared_ptr<models::TaviskCostCalcAppData> m_appData;
    std::unique_ptr<views::SplashScreenImage1> m_startImage;
    platform::Subscription m_startImageDelay;
};

} // namespace taviskcostcalc
