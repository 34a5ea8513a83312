/*
 * Changes the stack at once, but leaves what shows to a deferred call of showTopPage. Until then
 * m_shown stays on the page in sight, so a popped page remains visible until its successor takes
 * over.
 */
#include "platform/ui/PageNavigator.h"

#include "platform/Clock.h"
#include "platform/ui/Tween.h"

namespace platform::ui {
namespace {

constexpr qreal SLIDE_DISTANCE = 32;
constexpr qreal FIRST_OPACITY = 0.4;

} // namespace

void PageNavigator::popPage()
{
    if (m_pages.size() > 1)
        keepFirst(m_pages.size() - 1);
}

void PageNavigator::popToFirstPage()
{
    keepFirst(1);
}

void PageNavigator::push(std::unique_ptr<NavigatorPage> page, std::shared_ptr<Object> data)
{
    page->m_data = std::move(data);
    page->setSize(size());
    page->setVisible(false);
    page->listen(*this, RESIZE, [this, &added = *page] { added.setSize(size()); });
    m_pages.push_back(&addChild(std::move(page)));
    scheduleTransition();
}

void PageNavigator::keepFirst(size_t count)
{
    while (m_pages.size() > count) {
        NavigatorPage &page = *m_pages.back();
        m_pages.pop_back();
        // The showing page is left to showTopPage. With A, B and C stacked and C showing, popping
        // to the first page puts B away here and C later.
        if (&page != m_shown)
            putAway(page);
        scheduleTransition();
    }
}

void PageNavigator::scheduleTransition()
{
    m_transition = callLater([this] { showTopPage(); });
    if (m_shown) {
        setTapsIgnored(true);
        m_tapPause = Clock::current().after(DOUBLE_TAP_PAUSE, [this] { setTapsIgnored(false); });
    }
}

void PageNavigator::showTopPage()
{
    // replacePage may empty the stack, but it pushes before this deferred call runs, so there is a
    // top page.
    NavigatorPage &entering = *m_pages.back();
    NavigatorPage *leaving = std::exchange(m_shown, &entering);
    entering.setVisible(true);
    if (!leaving || leaving == &entering)
        return;

    // The new page is there in the very first frame, and then settles into place.
    using enum TweenProperty;
    // A leaving page that is still in the stack was covered by a push, so the new one comes from
    // the right. After a pop or a replacement it comes from the left.
    const bool forwards = std::ranges::count(m_pages, leaving) > 0;
    putAway(*leaving);
    Tween::set(entering, {{X, forwards ? SLIDE_DISTANCE : -SLIDE_DISTANCE}, {Opacity, FIRST_OPACITY}});
    Tween::to(entering, std::chrono::duration<double>(TRANSITION).count(), {{{X, 0}, {Opacity, 1}}});
}

void PageNavigator::putAway(NavigatorPage &page)
{
    page.setVisible(false);
    // Taking a page apart is work that must not hold up the next one.
    if (std::ranges::count(m_pages, &page) == 0)
        page.keep(Clock::current().after(TRANSITION, [&page] { page.deleteLater(); }));
}

} // namespace platform::ui
