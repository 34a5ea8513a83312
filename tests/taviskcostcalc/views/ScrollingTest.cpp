/*
 * Runs one scenario against three scrolling lists, each reached by its own road of taps from the
 * start page. The fixture stores a location, starts the app, follows the road and remembers the
 * centre of the list, where the gestures then begin. distanceOf measures a gesture and puts the
 * list back to 0, so that no gesture builds on the one before, and hasChosen tells from the page
 * whether a tap got through to an entry.
 */
#include "support/PageDriver.h"

namespace taviskcostcalc::views {
namespace {

using namespace support;

struct ScrollingList {
    const char *name;
    QStringList road;
    QString scroller;
    // One component is zero, and the other picks the axis that distanceOf reads. A negative pull
    // goes up or left, which makes the content position grow.
    QPoint pull;
};

class ScrollingTest : public testing::TestWithParam<ScrollingList>, protected PageDriver {
protected:
    void SetUp() override
    {
        store({{"UserData.xml", settingsWith(R"(location="AR")")}}); // the first of its list
        start();
        tap(GetParam().road);
        // Drawing a frame first lets pending layout settle, so that the centre comes from the
        // final geometry.
        stage->window.grabWindow();
        middle = Stage::centreOf(control(GetParam().scroller));
    }

    // How far the gesture moves the list, which is then put back.
    qreal distanceOf(const std::function<void()> &gesture)
    {
        QQuickItem &list = control(GetParam().scroller);
        const char *position = GetParam().pull.x() ? "contentX" : "contentY";
        gesture();
        // The list can go on moving after the release. The wait ends after 20 rounds, so a list
        // that never stops cannot hang the test.
        for (int i = 0; i < 20 && list.property("moving").toBool(); ++i)
            rest();
        const qreal distance = list.property(position).toReal();
        list.setProperty(position, 0);
        return distance;
    }

    bool hasChosen() const
    {
        // An open list starts at entry 0, the stored location, so another index means that a tap
        // chose something.
        if (!popUp().isEmpty())
            return control("list").property("currentIndex") != 0;
        if (page() == "ProductSelectPageView")
            return control("selectBtn").isEnabled();
        return text("applicationTf") != phrase("selectInstruction");
    }

    QPoint middle;
};

TEST_P(ScrollingTest, FollowsFingerMouseAndWheelAndTakesNoDragForATap)
{
    const QPoint pull = GetParam().pull;
    EXPECT_GT(distanceOf([&] { stage->swipe(middle, pull); }), 40);
    EXPECT_GT(distanceOf([&] { stage->drag(middle, pull); }), 40);
    EXPECT_GT(distanceOf([&] { stage->turnWheel(middle, -1); }), 0);
    EXPECT_FALSE(hasChosen());

    // Drags that move nothing: against the end of the list, and across it.
    for (const QPoint by : {-pull / 4, pull.transposed() / 4}) {
        // For a pull of {0, -120} the two drags are {0, 30} and {-30, 0}. The distance is ignored
        // here; the call serves to wait for the list and put it back.
        distanceOf([&] { stage->swipe(middle, by); });
        distanceOf([&] { stage->drag(middle, by); });
        EXPECT_FALSE(hasChosen()) << by.x() << "," << by.y();
    }

    // A swipe of no length is a tap. It shows that the centre does hold an entry, without which
    // the checks above would pass for nothing.
    stage->swipe(middle, {});
    EXPECT_TRUE(hasChosen());
}

INSTANTIATE_TEST_SUITE_P(
    , ScrollingTest,
    testing::ValuesIn<std::vector<ScrollingList>>({{"Locations", {"locationSelect"}, "list", {0, -120}},
                                                   {"Printers", {"launchBt"}, "scrl", {0, -120}},
                                                   {"Applications",
                                                    {"launchBt", "productsContainer/0", "selectBtn",
                                                     "papersContainer/0", "selectBtn"},
                                                    "appScroller",
                                                    {-120, 0}}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace taviskcostcalc::views
