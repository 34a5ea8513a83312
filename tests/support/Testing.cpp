/*
 * Helpers for tests: readable Qt strings in reports, waiting on the event loop, and provoked
 * failures.
 */
#include "support/Testing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

#include <sys/resource.h>

#include <csignal>

// GoogleTest finds PrintTo() through the namespace of the argument's type, so these must be in
// Qt's.
QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *out)
{
    *out << testing::PrintToString(text.toStdString());
}

void PrintTo(const QByteArray &bytes, std::ostream *out)
{
    *out << testing::PrintToString(bytes.toStdString());
}
QT_END_NAMESPACE

namespace support {

using namespace std::chrono_literals;

QString failureOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const std::exception &failure) {
        return failure.what();
    }
    return "no failure";
}

void settle()
{
    // What one round posts, the next one handles.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        // processEvents() alone can leave deleteLater() objects alive outside a running event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

bool waitUntil(const std::function<bool()> &condition)
{
    const QDeadlineTimer deadline(30s);
    QTimer lookAgain;
    // Wakes the wait below every 5 ms, so a condition that changes without an event is noticed and
    // the deadline is checked.
    lookAgain.start(5ms);
    for (settle(); !condition(); settle()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

platform::Subscription fillDisk(int bytesLeftPerFile)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // The limit is per file, not for the disk. Keeping the hard limit allows the soft one to be
    // raised again.
    const rlimit full{rlim_t(bytesLeftPerFile), before.rlim_max};
    // Without this, the signal for an oversized write would kill the process instead of letting
    // the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return platform::Subscription([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

} // namespace support
