// The one source of time: the date, the timers and the calls that wait for the current event to end.
#pragma once

#include "platform/Events.h"

#include <QDateTime>

#include <chrono>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    // The system's clock, unless another has been put in its place.
    static Clock &current();
    static Subscription replaceWith(Clock &clock);

    virtual QDateTime now() const = 0;
    // Since the app started.
    virtual std::chrono::milliseconds uptime() const = 0;
    // A one-shot timer.
    virtual Subscription after(std::chrono::milliseconds delay, std::function<void()> action) = 0;
};

// Runs the action once the current event has been handled. Deferred calls run in order, and those
// that they defer in turn follow at once, so a whole chain of them is over before the next frame.
Subscription callLater(std::function<void()> action);

} // namespace platform
