/*
 * Builds the tree of items on screen. A view may carry a layout item made for its class name,
 * whose implicit size it takes over, and it turns Qt's scene and geometry changes into
 * ADDED_TO_WINDOW and RESIZE events. A component adds a named state that it passes on to the
 * layout before it tells its listeners, and uses its first arrival on the window to queue
 * CREATION_COMPLETE.
 */
#include "platform/ui/View.h"

#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/ui/Layouts.h"
#include "platform/ui/Window.h"

namespace platform::ui {
namespace {

void stackOnTop(QQuickItem &item)
{
    // An item without a parent counts as its own top, so nothing is restacked.
    const QQuickItem *top = item.parentItem() ? item.parentItem()->childItems().constLast() : &item;
    if (top != &item)
        item.stackAfter(top);
}

} // namespace

void fillParent(QQuickItem &item)
{
    // Takes the parent of this moment, so the item must already have been placed in it.
    item.property("anchors").value<QObject *>()->setProperty("fill", QVariant::fromValue(item.parentItem()));
}

View::View(Creation creation, const QVariantMap &layoutProperties, QSizeF initialSize)
{
    setObjectName(shortClassName(creation.className()));
    // A default QSizeF has sides of -1 and is not valid; the size is then left alone.
    if (initialSize.isValid())
        setSize(initialSize);
    m_layout = createLayout(creation.className(), *this, layoutProperties);
    if (!m_layout)
        return;

    const auto takeNaturalSize = [this] {
        setImplicitSize(m_layout->implicitWidth(), m_layout->implicitHeight());
    };
    connect(m_layout.get(), &QQuickItem::implicitWidthChanged, this, takeNaturalSize);
    connect(m_layout.get(), &QQuickItem::implicitHeightChanged, this, takeNaturalSize);
    takeNaturalSize();
}

void View::addChild(QQuickItem &child)
{
    child.setParentItem(this);
    stackOnTop(child);
}

void View::removeChild(QQuickItem &child)
{
    // A child that has meanwhile moved to another parent stays there.
    if (child.parentItem() == this)
        child.setParentItem(nullptr);
}

void View::raiseToTop()
{
    stackOnTop(*this);
}

void View::raiseChild(View &inside)
{
    // Climbs to the view directly below this one: for A inside B inside this view, B is raised. A
    // parent on the way that is not a View ends the climb with null, and nothing is raised.
    View *child = &inside;
    while (child && child->parentItem() != this)
        child = dynamic_cast<View *>(child->parentItem());
    if (child)
        child->raiseToTop();
}

Window *View::stage() const
{
    return dynamic_cast<Window *>(window());
}

QQuickItem &View::layout() const
{
    if (!m_layout)
        throw Error(objectName() + " has no layout");
    return *m_layout;
}

bool View::tapsIgnoredAt(const QQuickItem &item)
{
    for (const QQuickItem *around = &item; around; around = around->parentItem()) {
        const auto *view = dynamic_cast<const View *>(around);
        if (view && view->m_tapsIgnored)
            return true;
    }
    return false;
}

void View::fillWhenShown()
{
    listen(*this, ADDED_TO_WINDOW, [this] { fillParent(*this); });
}

void View::setLayoutProperty(const QString &name, const QVariant &value)
{
    if (m_layout)
        m_layout->setProperty(qPrintable(name), value);
}

void View::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    // The same change comes with a null window when the item leaves, which is not announced.
    if (change == ItemSceneChange && data.window)
        guarded([this] { dispatchEvent(ADDED_TO_WINDOW); });
}

void View::geometryChange(const QRectF &geometry, const QRectF &before)
{
    QQuickItem::geometryChange(geometry, before);
    // A mere move keeps the size and sends nothing.
    if (geometry.size() != before.size())
        guarded([this] { dispatchEvent(RESIZE); });
}

Component::Component(Creation creation, const QString &initialState, QSizeF initialSize)
    : View(creation, {{"currentState", initialState}}, initialSize)
    , m_currentState(initialState)
    , m_untilCreated(addEventListener(ADDED_TO_WINDOW, [this] {
        // The queued call takes the listener's place in the same member, so a later arrival on the
        // window does not queue the event again.
        m_untilCreated = callLater([this] { dispatchEvent(CREATION_COMPLETE); });
    }))
{}

void Component::setCurrentState(const QString &state)
{
    // The exchange stores the new name and returns the old one, so setting the same state twice
    // sends no second event.
    if (std::exchange(m_currentState, state) == state)
        return;
    setLayoutProperty("currentState", state);
    dispatchEvent(STATE_CHANGE);
}

void Component::followState(Component &leader)
{
    setCurrentState(leader.currentState());
    listen(leader, STATE_CHANGE, [this, &leader] { setCurrentState(leader.currentState()); });
}

void Component::setStyle(const QString &name, const QVariant &value)
{
    // Kept here as well, so that getStyle has an answer even without a layout.
    m_styles[name] = value;
    setLayoutProperty(name, value);
}

} // namespace platform::ui
