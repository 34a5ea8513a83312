/*
 * Shows a window and feeds it mouse, touch, wheel and key events, as a user's input would arrive.
 * Points are in window coordinates, such as centreOf() gives. textsIn() goes the other way and
 * reads back what can be seen.
 */
#include "support/Stage.h"

#include "support/Testing.h"

#include <QStyleHints>
#include <QTest>
#include <QTextDocumentFragment>

namespace support {
namespace {

constexpr int STEPS = 8; // of a drag

QRectF boundsInWindow(const QQuickItem &item)
{
    return item.mapRectToScene(item.boundingRect());
}

void collectTexts(const QQuickItem &item, const QRectF &sight, std::multimap<qreal, QString> &texts)
{
    // A text that is partly within the sight counts. The sight stays the same all the way down,
    // whatever the items between may clip.
    if (item.inherits("QQuickText") && item.isVisible() && sight.intersects(boundsInWindow(item))) {
        const QString text = item.property("text").toString();
        const bool plain = item.property("textFormat").toInt() == Qt::PlainText;
        // Sorted by the top edge; texts at the same height keep the order in which they were met.
        // Unless the format is plain, markup is resolved: "<b>A</b> &amp; B" becomes "A & B".
        texts.emplace(boundsInWindow(item).y(),
                      plain ? text : QTextDocumentFragment::fromHtml(text).toPlainText());
    }
    for (const QQuickItem *child : item.childItems())
        collectTexts(*child, sight, texts);
}

} // namespace

Stage::Stage(QSize size, platform::HostRecord host) : window(std::move(host))
{
    // The layer is declared after the window, so it is destroyed first, while its parent item
    // still exists.
    m_layer->setParentItem(window.contentItem());
    window.resize(size);
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

QPoint Stage::centreOf(const QQuickItem &item)
{
    return boundsInWindow(item).center().toPoint();
}

void Stage::click(QPoint at)
{
    QTest::mouseClick(&window, Qt::LeftButton, {}, at);
}

void Stage::drag(QPoint from, QPoint by)
{
    QTest::mousePress(&window, Qt::LeftButton, {}, from);
    // With by = (0, 80) the moves are 10 pixels apart. Multiplying before dividing makes the last
    // one land exactly on from + by.
    for (int step = 1; step <= STEPS; ++step)
        QTest::mouseMove(&window, from + by * step / STEPS);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, from + by);
}

void Stage::swipe(QPoint from, QPoint by)
{
    // Touches bear the real time, in which one swipe follows the other like the taps of a double tap.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    static QPointingDevice *const screen = QTest::createTouchDevice();
    // The temporary sequence sends its touch event when it is destroyed, at the end of each
    // statement.
    const auto finger = [this] { return QTest::touchEvent(&window, screen); };
    finger().press(0, from);
    for (int step = 1; step <= STEPS; ++step) {
        finger().move(0, from + by * step / STEPS);
        window.grabWindow(); // a finger's moves are delivered with the next frame
    }
    finger().release(0, from + by);
}

void Stage::turnWheel(QPoint at, int notchesUp)
{
    QWheelEvent wheel(at, window.mapToGlobal(at), {}, {0, notchesUp * QWheelEvent::DefaultDeltasPerStep}, {},
                      {}, Qt::NoScrollPhase, false);
    // Also moves QTest's own time on, so mouse events that it sends later stay in order.
    wheel.setTimestamp(QTest::lastMouseTimestamp += 1000);
    QCoreApplication::sendEvent(&window, &wheel);
}

void Stage::type(const QString &text)
{
    // Letters must be in Latin-1, since toLatin1() turns others into 0.
    for (const QChar letter : text) {
        if (letter == '\n')
            QTest::keyClick(&window, Qt::Key_Return);
        else
            QTest::keyClick(&window, letter.toLatin1());
    }
}

void Stage::pressKey(QChar typed, quint32 scanCode, Qt::KeyboardModifiers modifiers)
{
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Built by hand because QTest's key clicks take no scan code. Typing 'a' gives the key
        // 'A', with 'a' as the native key and the text.
        QKeyEvent key(type, typed.toUpper().unicode(), modifiers, scanCode, typed.unicode(), 0, typed);
        QCoreApplication::sendEvent(&window, &key);
    }
}

QStringList Stage::textsIn(const QQuickItem &item)
{
    window.grabWindow(); // finishes every layout that is pending
    std::multimap<qreal, QString> byHeight;
    collectTexts(item, boundsInWindow(item), byHeight);
    QStringList texts;
    for (const auto &[y, text] : byHeight)
        texts += text;
    return texts;
}

} // namespace support
