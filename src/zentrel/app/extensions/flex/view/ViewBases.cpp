/*
 * Brings views and controllers together around the toolkit's CREATION_COMPLETE event. A
 * GroupViewBase tells its controller once creation and link have both happened; a navigator page
 * finds its controller in data() and becomes its view or, as a container, takes that view in as a
 * child.
 */
#include "zentrel/app/extensions/flex/view/ViewBases.h"

#include "platform/Clock.h"
#include "zentrel/app/extensions/flex/controller/FlexAppDataFunctionsControllerBase.h"

namespace zentrel::app::extensions::flex::view {

using app::controller::IController;
using controller::FlexAppDataFunctionsControllerBase;

GroupViewBase::GroupViewBase(platform::Creation creation, const QString &initialState, QSizeF initialSize)
    : Component(creation, initialState, initialSize)
{
    listen(*this, CREATION_COMPLETE, [this] { creationComplete_handler(); });
}

void GroupViewBase::setController(IController *controller)
{
    m_controller = controller;
    tellControllerWhenReady();
}

void GroupViewBase::creationComplete_handler()
{
    m_created = true;
    tellControllerWhenReady();
}

// Called from both sides: the first call finds the other half lacking and does nothing, the second
// goes through. Linking another controller after creation tells that one too.
void GroupViewBase::tellControllerWhenReady()
{
    auto *linked = dynamic_cast<FlexAppDataFunctionsControllerBase *>(m_controller);
    if (m_created && linked)
        linked->viewCreationComplete();
}

ViewNavigatorElementViewBase::ViewNavigatorElementViewBase(platform::Creation creation)
    : NavigatorPage(creation)
{
    listen(*this, CREATION_COMPLETE, [this] { this_CreationCompleteHandler(); });
}

void ViewNavigatorElementViewBase::this_CreationCompleteHandler()
{
    if (auto *owner = dynamic_cast<IController *>(data()))
        owner->setView(*this);
}

NavigatorPageContainer::NavigatorPageContainer(platform::Creation creation)
    : ViewNavigatorElementViewBase(creation)
    , m_busyAnim(platform::create<platform::ui::BusyIndicator>())
{
    addChild(*m_busyAnim);
}

void NavigatorPageContainer::this_CreationCompleteHandler()
{
    // The view goes in by a later call, not within this handler; the ring is laid out meanwhile.
    keep(platform::callLater([this] { addView(); }));
    if (m_busyAnim)
        fillParent(*m_busyAnim); // its ring stands in the middle
}

void NavigatorPageContainer::addView()
{
    // Without such a controller in data() the ring stays.
    if (auto *owner = dynamic_cast<FlexAppDataFunctionsControllerBase *>(data())) {
        owner->addViewToNavigatorPageContainer(*this);
        m_busyAnim.reset();
    }
}

} // namespace zentrel::app::extensions::flex::view
