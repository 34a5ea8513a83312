/*
 * Joins a viewport, its content and a scroll bar along the right edge. The content's height is not
 * tracked, so measureContent must be called after its children change.
 */
#include "platform/ui/ScrollPane.h"

#include "platform/ui/Geometry.h"

namespace platform::ui {

void VerticalScrollBar::setScrollTarget(const Control &scrolling)
{
    setLayoutProperty("target", QVariant::fromValue(&scrolling.item()));
}

ScrollPane::ScrollPane(Creation creation) : View(creation)
{
    m_bar.setScrollTarget(m_viewport);
    listen(*this, RESIZE, [this] {
        setBounds(m_bar, {width() - VerticalScrollBar::WIDTH, 0, VerticalScrollBar::WIDTH, height()});
    });
}

void ScrollPane::setContent(QQuickItem &content)
{
    m_content = &content;
    content.setParentItem(m_viewport.item().property("contentItem").value<QQuickItem *>());
}

void ScrollPane::setBackgroundSkin(QQuickItem &skin)
{
    addChild(skin);
    // Puts the skin behind the layout. stackBefore works between siblings, so the skin has to be
    // added first.
    skin.stackBefore(&layout());
    fillParent(skin);
}

void ScrollPane::measureContent()
{
    m_viewport.item().setProperty("contentHeight", m_content ? m_content->childrenRect().bottom() : 0);
}

} // namespace platform::ui
