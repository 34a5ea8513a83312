/*
 * Keeps listeners as shared entries and delivers an event by calling the matching ones from a
 * copied list. The dispatcher owns the list, a handle refers to it weakly, and the subscribed flag
 * tells a running delivery which copied entries have ended.
 */
#include "platform/Events.h"

namespace platform {

QString Event::describe(const QString &className,
                        const std::vector<std::pair<QString, QString>> &fields) const
{
    QString text = "[" + className + " type=\"" + m_type + "\"";
    for (const auto &[name, value] : fields)
        text += " " + name + "=" + value;
    return text + "]";
}

Subscription &Subscription::operator=(Subscription &&other) noexcept
{
    // The new function is in place before the old one runs, when the temporary dies. Moving a
    // handle onto itself keeps its subscription.
    const Subscription replaced(std::exchange(m_cancel, std::exchange(other.m_cancel, {})));
    return *this;
}

void Subscription::cancel()
{
    // Emptied before the call, so a second or nested cancel() finds nothing to run.
    if (const auto end = std::exchange(m_cancel, {}))
        end();
}

struct EventDispatcher::Entry {
    Event kind;
    std::function<void(const Event &)> listener;
    bool subscribed = true;
};

EventDispatcher::~EventDispatcher()
{
    if (!m_entries)
        return;
    // A delivery in progress still holds these entries in its copy; the flag stops it from calling
    // them.
    for (const auto &entry : *m_entries)
        entry->subscribed = false;
}

Subscription EventDispatcher::subscribe(Event kind, std::function<void(const Event &)> listener)
{
    if (!m_entries)
        m_entries = std::make_shared<Entries>();
    m_entries->push_back(std::make_shared<Entry>(Entry{std::move(kind), std::move(listener)}));

    return Subscription(
        [weakEntries = std::weak_ptr(m_entries), weakEntry = std::weak_ptr(m_entries->back())] {
            const auto entries = weakEntries.lock();
            const auto entry = weakEntry.lock();
            if (!entries || !entry)
                return;
            entry->subscribed = false;
            std::erase(*entries, entry);
        });
}

EventDispatcher::Entries EventDispatcher::entriesFor(const Event &kind) const
{
    Entries found;
    if (m_entries) {
        std::copy_if(m_entries->begin(), m_entries->end(), std::back_inserter(found), [&](const auto &entry) {
            // The class must match as well as the name, because the listener's wrapper casts the
            // event to that class unchecked.
            return entry->kind.m_type == kind.m_type && *entry->kind.m_class == *kind.m_class;
        });
    }
    return found;
}

void EventDispatcher::dispatchEvent(const Event &event) const
{
    // A listener may destroy this dispatcher, so the loop touches nothing but its own copy.
    for (const auto &entry : entriesFor(event)) {
        if (entry->subscribed)
            entry->listener(event);
    }
}

} // namespace platform
