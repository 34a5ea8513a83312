// The views that join the toolkit's components to the framework's controllers.
#pragma once

#include "platform/ui/BusyIndicator.h"
#include "platform/ui/PageNavigator.h"
#include "zentrel/app/view/IView.h"

namespace zentrel::app::extensions::flex::view {

// Calls its controller's viewCreationComplete() when it is both created and linked, whichever comes last.
class GroupViewBase : public platform::ui::Component, public app::view::IView {
public:
    explicit GroupViewBase(platform::Creation creation, const QString &initialState = {},
                           QSizeF initialSize = {});

    void setController(app::controller::IController *controller) override;
    app::controller::IController *controller() const override { return m_controller; }

protected:
    void creationComplete_handler();

private:
    void tellControllerWhenReady();

    app::controller::IController *m_controller = nullptr;
    bool m_created = false;
};

// A navigator page that becomes the view of the controller it was pushed with.
class ViewNavigatorElementViewBase : public platform::ui::NavigatorPage {
public:
    explicit ViewNavigatorElementViewBase(platform::Creation creation);

protected:
    virtual void this_CreationCompleteHandler();
};

// A navigator page that hosts the view of the controller it was pushed with, and is busy until then.
class NavigatorPageContainer : public ViewNavigatorElementViewBase {
public:
    explicit NavigatorPageContainer(platform::Creation creation);

    void addView();
    // Null once the view is in.
    platform::ui::BusyIndicator *busyAnim() const { return m_busyAnim.get(); }

protected:
    void this_CreationCompleteHandler() override;

private:
    std::unique_ptr<platform::ui::BusyIndicator> m_busyAnim;
};

} // namespace zentrel::app::extensions::flex::view
