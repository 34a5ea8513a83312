// Tells whether the network can be reached, by asking a well-known address. Any answer counts.
#pragma once

#include "platform/Loader.h"

namespace platform {

// Probes when it is started, whenever the app comes to the foreground, and slowly while offline.
class ReachabilityMonitor : public EventDispatcher, private Subscriber {
public:
    // Sent for the first result and for each change.
    static constexpr EventType<Event> STATUS{u"status"};
    // Sent at the end of every probe, after STATUS when the result changed.
    static constexpr EventType<Event> PROBED{u"probed"};
    static constexpr std::chrono::seconds OFFLINE_INTERVAL{30};

    explicit ReachabilityMonitor(QString url) : m_url(std::move(url)) {}

    void start();
    bool available() const { return m_available.value_or(false); }
    // Asks again now, unless a probe is under way already; either way PROBED follows.
    void probe();

private:
    void report(bool available);

    QString m_url;
    std::optional<bool> m_available;
    std::vector<Subscription> m_runningProbe;
    Subscription m_retry;
};

} // namespace platform
