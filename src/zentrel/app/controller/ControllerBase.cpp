/*
 * Links a controller and its view both ways; a view passed to the constructor is only stored
 * there, and construct() sends it through setView() for the link back.
 */
#include "zentrel/app/controller/ControllerBase.h"

#include "zentrel/app/view/IView.h"

namespace zentrel::app::controller {

void ControllerBase::construct()
{
    takeLogger();
    if (m_view)
        setView(*m_view);
}

void ControllerBase::setView(View &view)
{
    m_view = &view;
    auto *linkable = dynamic_cast<view::IView *>(&view);
    if (linkable && !linkable->controller())
        linkable->setController(this);
}

void ControllerBase::adoptView(std::unique_ptr<View> view)
{
    m_ownedView = std::move(view);
    setView(*m_ownedView);
}

} // namespace zentrel::app::controller
