/*
 * Checks that the three debug views can be moved by their titles, with the mouse and with a
 * finger, in a window the size of a phone's. The fixture activates the views on one stage, and
 * each test compares a view's position with the one read before the gesture.
 */
#include "debug/DebugViews.h"

#include "support/Stage.h"
#include "support/Testing.h"

#include <QTest>

namespace debug {
namespace {

using namespace support;

class DebugViewsTest : public testing::Test {
protected:
    DebugViewsTest()
    {
        log.activate();
        console.activate();
        files.activate();
    }

    // The title lies above the view's own area, hence the negative y; mapping it to the scene
    // gives the point to press wherever the view stands.
    static QPoint titleOf(const QQuickItem &view) { return view.mapToScene({30, -14}).toPoint(); }

    Stage stage{{360, 640}};
    CustomLoggerTargetView &log = stage.add<CustomLoggerTargetView>(700, 500);
    CustomCommandLineView &console = stage.add<CustomCommandLineView>(700, 30);
    CustomFileDataScreenView &files = stage.add<CustomFileDataScreenView>(700, 500);
};

TEST_F(DebugViewsTest, EachIsRaisedAndDraggedByItsTitleOnAPhone)
{
    for (QQuickItem *view : std::initializer_list<QQuickItem *>{&console, &files, &log}) {
        const QPointF start = view->position();
        ASSERT_TRUE(QRect({}, stage.window.size()).contains(titleOf(*view)));
        stage.drag(titleOf(*view), {-16, 320});
        QTest::mouseMove(&stage.window, {5, 5});
        EXPECT_EQ(view->position(), start + QPointF(-16, 320));
        // Qt paints later siblings over earlier ones of the same z, so the last child is the view
        // on top.
        EXPECT_EQ(view->parentItem()->childItems().last(), view);
        view->setPosition(start);
    }
}

TEST_F(DebugViewsTest, FollowsAFingerUntilItIsHidden)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto finger = [&] { return QTest::touchEvent(&stage.window, screen.get()); };
    const QPointF start = log.position();
    const QPoint title = titleOf(log);

    finger().press(0, title);
    finger().move(0, title + QPoint(40, 50));
    EXPECT_TRUE(waitUntil([&] { return log.position() == start + QPointF(40, 50); }));
    // The finger is still down here, and its move back to the title must not take the hidden view
    // along.
    log.deactivate();
    finger().move(0, title);
    finger().release(0, title);
    EXPECT_EQ(log.position(), start + QPointF(40, 50));
}

} // namespace
} // namespace debug
