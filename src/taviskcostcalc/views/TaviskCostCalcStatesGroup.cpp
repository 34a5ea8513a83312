#include "taviskcostcalc/views/TaviskCostCalcStatesGroup.h"

namespace taviskcostcalc::views {

TaviskCostCalcStatesGroup::TaviskCostCalcStatesGroup(platform::Creation creation)
    : GroupViewBase(creation, ui::Application::topLevel().currentState())
{}

void TaviskCostCalcStatesGroup::construct()
{
    GroupViewBase::construct();
    ui::Application &application = ui::Application::topLevel();
    followState(application);
    listen(application, RESIZE, [this] { setScreenDimentions(); });
    setScreenDimentions();
}

} // namespace taviskcostcalc::views
