// The display tree: plain views, and the components that have a life cycle and layout states.
#pragma once

#include "platform/Events.h"
#include "platform/Object.h"

#include <QQuickItem>

namespace platform::ui {

class Window;

// Keeps the item as large as its parent.
void fillParent(QQuickItem &item);

// A display container. A QML file of the class's name beside it is its layout; the layout is in place
// before the constructors of subclasses run, and gives the view its natural size.
class View : public QQuickItem, public Object, public EventDispatcher, protected Subscriber {
public:
    static constexpr EventType<Event> ADDED_TO_WINDOW{u"addedToWindow"};
    static constexpr EventType<Event> RESIZE{u"resize"};

    explicit View(Creation creation) : View(creation, {}, {}) {}

    // Shows the child on top of the others. Whoever owned it still does.
    void addChild(QQuickItem &child);
    void removeChild(QQuickItem &child);
    // The same, and this view owns the child from now on.
    template <class Child>
    Child &addChild(std::unique_ptr<Child> child)
    {
        child->setParent(this);
        addChild(*child);
        return *child.release();
    }
    void raiseToTop();
    // Raises the child that is, or holds, this view.
    void raiseChild(View &inside);

    // Null while the view is not on the window.
    Window *stage() const;
    // Fails when the view has none.
    QQuickItem &layout() const;

    // While set, no button inside this view reports a tap. It looks the same as before.
    void setTapsIgnored(bool ignored) { m_tapsIgnored = ignored; }
    static bool tapsIgnoredAt(const QQuickItem &item);

protected:
    View(Creation creation, const QVariantMap &layoutProperties, QSizeF initialSize);

    // Makes the view as large as its parent from the moment it is on the window.
    void fillWhenShown();
    void setLayoutProperty(const QString &name, const QVariant &value);

    void itemChange(ItemChange change, const ItemChangeData &data) override;
    void geometryChange(const QRectF &geometry, const QRectF &before) override;

private:
    std::unique_ptr<QQuickItem> m_layout; // goes first, while the view is still whole
    bool m_tapsIgnored = false;
};

class Component : public View {
public:
    // Sent once: after the component has first come onto the window, and before it is drawn there.
    static constexpr EventType<Event> CREATION_COMPLETE{u"creationComplete"};
    // Sent when the state gets another name.
    static constexpr EventType<Event> STATE_CHANGE{u"currentStateChange"};

    // A component that knows its state and size from the start is laid out only once.
    explicit Component(Creation creation, const QString &initialState = {}, QSizeF initialSize = {});

    const QString &currentState() const { return m_currentState; }
    void setCurrentState(const QString &state);
    // Takes the other's state, now and at each change.
    void followState(Component &leader);

    // A style reaches the layout as its property of the same name.
    QVariant getStyle(const QString &name) const { return m_styles.value(name); }
    void setStyle(const QString &name, const QVariant &value);

private:
    QString m_currentState;
    QVariantMap m_styles;
    Subscription m_untilCreated;
};

} // namespace platform::ui
