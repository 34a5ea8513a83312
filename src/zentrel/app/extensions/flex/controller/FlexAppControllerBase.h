// The app controller for a root view that is a toolkit component, all of whose children are components.
#pragma once

#include "zentrel/app/controller/AppControllerBase.h"

namespace zentrel::app::extensions::flex::controller {

class FlexAppControllerBase : public app::controller::AppControllerBase {
public:
    using AppControllerBase::AppControllerBase;

protected:
    // A plain view goes into a wrapper component, which is then what orderChildren() moves.
    void addChildToView(platform::ui::View &container, platform::ui::View &childView) override;
};

} // namespace zentrel::app::extensions::flex::controller
