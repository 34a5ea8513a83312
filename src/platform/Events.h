// Typed, synchronous events. Unlike Qt's signals they let exceptions travel back to the sender.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace platform {

// The name of a kind of event, tied to the class of the events that are sent under it.
template <class EventClass>
struct EventType {
    QStringView name;
};

// An event with fields is a plain struct on this base: LoadErrorEvent{Event(IO_ERROR), url, text}.
class Event {
public:
    template <class EventClass>
    explicit Event(EventType<EventClass> type) : m_type(type.name.toString())
                                               , m_class(&typeid(EventClass))
    {}

    const QString &type() const { return m_type; }

protected:
    // The text form that events share: [ClassName type="..." field=value ...]
    QString describe(const QString &className, const std::vector<std::pair<QString, QString>> &fields) const;

private:
    friend class EventDispatcher;

    QString m_type;
    const std::type_info *m_class;
};

// Keeps a listener, a timer or a deferred call alive: it ends when this handle dies or is replaced.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : m_cancel(std::move(cancel)) {}
    Subscription(Subscription &&other) noexcept : m_cancel(std::exchange(other.m_cancel, {})) {}
    Subscription &operator=(Subscription &&other) noexcept;
    ~Subscription() { cancel(); }

    void cancel();
    // Gives up the handle: the listener then stays for as long as its source does.
    void detach() { m_cancel = {}; }
    explicit operator bool() const { return bool(m_cancel); }

private:
    std::function<void()> m_cancel;
};

// Calls listeners in the order in which they subscribed. One that subscribes during a delivery hears
// the next event; one that leaves during a delivery is not called any more.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher &) = delete;
    EventDispatcher &operator=(const EventDispatcher &) = delete;
    virtual ~EventDispatcher();

    // The listener takes the event, or nothing.
    template <class EventClass, class Listener>
    Subscription addEventListener(EventType<EventClass> type, Listener listener)
    {
        return subscribe(Event(type), [listener = std::move(listener)](const Event &event) {
            if constexpr (std::is_invocable_v<Listener, const EventClass &>)
                listener(static_cast<const EventClass &>(event));
            else
                listener();
        });
    }

    template <class EventClass>
    bool hasEventListener(EventType<EventClass> type) const
    {
        return !entriesFor(Event(type)).empty();
    }

    void dispatchEvent(const Event &event) const;
    void dispatchEvent(EventType<Event> type) const { dispatchEvent(Event(type)); }

private:
    struct Entry;
    using Entries = std::vector<std::shared_ptr<Entry>>;

    Subscription subscribe(Event kind, std::function<void(const Event &)> listener);
    Entries entriesFor(const Event &kind) const;

    std::shared_ptr<Entries> m_entries; // made by the first listener: most records never get one
};

// A base for objects that listen to others for as long as they live themselves.
class Subscriber {
protected:
    template <class EventClass, class Listener>
    void listen(EventDispatcher &source, EventType<EventClass> type, Listener listener)
    {
        keep(source.addEventListener(type, std::move(listener)));
    }

    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

private:
    std::vector<Subscription> m_subscriptions;
};

} // namespace platform
