/*
 * These tests pin down which loggers a target hears, which lines it numbers, keeps and publishes,
 * and how the manager makes parts from class names. Most of them let registerNewTarget put a fresh
 * Target in place, log through a logger and then compare the target's messages or its last
 * published text. The manager is reached through static calls, so the fixture holds the
 * registration and cancels it before each replacement.
 */
#include "zentrel/logging/LogManager.h"

#include "platform/ClassRegistry.h"
#include "support/Testing.h"
#include "zentrel/logging/LoggerTargetBase.h"
#include "zentrel/model/Model.h"

namespace zentrel::logging {
namespace {

using namespace support;
using testing::ElementsAre;

struct Target : LoggerTargetBase {
    using LoggerTargetBase::LoggerTargetBase;
    using LoggerTargetBase::messages;

    void publish(const QString &text) override { shown = text; }

    QString shown;
};

struct ShortOnly : platform::Object, IMessageFilter {
    bool isLoggable(const LogEvent &event) const override { return event.message.size() < 6; }
};

// Two kinds of object that log, each under the name of its own class.
struct Shop : model::Model {
    using Model::Model;
};
struct Till : model::Model {
    using Model::Model;
};

class LogManagerTest : public testing::Test {
protected:
    void registerNewTarget(const QStringList &filters = {"*"})
    {
        // The manager was given a raw pointer, so the old registration has to end before the next
        // assignment destroys the old target.
        registration.cancel();
        target = platform::create<Target>();
        target->setLoggerFilters(filters);
        registration = LogManager::addTarget(target.get());
    }

    ILogger &logger = LogManager::getLogger("a.b::C");
    std::unique_ptr<Target> target;
    platform::Subscription registration;
};

TEST_F(LogManagerTest, JoinsATargetToTheLoggersThatItsFiltersMatch)
{
    // Only the part before ".*" is compared, so "a.b.*" also takes in "a.bc::Z". An empty filter
    // hears "x::Y" just as "*" does, while a logger with an empty name is not heard even by "*".
    const std::tuple<QStringList, QString, bool> cases[] = {
        {{"*"}, "x::Y", true},       {{""}, "x::Y", true},         {{"q*"}, "x::Y", true},
        {{"a.b.*"}, "a.b::X", true}, {{"a.b.*"}, "a.bc::Z", true}, {{"a.b.*"}, "a.c::X", false},
        {{"a.b"}, "A.b::X", false},  {{"a.b"}, "a.", false},       {{"x", "a.b"}, "a.b::C", true},
        {{"*"}, "", false},          {{}, "x::Y", false}};
    for (const auto &[filters, name, heard] : cases) {
        registerNewTarget(filters);
        LogManager::getLogger(name).info("text");
        EXPECT_EQ(target->messageCount(), int(heard)) << qPrintable(filters.join(',') + " " + name);
    }
}

// A refused line uses up no number: of the eight logged, only "a" and "b" pass, as 0 and 1.
TEST_F(LogManagerTest, NumbersOnlyTheLinesThatPass)
{
    logger.fatal("early");
    registerNewTarget();
    target->setLevel(LogLevel::WARN);
    target->setMessageFilter(std::make_shared<ShortOnly>());

    logger.info("low");
    logger.warn("a");
    logger.error("too long");
    LogManager::instance().disableLogging();
    logger.fatal("off");
    LogManager::instance().enableLogging();
    logger.fatal("b");
    target->removeLogger(&logger);
    logger.fatal("gone");
    EXPECT_THAT(target->messages(), ElementsAre("0a", "1b"));
}

// Widening the filters does not reach the logger that the Shop already holds, but the Till made
// afterwards is heard.
TEST_F(LogManagerTest, AnObjectKeepsTheLoggerThatItTookWhenItWasMade)
{
    registerNewTarget({"nobody"});
    const auto early = platform::create<Shop>();
    target->setLoggerFilters({"*"});
    early->logger().info("early");
    const auto late = platform::create<Till>();
    late->logger().info("late");

    target->removeLogger(&late->logger());
    late->logger().info("removed");
    late->logger().info("still removed");
    EXPECT_THAT(target->messages(), ElementsAre("0late"));
}

TEST_F(LogManagerTest, KeepsTheLastThousandLinesAndPublishesThemOnlyWhileShown)
{
    registerNewTarget();
    target->deactivate();
    for (int line = 0; line <= 1000; ++line)
        logger.debug(".");
    EXPECT_EQ(target->shown, "");

    target->activate();
    EXPECT_EQ(target->shown.left(6), "1.\n2.\n");
    // Lowering the limit does not cut the list to five: one line leaves for the one added, so 2 to
    // 1001 remain.
    target->maxMessages = 5;
    logger.debug("!");
    EXPECT_EQ(target->shown.split('\n').size(), 1000);
    EXPECT_EQ(target->shown.right(11), "1000.\n1001!");
}

TEST_F(LogManagerTest, MakesPartsByClassNameOrSaysWhyNot)
{
    platform::ClassRegistry::add<ShortOnly>();
    const QString filter = "zentrel.logging::ShortOnly";
    EXPECT_NE(LogManager::createFilterByName(filter), nullptr);
    EXPECT_EQ(failureOf([&] { LogManager::createFormatterByName(filter); }),
              "'" + filter + "' is not a valid Formatter");
    EXPECT_THROW(LogManager::createTargetByName(filter), InvalidTargetError);
    EXPECT_THROW(LogManager::createTargetByName("a::None"), ClassNotFoundError);
    EXPECT_THROW(LogManager::createFilterByName(""), IllegalArgumentError);
    EXPECT_EQ(&LogManager::instance().getDefaultTarget(), &LogManager::instance().getDefaultTarget());
}

} // namespace
} // namespace zentrel::logging
