// What every test needs: readable Qt values, failures as texts, and ways to let the event loop run.
#pragma once

#include "platform/Events.h"

#include <QStringList>

#include <gmock/gmock.h>

QT_BEGIN_NAMESPACE
void PrintTo(const QString &text, std::ostream *out);
void PrintTo(const QByteArray &bytes, std::ostream *out);
QT_END_NAMESPACE

namespace support {

// The message of the failure that the work raises; "no failure" when it raises none.
QString failureOf(const std::function<void()> &work);

// Handles everything that is ready: posted events, deferred calls, deletions.
void settle();

// Runs the event loop until the condition holds. Gives up, with false, after a long while.
[[nodiscard]] bool waitUntil(const std::function<bool()> &condition);

// While the handle lives, no file of this process can grow beyond that many bytes.
platform::Subscription fillDisk(int bytesLeftPerFile = 0);

MATCHER_P(HasText, part, "")
{
    return QString(arg).contains(part);
}

} // namespace support
