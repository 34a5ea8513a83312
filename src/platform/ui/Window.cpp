#include "platform/ui/Window.h"

#include "platform/Error.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace platform::ui {
namespace {

Application *topLevelApplication = nullptr;

int keyCodeOf(const QKeyEvent &key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return KeyEvent::ENTER;
    if (key.modifiers() & Qt::KeypadModifier)
        return key.key() | Qt::KeypadModifier;

    // What Shift makes of a digit key differs by layout, so those keys go by their place. X11 and
    // Wayland both number the row from 1 to 0 as 10 to 19.
    constexpr quint32 SCAN_CODE_OF_1 = 10;
    if (const quint32 place = key.nativeScanCode() - SCAN_CODE_OF_1; place < 10)
        return '0' + int(place + 1) % 10;
    return key.key();
}

bool takesDigitsOnly(const QQuickItem *item)
{
    return item && (item->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhDigitsOnly);
}

} // namespace

Window::Window(HostRecord hostRecord) : m_hostRecord(std::move(hostRecord))
{
    setColor(Qt::white);
}

QQuickItem *Window::firstChild() const
{
    return contentItem()->childItems().value(0);
}

bool Window::event(QEvent *event)
{
    if (event->type() == QEvent::KeyPress && announceKey(*static_cast<QKeyEvent *>(event)))
        return true;
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::TouchEnd)
        announceClick(*static_cast<QPointerEvent *>(event));
    return QQuickWindow::event(event);
}

// Gives true when the key must go no further. Some keyboards type their digits with Shift: a digit
// always reaches a text field, and in a field for numbers it is nothing but a digit.
bool Window::announceKey(const QKeyEvent &key)
{
    const bool typesDigit = key.text().size() == 1 && key.text().front().isDigit();
    if (typesDigit && takesDigitsOnly(activeFocusItem()))
        return false;

    const KeyEvent event{Event(KEY_DOWN), keyCodeOf(key), key.modifiers().testFlag(Qt::ShiftModifier)};
    guarded([&] { dispatchEvent(event); });
    return event.used && !typesDigit;
}

void Window::announceClick(const QPointerEvent &pointer)
{
    for (const QEventPoint &point : pointer.points()) {
        const QPointF travel = point.globalPosition() - point.globalPressPosition();
        if (travel.manhattanLength() <= QGuiApplication::styleHints()->startDragDistance())
            guarded([&] { dispatchEvent(PointerEvent{Event(CLICK), point.position()}); });
    }
}

Application::Application(Creation creation, const QString &initialState) : Component(creation, initialState)
{
    topLevelApplication = this;
}

Application::~Application()
{
    topLevelApplication = nullptr;
}

Application &Application::topLevel()
{
    if (!topLevelApplication)
        throw Error("No application exists");
    return *topLevelApplication;
}

void Application::runIn(Window &window)
{
    window.contentItem()->setSize(window.size());
    setParentItem(window.contentItem());
    fillParent(*this);
    dispatchEvent(INITIALIZE);
    dispatchEvent(APPLICATION_COMPLETE);
}

} // namespace platform::ui
