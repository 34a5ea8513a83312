/*
 * Drives the whole app through its window and checks what a user would see: the results and their
 * comparison, the layout after each resize, the order of the overlays, the debug views and the
 * start image. PageDriver starts the app, taps controls by name and reads their texts, while a
 * local server and a clock that the tests advance decide how loads go. The tests either start the
 * app and work on its pages, or launch it and watch the start itself.
 */
#include "support/PageDriver.h"
#include "zentrel/commandline/CommandLine.h"

namespace taviskcostcalc {
namespace {

using namespace support;
using testing::ElementsAre;

class TaviskCostCalcAppTest : public testing::Test, protected PageDriver {
protected:
    // Looking up a control that does not exist raises a failure, so this tells whether the image
    // exists, not whether it is visible.
    bool showsStartImage() const
    {
        return failureOf([this] { control("startImage"); }) == "no failure";
    }
};

TEST_F(TaviskCostCalcAppTest, LeadsFromTheSettingsToAComparisonOfTwoResults)
{
    start();
    // Tapping two currencies in turn shows that the last one counts: the prices below are in
    // euros.
    tap({"flag3", "curr2", "curr0"});
    chooseLocation("US");
    tap({"launchBt", "productsContainer/0", "selectBtn", "papersContainer/0"});
    // Pulls the slider far enough to the left to end at its lowest volume, the 1 expected below.
    stage->drag(Stage::centreOf(control("paperVolume")), {-170, 0});
    tap({"selectBtn", "appItemsContainer/0", "btnsContainer/0", "selectBtn"});

    EXPECT_EQ(data->language(), "de");
    EXPECT_EQ(text("productContainer/productName"), phrase("PRD001"));
    EXPECT_EQ(text("applicationContainer/appText"), phrase("APP001"));
    EXPECT_EQ(text("coverageText"), phrase("coverage") + " 66%");
    EXPECT_THAT(texts("barsContainer", "_labelTxt"),
                ElementsAre(phrase("monthlyVolume"), phrase("pageSize"), phrase("modeSelected"),
                            phrase("inkConsumption"), phrase("inkPrice"), phrase("monthlyCost")));
    const QStringList first{"1", "m²", phrase("MOD007"), "18" + phrase("mlPerM2"), "10,58€", "10,58€"};
    EXPECT_EQ(texts("barsContainer", "_valueTxt"), first);

    tap({"compareBtn", "selectBtn", "papersContainer/3", "openInputBtn"});
    stage->type("250");
    tap({"okButton", "selectBtn", "appItemsContainer/0", "btnsContainer/0", "selectBtn"});
    // The cost comes from the unrounded price: 250 times the 0,66€ shown would be 165,00€, not
    // 164,89€.
    const QStringList second{"250", "A4", first[2], first[3], "0,66€", "164,89€"};
    // The newer result takes the value column and the earlier one moves to the compare column.
    EXPECT_EQ(texts("barsContainer", "value"), second);
    EXPECT_EQ(texts("barsContainer", "compare"), first);

    tap("gotoMenuBtn");
    // Makes the second choice again without typing a volume. The same figures come out only if the
    // 250 has been kept.
    calculate(0, 3, 0, 0);
    EXPECT_EQ(texts("barsContainer", "_valueTxt"), second);
}

TEST_F(TaviskCostCalcAppTest, FollowsEveryResizeAndAnnouncesOnlyANewState)
{
    start({1024, 768});
    tap("launchBt");
    // The settings page stays alive beneath the products page, so both references hold throughout,
    // and the covered page has to follow each resize as well.
    const auto &settings = dynamic_cast<platform::ui::Component &>(control("SettingsPageView"));
    const auto &products = dynamic_cast<platform::ui::Component &>(control("ProductSelectPageView"));
    EXPECT_EQ(products.currentState(), "landscapeTablet");
    int announced = 0;
    const auto counting = app->addEventListener(TaviskCostCalcApp::STATE_CHANGE, [&] { ++announced; });

    // The longer side decides between tablet and phone, with 960 still a phone and 961 a tablet. A
    // square counts as landscape, so going from 960 by 600 to 800 by 800 announces nothing.
    const std::tuple<QSize, QString, int> steps[] = {
        {{961, 600}, "landscapeTablet", 0}, {{960, 600}, "landscapePhone", 1},
        {{800, 800}, "landscapePhone", 0},  {{600, 961}, "portraitTablet", 1},
        {{600, 960}, "portraitPhone", 1},   {{360, 640}, "portraitPhone", 0}};
    for (const auto &[size, state, announcements] : steps) {
        SCOPED_TRACE(testing::Message() << size.width() << "x" << size.height());
        resize(size);
        // Puts the count back to 0, so each step sees only its own announcements.
        EXPECT_EQ(std::exchange(announced, 0), announcements);
        EXPECT_EQ(frame().currentState(), state);
        EXPECT_EQ(frame().size(), size);
        for (const platform::ui::Component *view : {&settings, &products}) {
            EXPECT_EQ(view->currentState(), state);
            // Pages are 20 lower than the app, whatever its size.
            EXPECT_EQ(view->size(), size - QSize(0, 20));
        }
    }
}

// A layout that trips over a change of state does so with a warning, which fails the test.
TEST_F(TaviskCostCalcAppTest, TurnsEveryPageFromEachStateToEachOther)
{
    const auto turnEveryWay = [this] {
        const QSize sizes[] = {{360, 640}, {640, 360}, {768, 1024}, {1024, 768}};
        // Beginning at size 0, these twelve steps take each of the 4 x 3 changes once: 0 to 1, 1
        // to 2, 2 to 3, 3 to 0, 0 to 2 and so on. The row ends at 0, where the next call has to
        // begin.
        for (const int next : {1, 2, 3, 0, 2, 0, 3, 1, 3, 2, 1, 0}) {
            resize(sizes[next]);
            // Grabbing renders the window, so each state is laid out before the next resize.
            stage->window.grabWindow();
        }
    };
    start();
    tap("launchBt");
    calculate(0, 0, 0, 0);
    turnEveryWay();
    tap("compareBtn");
    calculate(1, 0, 0, 0);
    // Puts the update page on top of a comparison, so the second round turns the result page in
    // its other form and the update page too.
    tap("updateButton");
    turnEveryWay();
    tap("backBtn");
    EXPECT_EQ(page(), "ResultsPageView");
}

TEST_F(TaviskCostCalcAppTest, KeepsItsOverlaysHiddenAboveThePages)
{
    start();
    const QList<QQuickItem *> layers = control("TaviskCostCalcAppView").childItems();
    qsizetype below = -1;
    for (const char *name :
         {"TaviskCostCalcStateView", "MouseBlockerView", "BusyAnimationView", "CustomLoggerTargetView"}) {
        QQuickItem *view = &control(name);
        // A view may sit deeper in the tree, so the search is for the direct child that is the
        // view or holds it. Later children are drawn above earlier ones, hence the growing index.
        const auto layer = std::ranges::find_if(
            layers, [&](QQuickItem *item) { return item == view || item->isAncestorOf(view); });
        EXPECT_GT(layer - layers.begin(), below) << name;
        EXPECT_EQ(view->isVisible(), view == &frame()) << name;
        below = layer - layers.begin();
    }
    EXPECT_FALSE(control("CustomFileDataScreenView").isVisible());
    EXPECT_FALSE(control("CustomCommandLineView").isVisible());
}

TEST_F(TaviskCostCalcAppTest, SizesItsDebugViewsAndAnswersTheConsole)
{
    start();
    const std::pair<const char *, QSizeF> views[] = {{"CustomLoggerTargetView", {700, 500}},
                                                     {"CustomFileDataScreenView", {700, 500}},
                                                     {"CustomCommandLineView", {700, 30}}};
    for (const auto &[name, size] : views)
        EXPECT_EQ(control(name).size(), size) << name;

    // Shift makes a '#' of the 3 key, so the character and the key are both handed over.
    stage->pressKey('#', Stage::KEY_3, Qt::ShiftModifier);
    const QQuickItem &input =
        dynamic_cast<zentrel::commandline::CommandLine &>(control("CustomCommandLineView")).input.item();
    ASSERT_TRUE(input.isVisible());
    // The click gives the input the focus, without which the typed line would not arrive there.
    stage->click(input.mapToScene({20, input.height() / 2}).toPoint());
    stage->type("assign operationMode = test\n");
    EXPECT_EQ(data->operationMode(), "test");
}

TEST_F(TaviskCostCalcAppTest, ShowsNoStartImageOnAQuickStart)
{
    launch();
    // Asked before and after the app comes to rest, so an image that only flashes up at the launch
    // is caught as well.
    EXPECT_FALSE(showsStartImage());
    rest();
    EXPECT_EQ(page(), "SettingsPageView");
    EXPECT_FALSE(showsStartImage());
}

TEST_F(TaviskCostCalcAppTest, ShowsTheStartImageUntilASlowStartEnds)
{
    serveLibrary();
    // The saved language is German and its file never arrives whole, which keeps the start from
    // ending.
    server.serve("library/translations/de_translations.xml", "", DataServer::Delivery::Stalled);
    store({{"UserData.xml", settingsWith(R"(language="de")")}});
    launch({360, 640}, {{{"rootURLLocal", server.url()}}});
    // Only once the request is out does the start truly hang on the stalled file.
    ASSERT_TRUE(waitUntil([this] { return server.requests().join(' ').contains("de_translations"); }));
    rest();
    ASSERT_TRUE(showsStartImage());
    EXPECT_TRUE(control("BusyAnimationView").isVisible());

    for (const QSize size : {QSize(360, 640), QSize(640, 360), QSize(768, 1024), QSize(1024, 768)}) {
        resize(size);
        rest();
        const QSize picture = control("startImage").property("sourceSize").toSize();
        // The picture must be wide exactly when the window is, so a turn during the start has to
        // swap it.
        EXPECT_EQ(picture.width() > picture.height(), size.width() > size.height());
    }

    // Passing the limit ends the wait for the file, and the app must then go on to its first page
    // without it.
    clock.advance(platform::Loader::STALL_LIMIT);
    EXPECT_EQ(page(), "SettingsPageView");
    EXPECT_FALSE(showsStartImage());
}

} // namespace
} // namespace taviskcostcalc
