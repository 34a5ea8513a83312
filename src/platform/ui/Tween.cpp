/*
 * Moves properties of an item from one set of values to another by running a single animation from
 * 0 to 1 and blending each property from that progress. Both factories read the item's present
 * values before the constructor runs, since the constructor at once overwrites them with the start
 * values. It does so through set, which also stops whatever tween the item still has.
 */
#include "platform/ui/Tween.h"

#include "platform/Error.h"

#include <array>
#include <cmath>

namespace platform::ui {
namespace {

const char *nameOf(TweenProperty property)
{
    // Indexed by the enum's value, so the names must keep the enum's order.
    constexpr std::array NAMES{"x", "y", "width", "height", "opacity", "scaleX"};
    return NAMES.at(size_t(property));
}

TweenValues currentValues(const QQuickItem &item, TweenValues which)
{
    for (auto &[property, value] : which)
        value = item.property(nameOf(property)).toReal();
    return which;
}

} // namespace

Tween &Tween::to(QQuickItem &item, double seconds, const TweenVars &vars)
{
    return *new Tween(item, seconds, vars.ease, currentValues(item, vars.values), vars.values);
}

Tween &Tween::from(QQuickItem &item, double seconds, const TweenVars &vars)
{
    // With x at 100 and 0 given, the item jumps to 0 and travels back to 100.
    return *new Tween(item, seconds, vars.ease, vars.values, currentValues(item, vars.values));
}

void Tween::set(QQuickItem &item, const TweenValues &values)
{
    for (auto *running : item.findChildren<QVariantAnimation *>(Qt::FindDirectChildrenOnly))
        running->stop();
    for (const auto &[property, value] : values)
        item.setProperty(nameOf(property), value);
}

Tween::Tween(QQuickItem &item, double seconds, QEasingCurve::Type ease, const TweenValues &start,
             const TweenValues &end)
{
    set(item, start);
    setParent(&item);
    setStartValue(0.0);
    setEndValue(1.0);
    // With no duration at all it would complete before the caller can listen.
    setDuration(std::max(1, qRound(seconds * 1000)));
    setEasingCurve(ease);

    // At progress 0.25 a property going from 100 to 200 is set to 125. Both maps need the same
    // keys, because at() throws on a missing one.
    connect(this, &QVariantAnimation::valueChanged, [&item, start, end](const QVariant &progress) {
        for (const auto &[property, first] : start)
            item.setProperty(nameOf(property), std::lerp(first, end.at(property), progress.toReal()));
    });
    connect(this, &QVariantAnimation::finished, [this, &item] {
        guarded([&] { dispatchEvent(TweenEvent{Event(COMPLETE), item}); });
    });
    QVariantAnimation::start(DeleteWhenStopped);
}

} // namespace platform::ui
