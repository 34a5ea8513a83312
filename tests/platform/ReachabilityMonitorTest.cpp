/*
 * Tests how the monitor probes an address and reports going online or offline. The fixture adds
 * its listener before a test starts the monitor, and writes down the state at each report. The
 * server decides how a probe ends, while returns to the foreground and a hand-moved clock cause
 * further probes.
 */
#include "platform/ReachabilityMonitor.h"

#include "support/DataServer.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <QGuiApplication>

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace support;
using Delivery = DataServer::Delivery;

class ReachabilityMonitorTest : public testing::Test, protected Subscriber {
protected:
    ReachabilityMonitorTest()
    {
        listen(monitor, ReachabilityMonitor::STATUS,
               [this] { reports += monitor.available() ? "online" : "offline"; });
    }

    // Emits the application's signal directly, so no window has to change its real state.
    static void comeToForeground() { emit qGuiApp->applicationStateChanged(Qt::ApplicationActive); }

    QString reportsOnceThereAre(int count)
    {
        EXPECT_TRUE(waitUntil([&] { return reports.size() >= count; }));
        return reports.join(", ");
    }

    ManualClock clock;
    DataServer server;
    ReachabilityMonitor monitor{server.url() + "probe"};
    QStringList reports;
};

TEST_F(ReachabilityMonitorTest, CountsAnyAnswerAndReportsOnlyChangesWhenTheAppComesBack)
{
    // An answer with status 503 still proves that the server can be reached, so it counts as
    // online.
    server.serve("probe", "", Delivery::Whole, 503);
    monitor.start();
    EXPECT_EQ(reportsOnceThereAre(1), "online");

    // A probe starts only when the one before it has ended.
    server.serve("probe", "");
    // The signal is repeated because one that arrives during a probe starts no other. A third
    // request shows that the second probe has ended, so its result must have raised no new report.
    ASSERT_TRUE(waitUntil([this] {
        comeToForeground();
        return server.requests().size() >= 3;
    }));
    EXPECT_EQ(reports, QStringList{"online"});

    server.serve("probe", "", Delivery::Dropped);
    ASSERT_TRUE(waitUntil([this] {
        comeToForeground();
        return !monitor.available();
    }));
    EXPECT_EQ(reports.join(", "), "online, offline");
}

TEST_F(ReachabilityMonitorTest, TriesAgainSlowlyWhileOffline)
{
    server.serve("probe", "", Delivery::Dropped);
    monitor.start();
    EXPECT_EQ(reportsOnceThereAre(1), "offline");

    server.serve("probe", "");
    clock.advance(29'999ms);
    // A probe that had begun by now would reach the server before this request.
    Loader::start({server.url() + "marker"});
    // Taken before the marker arrives, so the part of the list from here on holds just what came
    // after the clock moved.
    const qsizetype asked = server.requests().size();
    ASSERT_TRUE(waitUntil([this] { return server.requests().contains("marker"); }));
    EXPECT_EQ(server.requests().mid(asked), QStringList{"marker"});
    EXPECT_FALSE(monitor.available());

    // Completes 30,000 ms, when the next probe is due.
    clock.advance(1ms);
    EXPECT_EQ(reportsOnceThereAre(2), "offline, online");
}

} // namespace
} // namespace platform
