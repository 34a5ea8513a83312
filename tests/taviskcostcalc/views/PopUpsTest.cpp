/*
 * Checks how pop-ups appear, look, take their place and go away. The tests open them from the
 * settings and product pages, reach the current one through shown() and measure it in window
 * coordinates through bounds(). Time is moved by the test clock, which lets the first test look
 * into the middle of a fade.
 */
#include "support/PageDriver.h"

#include <QPointer>

namespace taviskcostcalc::views {
namespace {

using namespace support;

class PopUpsTest : public testing::Test, protected PageDriver {
protected:
    // The expected positions and sizes below are worked out from this window.
    void SetUp() override { start({400, 800}); }

    // Casting to a reference throws if the item is no pop-up, so a test cannot go on with the
    // wrong one.
    platform::ui::PopUp &shown() const { return dynamic_cast<platform::ui::PopUp &>(control(popUp())); }
    QRectF bounds() const { return shown().mapRectToScene(shown().boundingRect()); }
};

TEST_F(PopUpsTest, FadesInKeepsTapsFromThePageAndIsGoneAfterFadingOut)
{
    // A plain tap() would not leave the fade to be seen, so this one goes on at once.
    tapAndGoOn("locationSelect");
    // Becomes null when the object is destroyed, which shows below that the pop-up is deleted and
    // not just hidden.
    const QPointer opened = &shown();
    const QQuickItem &chrome = control("chrome");
    const auto isFading = [&] { return chrome.isVisible() && chrome.opacity() > 0 && chrome.opacity() < 1; };
    clock.advance(0ms);
    clock.advance(70ms);
    EXPECT_TRUE(isFading());
    rest();
    EXPECT_EQ(chrome.opacity(), 1);

    const QRectF update = control("updateButton").mapRectToScene(control("updateButton").boundingRect());
    // Lies on the update button but outside the pop-up. The same click does nothing while the
    // pop-up is open and leads to the update page afterwards, so it was the pop-up that held it
    // back.
    const QPoint besideThePopUp(int(update.center().x()), int(update.top()) + 4);
    ASSERT_FALSE(bounds().contains(besideThePopUp));
    stage->click(besideThePopUp);
    rest();
    EXPECT_EQ(page(), "SettingsPageView");

    tapAndGoOn("doneButton");
    clock.advance(70ms);
    EXPECT_TRUE(isFading());
    rest();
    EXPECT_TRUE(opened.isNull());
    stage->click(besideThePopUp);
    rest();
    EXPECT_EQ(page(), "UpdateManagerView");
}

TEST_F(PopUpsTest, DrawsABackgroundOnlyInAGivenColourAndPalesWhenDisabled)
{
    tap("locationSelect");
    const QQuickItem &background = control("chrome/background");
    EXPECT_FALSE(background.isVisible());

    // The colour is what brings the background into view; its opacity comes from backgroundAlpha.
    shown().setStyle("backgroundColor", QColor(Qt::red));
    shown().setStyle("backgroundAlpha", 0.25);
    EXPECT_TRUE(background.isVisible());
    EXPECT_EQ(background.property("color").value<QColor>(), Qt::red);
    EXPECT_EQ(background.opacity(), 0.25);

    EXPECT_EQ(shown().layout().opacity(), 1);
    shown().setEnabled(false);
    EXPECT_EQ(shown().layout().opacity(), 0.5);
}

TEST_F(PopUpsTest, GivesTheLocationsNineTenthsOfEveryWindow)
{
    tap("locationSelect");
    // Nine tenths of 400 by 800 are 360 by 720, which leaves margins of 20 and 40.
    EXPECT_EQ(bounds(), QRectF(20, 40, 360, 720));
    resize({800, 400});
    EXPECT_EQ(bounds(), QRectF(40, 20, 720, 360));
    resize({900, 400});
    EXPECT_EQ(bounds(), QRectF(45, 20, 810, 360));
}

TEST_F(PopUpsTest, RaisesTheVolumeFieldUntilTheDeviceIsTurned)
{
    tap({"launchBt", "productsContainer/0", "selectBtn", "openInputBtn"});
    // Drawing a frame completes the pending layout, so the position is read only after it.
    stage->window.grabWindow();
    // In the upright window the centre is 100 above the middle, which is at 400. Once turned, it
    // is the exact middle. The tolerance of 1 leaves room for rounding.
    EXPECT_LE((bounds().center() - QPointF(200, 300)).manhattanLength(), 1);
    resize({800, 400});
    stage->window.grabWindow();
    EXPECT_LE((bounds().center() - QPointF(400, 200)).manhattanLength(), 1);
}

} // namespace
} // namespace taviskcostcalc::views
