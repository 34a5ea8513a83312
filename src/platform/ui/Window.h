// The app's one window, and the application container that fills it.
#pragma once

#include "platform/Device.h"
#include "platform/ui/View.h"

#include <QQuickWindow>

namespace platform::ui {

struct KeyEvent : Event {
    static constexpr int ENTER = 13;

    // The digits of the main row have the codes of '0' to '9' whatever the keyboard's layout prints
    // on them; both Enter keys have ENTER; any other key has its Qt::Key.
    int keyCode;
    bool shiftKey;
    // Set by a listener that used the key as a command, so that it is not typed into a text field too.
    mutable bool used = false;
};

struct PointerEvent : Event {
    QPointF position; // in the window
};

class Window : public QQuickWindow, public EventDispatcher {
public:
    // Both are sent wherever the focus or the pointer is.
    static constexpr EventType<KeyEvent> KEY_DOWN{u"keyDown"};
    static constexpr EventType<PointerEvent> CLICK{u"click"};

    explicit Window(HostRecord hostRecord = {});

    const HostRecord &hostRecord() const { return m_hostRecord; }
    // The bottom-most child; null in an empty window.
    QQuickItem *firstChild() const;
    // From here on one layout unit is one device-independent pixel.
    void disableScaling() { contentItem()->setScale(1); }

protected:
    bool event(QEvent *event) override;

private:
    bool announceKey(const QKeyEvent &key);
    void announceClick(const QPointerEvent &pointer);

    HostRecord m_hostRecord;
};

class Application : public Component {
public:
    static constexpr EventType<Event> INITIALIZE{u"initialize"};
    static constexpr EventType<Event> APPLICATION_COMPLETE{u"applicationComplete"};

    explicit Application(Creation creation, const QString &initialState = {});
    ~Application() override;

    // Fails when no application exists.
    static Application &topLevel();

    // Fills the window, then sends INITIALIZE and APPLICATION_COMPLETE. Their failures reach the caller.
    void runIn(Window &window);
};

} // namespace platform::ui
