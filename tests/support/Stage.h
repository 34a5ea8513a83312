// A window with one layer for views, worked with real pointer and key input.
#pragma once

#include "platform/ui/Window.h"

namespace support {

class Stage {
public:
    explicit Stage(QSize size = {1024, 768}, platform::HostRecord host = {});

    template <class Kind>
    Kind &add(int width, int height)
    {
        Kind &view = m_layer->addChild(platform::create<Kind>());
        view.resize(width, height);
        return view;
    }

    static QPoint centreOf(const QQuickItem &item);

    void click(QPoint at);
    void drag(QPoint from, QPoint by);
    // The same with a finger; one that goes nowhere is a tap.
    void swipe(QPoint from, QPoint by);
    void turnWheel(QPoint at, int notchesUp);
    void type(const QString &text);
    // A key as X11 reports it: what it types on the keyboard's layout, and the scan code of its place.
    static constexpr quint32 KEY_1 = 10; // the digit row; KEY_1 + n is the key of digit n + 1
    static constexpr quint32 KEY_2 = KEY_1 + 1;
    static constexpr quint32 KEY_3 = KEY_1 + 2;
    static constexpr quint32 KEYPAD_1 = 87;
    void pressKey(QChar typed, quint32 scanCode, Qt::KeyboardModifiers modifiers = {});

    // The texts that are in sight inside the item, from the top down.
    QStringList textsIn(const QQuickItem &item);

    platform::ui::Window window;

private:
    std::unique_ptr<platform::ui::View> m_layer = platform::create<platform::ui::View>();
};

} // namespace support
