/*
 * Starts a view in the application's current layout state, keeps it following that state, and
 * calls setScreenDimentions() after each resize.
 */
#include "taviskcostcalc/views/TaviskCostCalcStatesGroup.h"

namespace taviskcostcalc::views {

TaviskCostCalcStatesGroup::TaviskCostCalcStatesGroup(platform::Creation creation, QSizeF initialSize)
    : GroupViewBase(creation, ui::Application::topLevel().currentState(), initialSize)
{
    followState(ui::Application::topLevel());
    listen(ui::Application::topLevel(), RESIZE, [this] { setScreenDimentions(); });
}

} // namespace taviskcostcalc::views
