/*
 * A named store of keys and values is tested together with the file it is written to. Sets are
 * flushed after a delay, so a manual clock moves time to the exact millisecond, and onDisk looks
 * at the file between steps. Calling restart closes the manager and opens the same name again,
 * which shows what survived in the file.
 */
#include "zentrel/sharedobject/SharedObjectManager.h"

#include "platform/Files.h"
#include "support/ManualClock.h"
#include "support/Testing.h"

#include <cmath>

namespace zentrel::sharedobject {
namespace {

using namespace std::chrono_literals;
using namespace support;

class SharedObjectManagerTest : public testing::Test {
protected:
    // The old manager is gone before the new one opens, so the values cannot be handed over by a
    // living instance of the same name.
    void restart()
    {
        store.reset();
        store.emplace("Scores");
    }

    // A missing file reads as empty bytes, so a test can ask before the first flush.
    QByteArray onDisk() const { return QFile::exists(path) ? platform::readFile(path) : QByteArray(); }

    // The clock comes before the store, so it is in place when the store is made and outlives it.
    ManualClock clock;
    const QString path = platform::storageDirectory().filePath("Scores.cbor");
    std::optional<SharedObjectManager> store{"Scores"};
};

// Reading, clearing, waiting and closing must not even create the storage directory.
TEST_F(SharedObjectManagerTest, NeedsANameAndLeavesNoTraceUntilSomethingIsSet)
{
    EXPECT_THAT(failureOf([] { SharedObjectManager(""); }), HasText("requires a name for the shared object"));

    store->getTrackTotal("level");
    store->clearSharedObject();
    clock.advance(1s);
    store.reset();
    EXPECT_FALSE(platform::storageDirectory().exists());
}

TEST_F(SharedObjectManagerTest, KeepsEveryTypeOverARestartThatComesBeforeTheFlush)
{
    const QVariantList list{1.5, "two", true, QVariantList{3}};
    store->setSharedObjectArray("list", list);
    store->setSharedObjectString("text", "Größe");
    store->setSharedObjectNumber("number", 0.1);
    store->setSharedObjectBoolean("flag", true);
    store->track("level", 2, 5, 9);
    // The clock has not moved since the sets, so closing the store has to write them.
    restart();

    EXPECT_EQ(store->getSharedObjectArray("list"), list);
    EXPECT_EQ(store->getSharedObjectString("text", ""), "Größe");
    EXPECT_EQ(store->getSharedObjectNumber("number", 0), 0.1);
    EXPECT_TRUE(store->getSharedObjectBoolean("flag"));
    EXPECT_EQ(store->getTrackCurrent("level"), 2);
    EXPECT_EQ(store->getTrackHighest("level"), 5);
    EXPECT_EQ(store->getTrackTotal("level"), 9);
}

TEST_F(SharedObjectManagerTest, GivesTheDefaultForWhatIsUnsetOrOfAnotherType)
{
    store->setSharedObjectNumber("zero", 0);
    store->setSharedObjectNumber("nan", NAN);
    store->setSharedObjectString("empty", "");
    store->setSharedObjectBoolean("false", false);
    store->setSharedObjectString("digits", "12");
    store->setSharedObjectString("word", "true");
    store->setSharedObjectNumber("one", 1);
    store->setSharedObjectBoolean("true", true);

    // Zero and NaN count as unset, and neither "12" nor true is converted to a number, so each key
    // gives the default 7.
    for (const char *key : {"missing", "zero", "nan", "digits", "true"})
        EXPECT_EQ(store->getSharedObjectNumber(key, 7), 7) << key;
    for (const char *key : {"missing", "empty", "one", "true"})
        EXPECT_EQ(store->getSharedObjectString(key, "default"), "default") << key;
    for (const char *key : {"missing", "false", "word", "one"}) {
        EXPECT_FALSE(store->getSharedObjectBoolean(key)) << key;
        EXPECT_TRUE(store->getSharedObjectArray(key).isEmpty()) << key;
    }

    store->track("level", 0, 0, 0);
    // A tracked value lies under its name with "current" added, so this overwrites it. Reading
    // cuts -2.9 towards zero, to -2.
    store->setSharedObjectNumber("levelcurrent", -2.9);
    EXPECT_EQ(store->getTrackCurrent("level"), -2);
    EXPECT_EQ(store->getTrackHighest("level"), 0);
    // The stored total is 0, which counts as unset, so the default of 1 comes back.
    EXPECT_EQ(store->getTrackTotal("level"), 1);
}

TEST_F(SharedObjectManagerTest, FlushesABurstFiftyMillisecondsAfterItsFirstSet)
{
    store->setSharedObjectString("a", "first");
    clock.advance(10ms);
    // The second set does not push the flush back: the file is still missing at 49 ms and holds
    // both values at 50 ms. A set at 60 ms then starts a new wait that ends at 110 ms.
    store->setSharedObjectString("b", "second");
    clock.advance(39ms);
    EXPECT_EQ(onDisk(), "");
    clock.advance(1ms);
    EXPECT_TRUE(onDisk().contains("first") && onDisk().contains("second"));

    clock.advance(10ms);
    store->setSharedObjectString("c", "third");
    clock.advance(49ms);
    EXPECT_FALSE(onDisk().contains("third"));
    clock.advance(1ms);
    EXPECT_TRUE(onDisk().contains("third"));
}

TEST_F(SharedObjectManagerTest, SharesItsStoreByNameAndClearsItForGood)
{
    SharedObjectManager("Scores").setSharedObjectBoolean("seen", true);
    EXPECT_TRUE(store->getSharedObjectBoolean("seen"));
    EXPECT_FALSE(SharedObjectManager("Other").getSharedObjectBoolean("seen"));

    store->clearSharedObject();
    EXPECT_FALSE(store->getSharedObjectBoolean("seen"));
    // Reopening shows that the clearing reached the file too and that the flag does not come back.
    restart();
    EXPECT_FALSE(store->getSharedObjectBoolean("seen"));
}

TEST_F(SharedObjectManagerTest, LogsAFailedFlushAndKeepsTheOldFile)
{
    store->setSharedObjectString("key", "old");
    clock.advance(50ms);
    QString logged;
    const auto listening = store->logger().addEventListener(
        logging::LogEvent::LOG, [&](const logging::LogEvent &event) { logged = event.message; });

    auto fullDisk = fillDisk();
    store->setSharedObjectString("key", "new");
    clock.advance(50ms);
    // The disk has room again before the restart, so finding "old" also shows that closing does
    // not try the failed write again.
    fullDisk.cancel();

    EXPECT_THAT(logged, HasText("[SharedObjectManager] Cannot write " + path));
    restart();
    EXPECT_EQ(store->getSharedObjectString("key", ""), "old");
}

TEST_F(SharedObjectManagerTest, OpensADamagedFileAsAnEmptyStore)
{
    store->track("level", 2, 5, 9);
    // Flushing here leaves nothing to write on closing, which would otherwise replace the damaged
    // file before it is opened.
    clock.advance(50ms);

    // The whole list is built before the loop starts, so the shortened copy is taken from the
    // intact file.
    for (const QByteArray &damaged : {onDisk().chopped(3), QByteArray(), QByteArray("<html>"),
                                      QByteArray(200'000, '\x81')}) { // lists within lists
        platform::writeFile(path, damaged);
        restart();
        EXPECT_EQ(store->getTrackCurrent("level"), 0);
    }
}

} // namespace
} // namespace zentrel::sharedobject
