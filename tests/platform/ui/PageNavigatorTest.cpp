/*
 * Tests a stack of pages that slide in and out. Requests change the stack at once, while the pages
 * move as the hand-driven clock advances. After most scenarios expectAtRestOn lets the transition
 * finish and checks the whole state, including that pages which left are gone. Page pointers are
 * guarded, so a test can see when a page has been deleted.
 */
#include "platform/ui/PageNavigator.h"

#include "support/ManualClock.h"
#include "support/Testing.h"

namespace platform::ui {
namespace {

using namespace std::chrono_literals;
using namespace support;
using testing::ElementsAre;

class PageNavigatorTest : public testing::Test {
protected:
    // The data is moved on to the navigator, so this helper adds no owner that would upset the use
    // counts in the tests.
    QPointer<NavigatorPage> push(std::shared_ptr<Object> data = {})
    {
        navigator->pushPage<NavigatorPage>(std::move(data));
        return navigator->pages().back();
    }

    // Advances the clock by a full transition, so the page should stand still afterwards. The
    // navigator's children must match its pages in order, which shows that no leaving page
    // lingers, and only the given page may be visible.
    void expectAtRestOn(const NavigatorPage *page)
    {
        clock.advance(PageNavigator::TRANSITION);
        ASSERT_EQ(navigator->pages().back(), page);
        EXPECT_EQ(page->x(), 0);
        EXPECT_EQ(page->opacity(), 1);
        EXPECT_THAT(navigator->childItems(), testing::ElementsAreArray(navigator->pages()));
        for (const NavigatorPage *each : navigator->pages())
            EXPECT_EQ(each->isVisible(), each == page);
    }

    // Built before the navigator and destroyed after it, so it is there for the navigator's whole
    // life.
    ManualClock clock;
    std::unique_ptr<PageNavigator> navigator = create<PageNavigator>();
};

TEST_F(PageNavigatorTest, SlidesPagesInAndDropsThoseThatLeaveWithTheirData)
{
    const auto first = push();
    expectAtRestOn(first);

    const auto data = std::make_shared<Object>();
    const auto second = push(data);
    EXPECT_EQ(second->data(), data.get());
    clock.advance(50ms);
    EXPECT_TRUE(second->isVisible());
    EXPECT_GT(second->x(), 0);
    expectAtRestOn(second);

    navigator->popPage();
    EXPECT_EQ(data.use_count(), 2); // the page may be the very one that asked
    clock.advance(50ms);
    // The page underneath comes back from the left, opposite to the side from which a new page
    // enters.
    EXPECT_LT(first->x(), 0);
    expectAtRestOn(first);
    EXPECT_EQ(data.use_count(), 1);
}

TEST_F(PageNavigatorTest, ReplacesTheTopPageAndNeverPopsTheFirst)
{
    // With no page pushed yet, both pops must do nothing, and replacing simply puts in the first
    // page.
    navigator->popPage();
    navigator->popToFirstPage();
    navigator->replacePage<NavigatorPage>();
    const QPointer first = navigator->pages().back();
    expectAtRestOn(first);

    navigator->replacePage<NavigatorPage>();
    NavigatorPage *replacement = navigator->pages().back();
    // Only one page is left in the stack, so this pop must be ignored.
    navigator->popPage();
    expectAtRestOn(replacement);
    EXPECT_THAT(navigator->pages(), ElementsAre(replacement));
    EXPECT_TRUE(first.isNull());
}

TEST_F(PageNavigatorTest, ComesToRestHoweverFastTheRequestsFollow)
{
    const auto first = push();
    // Without a pause the requests come in one burst; the others let time pass between them.
    // Counting pages, the stack goes 2, 1, 2, 3, 3, 1, so it ends on the first page each time.
    for (const auto pause : {0ms, 30ms, 120ms}) {
        const std::function<void()> requests[] = {[&] { push(); },
                                                  [&] { navigator->popPage(); },
                                                  [&] { push(); },
                                                  [&] { push(); },
                                                  [&] { navigator->replacePage<NavigatorPage>(); },
                                                  [&] { navigator->popToFirstPage(); }};
        for (const auto &request : requests) {
            request();
            if (pause > 0ms)
                clock.advance(pause);
        }
        expectAtRestOn(first);
    }
}

TEST_F(PageNavigatorTest, KeepsEveryPageAsLargeAsItself)
{
    navigator->setSize({300, 200});
    const auto covered = push();
    EXPECT_EQ(covered->size(), QSizeF(300, 200));
    push();
    // The first page is covered by now and must follow the new size all the same.
    navigator->setSize({200, 300});
    EXPECT_EQ(covered->size(), QSizeF(200, 300));
}

TEST_F(PageNavigatorTest, IgnoresTapsForAMomentAfterAChangeOfPage)
{
    const auto first = push();
    settle();
    EXPECT_FALSE(View::tapsIgnoredAt(*first));

    const auto second = push();
    // One millisecond before the pause ends taps are still ignored, and at its end they count
    // again.
    clock.advance(PageNavigator::DOUBLE_TAP_PAUSE - 1ms);
    EXPECT_TRUE(View::tapsIgnoredAt(*second));
    clock.advance(1ms);
    EXPECT_FALSE(View::tapsIgnoredAt(*second));
}

} // namespace
} // namespace platform::ui
