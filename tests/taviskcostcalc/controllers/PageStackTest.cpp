/*
 * Checks how pages are opened, left and destroyed as the user moves through the app. The tests tap
 * through the pages or call the state controller directly, then compare the depth of its stack
 * with the pages held by the frame's navigator. Both have to agree at every step, with the
 * settings page at the bottom. The update button in the frame is covered too, since its label
 * follows the update status and the language even while it is hidden.
 */
#include "support/PageDriver.h"

#include <QPointer>

namespace taviskcostcalc::controllers {
namespace {

using namespace support;

class PageStackTest : public testing::Test, protected PageDriver {
protected:
    void SetUp() override { start(); }

    // Also checks that the navigator holds the same pages as the stack.
    size_t depth() const
    {
        // Pages are matched by identity and order. The cast is needed because the navigator knows
        // its data as a platform::Object, a different base of the controller.
        const auto &stack = stateController().controllers();
        const auto &pages = frame().pagesContainer.pages();
        EXPECT_TRUE(std::ranges::equal(stack, pages, [](const auto &controller, const auto *hosting) {
            return dynamic_cast<platform::Object *>(controller.get()) == hosting->data();
        }));
        return stack.size();
    }

    void openResults()
    {
        tap("launchBt");
        calculate(0, 0, 0, 0);
    }

    // The place is worked out once, before the first click, because that click may already replace
    // the page. The second click then hits whatever lies there by that time.
    void doubleTap(const QString &name, std::chrono::milliseconds pause)
    {
        const QPoint place = Stage::centreOf(control(name));
        stage->click(place);
        clock.advance(pause);
        stage->click(place);
        rest();
    }
};

TEST_F(PageStackTest, GoesBackFromEveryPageAndDestroysIt)
{
    openResults();
    tap("updateButton");
    // The settings, printer, paper, application and results pages, with the update page on top.
    EXPECT_EQ(depth(), 6);

    for (const QString below : {"ResultsPageView", "CalculatorPage2View", "CalculatorPage1View",
                                "ProductSelectPageView", "SettingsPageView"}) {
        // Neither pointer keeps its object alive, so both can tell after the tap whether the
        // controller and its view are really gone.
        const std::weak_ptr controller = stateController().controllers().back();
        const QPointer view = &control(page());
        tap("backBtn");
        EXPECT_EQ(page(), below);
        EXPECT_TRUE(controller.expired());
        EXPECT_TRUE(view.isNull());
        EXPECT_TRUE(frame().updateButton.isVisible());
    }
    EXPECT_EQ(depth(), 1);
}

TEST_F(PageStackTest, StartsAgainOnTheProductPageAsItWasLeft)
{
    openResults();
    // Stands for the pages between the results and the product page, which have to go as well. The
    // product page itself is not built again and keeps its highlighted printer.
    const QPointer skipped = &control("CalculatorPage1View");
    tap("gotoMenuBtn");
    EXPECT_EQ(depth(), 2);
    EXPECT_TRUE(skipped.isNull());
    EXPECT_GT(control("productsContainer/0/highLight").opacity(), 0);
    EXPECT_TRUE(control("selectBtn").isEnabled());
}

TEST_F(PageStackTest, MovesByOnePageOnAQuickDoubleTap)
{
    // Every page has its main button and Back in the same places, and all of them are enabled here.
    openResults();
    // Starts from the application page at depth 4. If both taps counted, Back would end at depth 2
    // instead of 3.
    tap("backBtn");
    for (const auto pause : {0ms, 120ms, 300ms}) {
        SCOPED_TRACE(pause.count());
        doubleTap("backBtn", pause);
        EXPECT_EQ(depth(), 3);
        doubleTap("selectBtn", pause);
        EXPECT_EQ(depth(), 4);
    }
}

TEST_F(PageStackTest, LabelsTheUpdateButtonByTheStatusAlsoWhileItIsHidden)
{
    using Frame = views::viewStack::TaviskCostCalcStateView;
    const auto expectLabel = [this](const QString &id, QRgb colour, qreal opacity) {
        EXPECT_EQ(text("updateButtonText"), phrase(id));
        EXPECT_EQ(frame().updateText2TextColour(), colour);
        EXPECT_EQ(frame().updateButtonText.opacity(), opacity);
    };
    expectLabel("updateManagerButtonNormal", Frame::normalColour, 0.6);

    // Opening the update page hides the button. The status changes meanwhile, and the label must
    // be right before the button shows again.
    tap("updateButton");
    ASSERT_FALSE(frame().updateButtonText.isVisible());
    data->setUpdateDetected(true);
    expectLabel("updateManagerButtonAvailable", Frame::activeColour, 1);
    tap("backBtn");
    EXPECT_TRUE(frame().updateButtonText.isVisible());

    const QString before = text("updateButtonText");
    // A new language changes the words but must not reset the colour and opacity that stand for
    // the status.
    tap("flag3");
    expectLabel("updateManagerButtonAvailable", Frame::activeColour, 1);
    EXPECT_NE(text("updateButtonText"), before);
    data->setUpdateDetected(false);
    expectLabel("updateManagerButtonNormal", Frame::normalColour, 0.6);
}

TEST_F(PageStackTest, NeverGivesUpTheSettingsPage)
{
    using Controller = viewStack::TaviskCostCalcStateController;
    const QPointer settings = &control("SettingsPageView");
    for (const auto goBack : {&Controller::showFirstPage, &Controller::backToSettingsPage,
                              &Controller::backToProductPage, &Controller::showPreviousPage}) {
        stateController().showUpdateManager();
        // showPreviousPage takes away one page only, so the update page is opened once for it. The
        // others must reach the settings page even after two calls in a row.
        if (goBack != &Controller::showPreviousPage)
            stateController().showUpdateManager();
        rest();
        // The second call finds nothing but the settings page and must leave it alone.
        // backToProductPage also has to end there, as no product page was opened.
        for (int time = 0; time < 2; ++time) {
            (stateController().*goBack)();
            rest();
            EXPECT_EQ(depth(), 1);
            EXPECT_TRUE(settings && settings->isVisible());
        }
    }
}

} // namespace
} // namespace taviskcostcalc::controllers
