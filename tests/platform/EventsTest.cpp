/*
 * Tests event delivery: who hears an event, in which order, and how long a listener lasts.
 * Listeners append marks to one string, so its final text shows both which of them ran and when; a
 * "-" marks a listener that must not run. The later tests change the listeners, destroy the source
 * or throw in the middle of a delivery.
 */
#include "platform/Events.h"

#include "platform/Error.h"
#include "support/Testing.h"

namespace platform {
namespace {

struct WordEvent : Event {
    QString word;
};

constexpr EventType<Event> PING{u"ping"};
constexpr EventType<Event> PONG{u"pong"};
// It shares its name with PING and differs only in the event class, so a match by name alone would
// mix up their listeners.
constexpr EventType<WordEvent> PING_WITH_WORD{u"ping"};

class EventsTest : public testing::Test, protected Subscriber {
protected:
    std::function<void()> note(const char *mark)
    {
        return [this, mark] { heard += mark; };
    }

    // Held by pointer so that a listener can destroy it during a delivery.
    std::unique_ptr<EventDispatcher> source = std::make_unique<EventDispatcher>();
    QString heard;
};

TEST_F(EventsTest, CallsTheListenersOfThatNameAndClassInOrder)
{
    listen(*source, PING, note("a"));
    listen(*source, PONG, note("-"));
    listen(*source, PING_WITH_WORD, [this](const WordEvent &event) { heard += event.word; });
    listen(*source, PING, note("b"));

    source->dispatchEvent(PING);
    source->dispatchEvent(WordEvent{Event(PING_WITH_WORD), "word"});
    EXPECT_EQ(heard, "abword");
}

TEST_F(EventsTest, EndsAListenerWithItsHandleUnlessItIsDetached)
{
    // The returned handle is destroyed at the end of this statement, which ends the listener at
    // once.
    std::ignore = source->addEventListener(PING, note("dropped"));
    Subscription handle = source->addEventListener(PONG, note("replaced"));
    // Assigning a new handle ends the listener that the old one stood for, so PONG has none left.
    handle = source->addEventListener(PING, note("a"));
    source->addEventListener(PING, note("b")).detach();

    source->dispatchEvent(PING);
    EXPECT_EQ(heard, "ab");
    EXPECT_FALSE(source->hasEventListener(PONG));
}

TEST_F(EventsTest, LetsListenersComeAndGoDuringADelivery)
{
    Subscription leaver;
    // In the first delivery this listener removes itself and the leaver, whose turn has not come
    // yet, and adds "c", which has to wait for the next event. The first round thus gives "ab" and
    // the second "bc".
    Subscription once = source->addEventListener(PING, [&] {
        once.cancel();
        leaver.cancel();
        listen(*source, PING, note("c"));
        heard += "a";
    });
    leaver = source->addEventListener(PING, note("-"));
    listen(*source, PING, note("b"));

    source->dispatchEvent(PING);
    EXPECT_EQ(heard, "ab");
    source->dispatchEvent(PING);
    EXPECT_EQ(heard, "abbc");
}

TEST_F(EventsTest, EndsTheDeliveryWhenAListenerDestroysTheSource)
{
    listen(*source, PING, [this] {
        // The listener still uses its capture after this line, so its closure must outlive the
        // source that called it.
        source.reset();
        heard += "a";
    });
    listen(*source, PING, note("-"));

    source->dispatchEvent(PING);
    EXPECT_EQ(heard, "a");
}

TEST_F(EventsTest, CarriesAFailureBackToTheSender)
{
    Subscription failing = source->addEventListener(PING, [] { throw Error("refused"); });
    listen(*source, PING, note("a"));
    // The exception also ends the delivery: "a" is heard once in the whole test, from the second
    // dispatch.
    EXPECT_EQ(support::failureOf([this] { source->dispatchEvent(PING); }), "refused");

    failing.cancel();
    source->dispatchEvent(PING);
    EXPECT_EQ(heard, "a");
}

} // namespace
} // namespace platform
