/*
 * Sends a HEAD request and takes any HTTP status, even an error status, as proof of a connection.
 * Failure schedules another probe.
 */
#include "platform/ReachabilityMonitor.h"

#include "platform/Clock.h"
#include "platform/Device.h"

namespace platform {

void ReachabilityMonitor::start()
{
    listen(Device::instance(), Device::ACTIVATE, [this] { probe(); });
    probe();
}

void ReachabilityMonitor::probe()
{
    // These handles double as the mark of a running probe.
    if (!m_runningProbe.empty())
        return;
    m_retry.cancel();

    const auto loader = Loader::start({.url = m_url, .headOnly = true});
    // Captures a reference, since a shared pointer in the loader's own listener would form a
    // cycle; the running load keeps it alive.
    const auto onEnd = [this, &ended = *loader] { report(ended.httpStatus() != 0); };
    m_runningProbe.push_back(loader->addEventListener(Loader::COMPLETE, onEnd));
    m_runningProbe.push_back(loader->addEventListener(Loader::IO_ERROR, onEnd));
    m_runningProbe.push_back(loader->addEventListener(Loader::SECURITY_ERROR, onEnd));
}

void ReachabilityMonitor::report(bool available)
{
    // Cleared before any event, so a listener may call probe() again.
    m_runningProbe.clear();
    if (!available)
        m_retry = Clock::current().after(OFFLINE_INTERVAL, [this] { probe(); });
    // m_available starts empty, so the first result counts as a change even when it is false.
    if (std::exchange(m_available, available) != available)
        dispatchEvent(STATUS);
    dispatchEvent(PROBED);
}

} // namespace platform
