/*
 * Turns the pointer signals of a grip into events and moves an item along during a drag. startDrag
 * stores a function that the handler of "dragged" runs before it sends MOVE, and stopDrag clears
 * it.
 */
#include "platform/ui/Grip.h"

namespace platform::ui {
namespace {

QPointF nearestIn(const QRectF &bounds, const QPointF &point)
{
    return {qBound(bounds.left(), point.x(), bounds.right()),
            qBound(bounds.top(), point.y(), bounds.bottom())};
}

} // namespace

Grip::Grip(const View &view, const char *name) : Control(view, name)
{
    onSignal("grabbed", [this] { dispatchEvent(PRESS); });
    onSignal("dropped", [this] { dispatchEvent(RELEASE); });
    onSignal("dragged", [this] {
        if (m_follow)
            m_follow();
        dispatchEvent(MOVE);
    });
}

void Grip::startDrag(QQuickItem &dragged, const std::optional<QRectF> &bounds)
{
    // An item at x 100 with the pointer at 130 gets an offset of -30, so a pointer at 150 puts it
    // at 120. The item is held by reference and must outlive the drag.
    const QPointF offset = dragged.position() - pointerIn(*dragged.parentItem());
    m_follow = [this, &dragged, bounds, offset] {
        const QPointF wanted = pointerIn(*dragged.parentItem()) + offset;
        // qBound needs its lower limit first, hence the normalized rectangle.
        dragged.setPosition(bounds ? nearestIn(bounds->normalized(), wanted) : wanted);
    };
}

QPointF Grip::pointerIn(const QQuickItem &space) const
{
    return space.mapFromScene(item().property("pointer").toPointF());
}

ViewGrip::ViewGrip(View &view, const char *name) : Grip(view, name)
{
    listen(*this, PRESS, [this, &view] {
        startDrag(view);
        view.raiseToTop();
    });
    listen(*this, RELEASE, [this] { stopDrag(); });
}

} // namespace platform::ui
