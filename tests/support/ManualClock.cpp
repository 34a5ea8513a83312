/*
 * Keeps the time as an uptime that grows in advance(), with waiting timers sorted by the uptime at
 * which they fall due.
 */
#include "support/ManualClock.h"

#include "platform/Error.h"
#include "support/Testing.h"

namespace support {

using std::chrono::milliseconds;

ManualClock::ManualClock(QDateTime start) : m_start(std::move(start))
{
    install();
}

void ManualClock::advance(milliseconds span)
{
    const milliseconds end = m_uptime + span;
    settle();
    while (!m_timers.empty() && m_timers.begin()->first <= end) {
        const auto timer = m_timers.extract(m_timers.begin());
        // A cancelled timer stays in the map with an empty action.
        if (!*timer.mapped())
            continue;
        moveTo(timer.key());
        // Taking the action out first lets it cancel its own subscription while it runs. Timers it
        // sets fire in this same call if due by the end: one re-armed every 100 ms fires three
        // times in 300.
        if (const auto action = std::exchange(*timer.mapped(), {}))
            platform::guarded(action);
        settle();
    }
    moveTo(end);
    settle();
}

platform::Subscription ManualClock::after(milliseconds delay, std::function<void()> action)
{
    const auto timer = std::make_shared<std::function<void()>>(std::move(action));
    m_timers.emplace(m_uptime + delay, timer);
    return platform::Subscription([weakTimer = std::weak_ptr(timer)] {
        if (const auto waiting = weakTimer.lock())
            *waiting = {};
    });
}

void ManualClock::moveTo(milliseconds uptime)
{
    m_uptime = uptime;
    if (isRunning())
        advanceAnimation();
}

void ManualClock::start()
{
    m_animatingSince = m_uptime;
    QAnimationDriver::start();
}

} // namespace support
