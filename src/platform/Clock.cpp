/*
 * Tells the time and runs actions later, by a timer or right after the current event. Timers go
 * through the current Clock, which can be replaced; deferred calls have a queue of their own and
 * ignore it. Either way the caller gets a Subscription that carries the cancelling code. The
 * application object must exist before the first timer or deferred call, as it becomes their
 * parent.
 */
#include "platform/Clock.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <deque>

namespace platform {
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

const steady_clock::time_point START = steady_clock::now();

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }

    milliseconds uptime() const override { return duration_cast<milliseconds>(steady_clock::now() - START); }

    Subscription after(milliseconds delay, std::function<void()> action) override
    {
        auto *timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
        timer->callOnTimeout([timer, action = std::move(action)] {
            guarded(action);
            // Not deleted at once, because the timer is still emitting the signal that runs this
            // lambda.
            timer->deleteLater();
        });
        timer->start(delay);

        // The QPointer turns null when the timer is deleted, so cancelling after that does
        // nothing.
        return Subscription([timer = QPointer(timer)] {
            if (timer) {
                timer->stop();
                timer->deleteLater();
            }
        });
    }
};

Clock *replacement = nullptr;

using DeferredCall = std::shared_ptr<std::function<void()>>;

// The queue belongs to the application, so that calls still waiting at the end go while Qt is there.
class DeferredCalls : public QObject {
public:
    using QObject::QObject;

    void add(DeferredCall call)
    {
        // Only the first call into an empty queue posts a run. A running call stays at the front
        // until it ends, so what it adds joins the same loop.
        if (m_calls.empty())
            QMetaObject::invokeMethod(
                this, [this] { runAll(); }, Qt::QueuedConnection);
        m_calls.push_back(std::move(call));
    }

private:
    void runAll()
    {
        while (!m_calls.empty()) {
            // A cancelled call is an empty function by now and is skipped.
            if (const auto action = std::exchange(*m_calls.front(), {}))
                guarded(action);
            m_calls.pop_front();
        }
    }

    std::deque<DeferredCall> m_calls;
};

} // namespace

Clock &Clock::current()
{
    static SystemClock system;
    return replacement ? *replacement : system;
}

Subscription Clock::replaceWith(Clock &clock)
{
    // Only the address is kept, so the clock must outlive its time as the replacement.
    replacement = &clock;
    return Subscription([] { replacement = nullptr; });
}

Subscription callLater(std::function<void()> action)
{
    static auto *const queue = new DeferredCalls(QCoreApplication::instance());
    const auto call = std::make_shared<std::function<void()>>(std::move(action));
    queue->add(call);

    // The weak pointer finds nothing once the call has left the queue.
    return Subscription([weakCall = std::weak_ptr(call)] {
        if (const DeferredCall waiting = weakCall.lock())
            *waiting = {};
    });
}

} // namespace platform
