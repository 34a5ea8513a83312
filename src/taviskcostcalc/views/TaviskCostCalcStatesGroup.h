// The base of the frame, the pages, the product tiles and the result rows: a view that is always in
// the application's layout state.
#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "zentrel/app/extensions/flex/view/ViewBases.h"

namespace taviskcostcalc::views {

namespace ui = platform::ui;

class TaviskCostCalcStatesGroup : public zentrel::app::extensions::flex::view::GroupViewBase {
public:
    explicit TaviskCostCalcStatesGroup(platform::Creation creation, QSizeF initialSize = {});

protected:
    // Runs after every resize of the application, whether or not the state has changed.
    virtual void setScreenDimentions() {}
};

} // namespace taviskcostcalc::views
