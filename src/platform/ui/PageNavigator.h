// A stack of pages of which the top one shows.
#pragma once

#include "platform/ui/View.h"

#include <QPointer>

#include <chrono>

namespace platform::ui {

// A page is transparent, has no action bar, and keeps the data object that it was pushed with.
class NavigatorPage : public Component {
public:
    using Component::Component;

    Object *data() const { return m_data.get(); }

private:
    friend class PageNavigator;

    std::shared_ptr<Object> m_data;
};

// Requests change the stack at once. What shows follows when the current event has been handled,
// with one transition however many requests were made. Pages that have left are destroyed after it.
class PageNavigator : public Component {
public:
    static constexpr std::chrono::milliseconds TRANSITION{200};
    // How long taps are ignored after a request, so that the second tap of a quick double tap does
    // not land on the next page.
    static constexpr std::chrono::milliseconds DOUBLE_TAP_PAUSE{350};

    using Component::Component;

    template <class Page>
    void pushPage(const std::shared_ptr<Object> &data = {})
    {
        push(create<Page>(), data);
    }

    template <class Page>
    void replacePage(const std::shared_ptr<Object> &data = {})
    {
        keepFirst(m_pages.empty() ? 0 : m_pages.size() - 1);
        pushPage<Page>(data);
    }

    // Neither takes the first page away.
    void popPage();
    void popToFirstPage();

    const std::vector<NavigatorPage *> &pages() const { return m_pages; }

private:
    void push(std::unique_ptr<NavigatorPage> page, std::shared_ptr<Object> data);
    void keepFirst(size_t count);
    void scheduleTransition();
    void showTopPage();
    void putAway(NavigatorPage &page);

    std::vector<NavigatorPage *> m_pages;
    QPointer<NavigatorPage> m_shown;
    Subscription m_transition;
    Subscription m_tapPause;
};

} // namespace platform::ui
