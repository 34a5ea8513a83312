// Controls that the pointer takes hold of, and the dragging of items by them.
#pragma once

#include "platform/ui/Controls.h"

#include <optional>

namespace platform::ui {

class Grip : public Control {
public:
    static constexpr EventType<Event> PRESS{u"press"};
    // After a press, both are sent wherever in the window the pointer goes. A grip that loses the
    // pointer, as when it is hidden, is released.
    static constexpr EventType<Event> MOVE{u"move"};
    static constexpr EventType<Event> RELEASE{u"release"};

    Grip(const View &view, const char *name);

    // The item follows the pointer at its present offset, with its position kept within the bounds.
    // It has moved by the time MOVE is sent.
    void startDrag(QQuickItem &dragged, const std::optional<QRectF> &bounds = {});
    void stopDrag() { m_follow = {}; }

private:
    QPointF pointerIn(const QQuickItem &space) const;

    std::function<void()> m_follow;
};

// Drags its whole view, and raises it above its siblings.
class ViewGrip : public Grip, private Subscriber {
public:
    ViewGrip(View &view, const char *name);
};

} // namespace platform::ui
