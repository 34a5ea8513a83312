// The root view, and what covers it while the app is busy.
#pragma once

#include "platform/ui/Window.h"

namespace taviskcostcalc::views {

class TaviskCostCalcAppView : public platform::ui::Component {
public:
    explicit TaviskCostCalcAppView(platform::Creation creation) : Component(creation, "portraitPhone")
    {
        fillWhenShown();
        listen(*this, CREATION_COMPLETE, [this] { followState(platform::ui::Application::topLevel()); });
    }
};

// Takes all pointer input while it is shown.
class MouseBlockerView : public platform::ui::View {
public:
    explicit MouseBlockerView(platform::Creation creation) : View(creation) { fillWhenShown(); }
};

class BusyAnimationView : public platform::ui::View {
public:
    explicit BusyAnimationView(platform::Creation creation) : View(creation) { fillWhenShown(); }
};

// The start image that suits the window's shape and size.
class SplashScreenImage1 : public platform::ui::Component {
public:
    explicit SplashScreenImage1(platform::Creation creation)
        : Component(creation, platform::ui::Application::topLevel().currentState())
    {
        fillWhenShown();
        followState(platform::ui::Application::topLevel());
    }
};

} // namespace taviskcostcalc::views
