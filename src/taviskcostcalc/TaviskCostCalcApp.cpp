/*
 * Starts the app in steps that follow the events of its base class. INITIALIZE and each RESIZE
 * derive the layout state from the current size; APPLICATION_COMPLETE then creates the root
 * controller, gives it its view and starts it. A start image covers a slow start: it appears after
 * a delay and goes when the app data carries the interactive flag.
 */
#include "taviskcostcalc/TaviskCostCalcApp.h"

#include "platform/ClassRegistry.h"
#include "platform/Clock.h"
#include "taviskcostcalc/controllers/TaviskCostCalcAppController.h"
#include "taviskcostcalc/controllers/viewStack/TaviskCostCalcStateController.h"

namespace taviskcostcalc {
namespace {

constexpr int LARGEST_PHONE_SIDE = 960;
// A start that is quicker than this never pays for decoding the start image.
constexpr std::chrono::milliseconds START_IMAGE_DELAY{250};

} // namespace

TaviskCostCalcApp::TaviskCostCalcApp(platform::Creation creation) : Application(creation, "portraitPhone")
{
    // The two classes that the framework finds by name.
    platform::ClassRegistry::add<controllers::viewStack::TaviskCostCalcStateController>();
    platform::ClassRegistry::add<views::viewStack::TaviskCostCalcStateView>();

    listen(*this, INITIALIZE, [this] { setApplicationState(); });
    listen(*this, RESIZE, [this] { setApplicationState(); });
    listen(*this, APPLICATION_COMPLETE, [this] { init(); });
}

void TaviskCostCalcApp::setApplicationState()
{
    // A square counts as landscape. 1280 by 800 gives "landscapeTablet", 600 by 960 still
    // "portraitPhone", as the longer side must exceed the limit.
    const QString orientation = height() > width() ? "portrait" : "landscape";
    setCurrentState(orientation + (std::max(width(), height()) > LARGEST_PHONE_SIDE ? "Tablet" : "Phone"));
}

void TaviskCostCalcApp::init()
{
    m_appController = newAppController();
    m_appController->adoptView(newAppView());
    m_appController->start(*this);
    setStyle("locale", platform::Device::defaultLocale());
    showStartImageWhileLoading();
}

void TaviskCostCalcApp::showStartImageWhileLoading()
{
    m_startImageDelay = platform::Clock::current().after(START_IMAGE_DELAY, [this] {
        m_startImage = platform::create<views::SplashScreenImage1>();
        addChild(*m_startImage);
        // addChild has put the image on top; this moves it beneath the controller's view, which
        // must have the same parent for that.
        m_startImage->stackBefore(m_appController->view());
    });

    m_appData = platform::create<models::TaviskCostCalcAppData>();
    listen(*m_appData, zentrel::model::ModelPropertyChangedEvent::PROPERTY_CHANGED, [this] {
        if (m_appData->flagsSet(zentrel::app::model::AppDataConstants::FLAG_INTERACTIVE)) {
            // The flag may come before the delay is over, when there is just a timer to stop, or
            // after it, when there is an image to remove. Doing both covers either case.
            m_startImageDelay.cancel();
            m_startImage.reset();
        }
    });
}

std::unique_ptr<zentrel::app::controller::IAppController> TaviskCostCalcApp::newAppController()
{
    return platform::create<controllers::TaviskCostCalcAppController>();
}

std::unique_ptr<platform::ui::View> TaviskCostCalcApp::newAppView()
{
    return platform::create<views::TaviskCostCalcAppView>();
}

} // namespace taviskcostcalc
