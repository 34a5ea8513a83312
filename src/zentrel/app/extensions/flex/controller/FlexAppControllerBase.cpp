/*
 * Adds children to a component container: a Component goes in as it is, while a plain view is set
 * inside a new Component that fills its parent.
 */
#include "zentrel/app/extensions/flex/controller/FlexAppControllerBase.h"

namespace zentrel::app::extensions::flex::controller {

using platform::ui::Component;
using platform::ui::View;

void FlexAppControllerBase::addChildToView(View &container, View &childView)
{
    if (dynamic_cast<Component *>(&childView))
        return container.addChild(childView);

    Component &wrapper = container.addChild(platform::create<Component>());
    fillParent(wrapper);
    wrapper.addChild(childView);
}

} // namespace zentrel::app::extensions::flex::controller
