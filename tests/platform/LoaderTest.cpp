/*
 * Tests loading from the app's own files, the local disk and HTTP, and that each load ends in
 * exactly one event. The fixture starts a loader, collects the types of its closing events in a
 * list and waits for the first to come. The HTTP cases use a local server that can cut short, drop
 * or stall its answer, and a clock moved by hand tests the timeout without waiting for it.
 */
#include "platform/Loader.h"

#include "platform/Files.h"
#include "support/DataServer.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using namespace support;
using Delivery = DataServer::Delivery;

class LoaderTest : public testing::Test, protected Subscriber {
protected:
    void start(const UrlRequest &request)
    {
        outcomes.clear();
        // The listeners are added only after the start, so an outcome announced during the call
        // itself would be lost and the wait would fail.
        loader = Loader::start(request);
        const auto note = [this](const Event &event) { outcomes += event.type(); };
        listen(*loader, Loader::COMPLETE, note);
        listen(*loader, Loader::IO_ERROR, note);
        listen(*loader, Loader::SECURITY_ERROR, note);
    }

    QString outcomeOf(const UrlRequest &request)
    {
        start(request);
        EXPECT_TRUE(waitUntil([this] { return !outcomes.isEmpty(); }));
        // Gives a second event the chance to arrive; it would show in the joined text, as in
        // "complete, ioError".
        settle();
        return outcomes.join(", ");
    }

    // Members are destroyed in reverse order, so the loader goes before the server and the clock.
    ManualClock clock;
    DataServer server;
    std::shared_ptr<Loader> loader;
    QStringList outcomes;
};

TEST_F(LoaderTest, ReadsOwnFilesLocalFilesAndHttp)
{
    const QString path = storageDirectory().filePath("a b#c.txt");
    writeFile(path, "on disk");
    server.serve("remote.txt", "on the server");
    // The variables must not disturb the two file addresses, and over HTTP they become the query.
    // The "&" inside a value is escaped as %26 so that it does not start a new variable, and "ü"
    // becomes its two UTF-8 bytes.
    const UrlVariables variables{{{"a", "1 & 2"}, {"b", "ü"}}};

    EXPECT_EQ(outcomeOf({"library/config.xml", variables}), "complete");
    EXPECT_THAT(loader->data(), HasText("<config"));
    EXPECT_EQ(outcomeOf({QUrl::fromLocalFile(path).toString(), variables}), "complete");
    EXPECT_EQ(loader->data(), "on disk");
    EXPECT_EQ(outcomeOf({server.url() + "remote.txt", variables}), "complete");
    EXPECT_EQ(loader->data(), "on the server");
    EXPECT_EQ(server.requests(), QStringList{"remote.txt?a=1%20%26%202&b=%C3%BC"});
}

TEST_F(LoaderTest, EndsEveryFailureWithOneErrorAfterTheCall)
{
    server.serve("short", "half of this is missing", Delivery::CutShort);
    server.serve("dropped", "", Delivery::Dropped);

    const std::pair<QString, QString> cases[] = {
        {"library/missing.xml", "ioError"},    {"library/", "ioError"},
        {"file:///no/such/file", "ioError"},   {server.url() + "missing", "ioError"},
        {server.url() + "short", "ioError"},   {server.url() + "dropped", "ioError"},
        {"ftp://127.0.0.1/a", "securityError"}};
    for (const auto &[url, outcome] : cases)
        EXPECT_EQ(outcomeOf({url}), outcome) << qPrintable(url);
}

TEST_F(LoaderTest, GivesUpAfterThirtySecondsWithoutProgress)
{
    server.serve("slow", "", Delivery::Stalled);
    start({server.url() + "slow"});
    // The request has to reach the server first, so that it is the missing answer that runs into
    // the limit.
    ASSERT_TRUE(waitUntil([this] { return !server.requests().isEmpty(); }));

    clock.advance(29'999ms);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    clock.advance(1ms);
    EXPECT_EQ(outcomes, QStringList{"ioError"});
    // It hangs up, rather than keep a connection nobody waits on.
    EXPECT_TRUE(waitUntil([this] { return server.openConnections() == 0; }));

    server.serve("slow", "awake");
    EXPECT_EQ(outcomeOf({server.url() + "slow"}), "complete");
}

} // namespace
} // namespace platform
