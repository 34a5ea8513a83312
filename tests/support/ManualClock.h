// While it exists, time stands still until the test moves it: the date, the timers and the animations.
#pragma once

#include "platform/Clock.h"

#include <QAnimationDriver>

#include <map>

namespace support {

class ManualClock : public platform::Clock, private QAnimationDriver {
public:
    explicit ManualClock(QDateTime start = {{2024, 3, 5}, {9, 40}});

    // Fires the timers that fall due on the way, in order, and lets the event loop settle after each.
    void advance(std::chrono::milliseconds span);

    QDateTime now() const override { return m_start.addMSecs(m_uptime.count()); }
    std::chrono::milliseconds uptime() const override { return m_uptime; }
    platform::Subscription after(std::chrono::milliseconds delay, std::function<void()> action) override;

private:
    void moveTo(std::chrono::milliseconds uptime);
    void start() override;
    qint64 elapsed() const override { return (m_uptime - m_animatingSince).count(); }

    QDateTime m_start;
    std::chrono::milliseconds m_uptime{0};
    std::chrono::milliseconds m_animatingSince{0};
    std::multimap<std::chrono::milliseconds, std::shared_ptr<std::function<void()>>> m_timers;
    platform::Subscription m_inUse = replaceWith(*this);
};

} // namespace support
