/*
 * Tests that callLater puts calls off until posted events are sent, runs them in order, and
 * survives one that throws.
 */
#include "platform/Clock.h"

#include "platform/Error.h"
#include "support/Testing.h"

#include <QCoreApplication>

#include <gtest/gtest-spi.h>

namespace platform {
namespace {

TEST(CallLaterTest, RunsAWholeChainInOrderInOneTurnAndSkipsWhatWasCancelled)
{
    QString ran;
    Subscription cancelled;
    // The first call cancels the second and queues another while the queue is being worked
    // through. That one runs in the same turn but behind "b", which was queued earlier, giving
    // "abc".
    callLater([&] {
        ran += "a";
        cancelled.cancel();
        callLater([&] { ran += "c"; }).detach();
    }).detach();
    cancelled = callLater([&] { ran += "-"; });
    callLater([&] { ran += "b"; }).detach();
    EXPECT_EQ(ran, "");

    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, "abc");

    callLater([&] { ran += "d"; }).detach();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(ran, "abcd");
}

TEST(CallLaterTest, ReportsAFailedCallAndGoesOn)
{
    bool wentOn = false;
    callLater([] { throw Error("broken"); }).detach();
    callLater([&] { wentOn = true; }).detach();

    EXPECT_NONFATAL_FAILURE(support::settle(), "Unhandled failure: broken");
    EXPECT_TRUE(wentOn);
}

} // namespace
} // namespace platform
