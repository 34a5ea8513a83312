/*
 * A log view of 700 by 500 is put on a test stage and judged by its geometry, its markup, the
 * texts on screen and grabbed pixels. The fixture joins one logger straight to the view, without
 * filters from the manager. Tests log lines, activate the view so that it shows them, and then
 * move the level arrow or scroll as a user would.
 */
#include "zentrel/logging/LoggerTarget.h"

#include "debug/DebugViews.h"
#include "support/DataServer.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "zentrel/logging/LogManager.h"

namespace zentrel::logging {
namespace {

using namespace support;

QRectF boundsOf(const platform::ui::Control &control)
{
    return {control.item().position(), control.item().size()};
}

class LoggerTargetTest : public testing::Test {
protected:
    LoggerTargetTest() { target.addLogger(&logger); }

    QStringList lines() { return stage.textsIn(target.content.item()); }

    // Here x counts from the view's left edge, while the drag needs an offset from the arrow's own
    // centre. With the view at 0 and the arrow centred at 9, a call with 350 drags by 341. The 60
    // pixels upwards show that the arrow follows the pointer sideways only.
    void dragArrowTo(int x)
    {
        const QPoint arrow = Stage::centreOf(target.sliderArrow.item());
        stage.drag(arrow, {int(target.x()) + x - arrow.x(), -60});
    }

    // The stage has to be declared before the target, which is a reference to a view that the
    // stage adds.
    Stage stage;
    LoggerTarget &target = stage.add<debug::CustomLoggerTargetView>(700, 500);
    ILogger &logger = LogManager::getLogger("test::Logger");
};

TEST_F(LoggerTargetTest, LaysItselfOut)
{
    EXPECT_EQ(boundsOf(target.background), QRectF(0, 0, 700, 500));
    EXPECT_EQ(boundsOf(target.fill), QRectF(5, 5, 690, 464));
    EXPECT_EQ(boundsOf(target.content), QRectF(5, 5, 670, 464));

    const QRectF slider = boundsOf(target.sliderBG);
    // The slider is centred in the 26 pixels between 474 and the lower edge at 500, so a height of
    // 10 would put its top at 482.
    EXPECT_EQ(slider, QRectF(7, 474 + (26 - slider.height()) / 2, 686, slider.height()));
    EXPECT_EQ(boundsOf(target.sliderColours), slider.adjusted(2, 2, -2, -2));
    EXPECT_EQ(boundsOf(target.sliderArrow).top(), slider.bottom() - 1);
    EXPECT_EQ(boundsOf(target.sliderLabel).bottom(), slider.top());
}

TEST_F(LoggerTargetTest, ShowsTheLinesKeptWhileHiddenInTheColoursOfTheirLevels)
{
    for (const LogLevel &level : {LogLevel::DEBUG, LogLevel::INFO, LogLevel::WARN, LogLevel::ERROR})
        logger.log(level, "m");
    EXPECT_FALSE(target.isVisible());
    EXPECT_EQ(target.content.htmlText(), "");

    target.activate();
    logger.fatal("m");
    // A level that the view has no colour for gets neither a font tag nor the space after the
    // number, hence "5m".
    logger.log({"OTHER", 1}, "m");
    EXPECT_EQ(target.content.htmlText(), "0<font color=\"#9999FF\"> m</font>\n"
                                         "1<font color=\"#00FF00\"> m</font>\n"
                                         "2<font color=\"#FFFF00\"> m</font>\n"
                                         "3<font color=\"#FF0000\"> ! m</font>\n"
                                         "4<font color=\"#000000\"> X m</font>\n"
                                         "5m");
    EXPECT_EQ(lines(), QStringList({"0 m", "1 m", "2 m", "3 ! m", "4 X m", "5m"}));
}

TEST_F(LoggerTargetTest, BacksOnlyABlackLineWithALightColour)
{
    // The point lies on the first line but far to the right of its short text, so the grabbed
    // pixel shows the ground and not a letter.
    const QPoint endOfFirstLine = target.content.item().mapToScene({600, 5}).toPoint();
    const auto groundOf = [&](const LogLevel &level) {
        // With room for one line, each new line becomes the first and so lies under the sampled
        // point.
        target.maxMessages = 1;
        logger.log(level, "m");
        return stage.window.grabWindow().pixelColor(endOfFirstLine).lightness();
    };
    target.activate();
    EXPECT_GT(groundOf(LogLevel::FATAL), 200);
    EXPECT_LT(groundOf(LogLevel::ERROR), 30);
}

TEST_F(LoggerTargetTest, ShowsOtherMarkupAsTextAndLoadsNothing)
{
    DataServer server;
    const QString picture = "<img src=\"" + server.url() + "a.png\">";
    target.activate();
    logger.info(picture + "<!--");
    // Markup that arrives already escaped is shown as the characters it stands for, so this line
    // reads like the one before it without the comment opener.
    logger.info(picture.toHtmlEscaped());
    logger.info("a   b<br>c");
    EXPECT_EQ(lines(), QStringList({"0 " + picture + "<!--", "1 " + picture, "2 a   b", "c"}));

    // This request is made last and waited for, which gives a request for the picture time to
    // reach the server first. Finding only "later" then means that none was sent.
    const auto later = platform::Loader::start({server.url() + "later"});
    ASSERT_TRUE(waitUntil([&] { return later->httpStatus() != 0; }));
    EXPECT_EQ(server.requests(), QStringList{"later"});
}

TEST_F(LoggerTargetTest, KeepsTheLevelThatTheArrowIsDraggedTo)
{
    target.activate();
    EXPECT_EQ(target.sliderLabel.htmlText(), "<font color=\"#FFFFFF\">ALL</font>");
    logger.debug("earlier");

    const QRectF before = boundsOf(target.sliderArrow);
    dragArrowTo(350);
    logger.info("refused");
    logger.warn("kept");
    EXPECT_EQ(lines(), QStringList({"0 earlier", "1 kept"}));
    EXPECT_EQ(target.sliderLabel.htmlText(), "<font color=\"#FFFF00\">WARN</font>");
    EXPECT_EQ(boundsOf(target.sliderLabel).center().x(), 350);
    EXPECT_EQ(boundsOf(target.sliderArrow).y(), before.y());

    dragArrowTo(900);
    EXPECT_EQ(target.level(), LogLevel::OFF);
    // The centre stops at the inner edges of the slider: 7 + 2 = 9 on the left and 7 + 686 - 2 =
    // 691 on the right.
    EXPECT_EQ(boundsOf(target.sliderArrow).center().x(), 691);
    dragArrowTo(-15);
    EXPECT_EQ(target.level(), LogLevel::ALL);
    EXPECT_EQ(boundsOf(target.sliderArrow).center().x(), 9);
}

TEST_F(LoggerTargetTest, KeepsALevelSetFromCodeUntilTheArrowIsInAnotherSection)
{
    target.activate();
    target.changeLevel(LogLevel::ERROR);
    // The arrow is still in the section where it started, so the drag leaves ERROR in force.
    dragArrowTo(90);
    target.changeLevel({"OTHER", 1});
    EXPECT_EQ(target.level(), LogLevel::ERROR);
    EXPECT_EQ(target.sliderLabel.htmlText(), "");

    // A narrower view has narrower sections, so the arrow now stands in the one for DEBUG and that
    // level takes over.
    target.resize(400, 500);
    EXPECT_EQ(target.level(), LogLevel::DEBUG);
}

TEST_F(LoggerTargetTest, FollowsTheLastLineAndScrollsByBarDragAndWheel)
{
    // Every seventh line has 300 characters and wraps, so the view must find its end among rows of
    // unequal height.
    for (int line = 0; line < 300; ++line)
        logger.info(line % 7 ? "m" : QString("long ").repeated(60));
    target.activate();
    EXPECT_EQ(lines().last(), "299 m");

    const QPoint text = Stage::centreOf(target.content.item());
    const std::function<void()> waysUp[] = {
        [&] {
            stage.drag(target.mapToScene({685, 455}).toPoint(), {0, -200});
        },
        [&] { stage.turnWheel(text, 3); },
        [&] {
            stage.drag(text, {0, 200});
        }};
    for (const auto &scrollUp : waysUp) {
        const QString last = lines().last();
        scrollUp();
        EXPECT_TRUE(waitUntil([&] { return !lines().contains(last); }));
        // A new line has to bring the view back to the end, which also readies it for the next way
        // of scrolling.
        logger.info("new");
        EXPECT_THAT(lines().last(), HasText("new"));
    }
}

} // namespace
} // namespace zentrel::logging
