// The root of all controllers: a piece of logic, linked to one view.
#pragma once

#include "platform/ui/View.h"
#include "zentrel/logging/Logger.h"

#include <QPointer>

namespace zentrel::app::controller {

using platform::ui::View;

class IController : public logging::Logging {
public:
    // Links a view that someone else owns.
    virtual void setView(View &view) = 0;
    // Takes a view into the controller's ownership, then links it with setView().
    virtual void adoptView(std::unique_ptr<View> view) = 0;
    virtual View *view() const = 0;
};

class ControllerBase : public platform::Object, public virtual IController, protected platform::Subscriber {
public:
    explicit ControllerBase(platform::Creation, View *view = nullptr) : m_view(view) {}

    // A view that implements IView and has no controller yet is linked back to this one.
    void setView(View &view) override;
    void adoptView(std::unique_ptr<View> view) override;
    View *view() const override { return m_view; }

protected:
    void construct() override;

private:
    QPointer<View> m_view;
    std::unique_ptr<View> m_ownedView;
};

} // namespace zentrel::app::controller
