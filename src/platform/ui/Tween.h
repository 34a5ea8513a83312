// Animates properties of an item over time.
#pragma once

#include "platform/Events.h"

#include <QEasingCurve>
#include <QQuickItem>
#include <QVariantAnimation>

#include <map>

namespace platform::ui {

// ScaleX is for items whose layout offers a property `scaleX`.
enum class TweenProperty { X, Y, Width, Height, Opacity, ScaleX };

using TweenValues = std::map<TweenProperty, qreal>;

struct TweenVars {
    TweenValues values;
    QEasingCurve::Type ease = QEasingCurve::OutCubic;
};

struct TweenEvent : Event {
    QQuickItem &target;
};

// A tween belongs to its item and is gone once it has ended. A new one takes the place of the one
// that is running, which then never completes.
class Tween : public QVariantAnimation, public EventDispatcher {
public:
    static constexpr EventType<TweenEvent> COMPLETE{u"tweenComplete"};

    static Tween &to(QQuickItem &item, double seconds, const TweenVars &vars);
    static Tween &from(QQuickItem &item, double seconds, const TweenVars &vars);
    // Ends any tween of the item and gives it these values at once.
    static void set(QQuickItem &item, const TweenValues &values);

private:
    Tween(QQuickItem &item, double seconds, QEasingCurve::Type ease, const TweenValues &start,
          const TweenValues &end);
};

} // namespace platform::ui
