// The pages on which the user chooses: the printer, the paper and the volume, the application and the mode.
#include "support/PageDriver.h"

namespace taviskcostcalc::controllers {
namespace {

using namespace support;
using Positions = QList<int>;

class CalculatorPagesTest : public testing::Test, protected PageDriver {
protected:
    void openPaperPage()
    {
        start();
        tap({"launchBt", "productsContainer/0", "selectBtn"});
    }

    // Each tile has its mark all the time, and only the opacity tells whether it shows. The
    // positions count from zero.
    Positions marked(const QString &container, const QString &mark) const
    {
        return positionsWhere(container,
                              [&](const QString &tile) { return control(tile + "/" + mark).opacity() > 0; });
    }

    Positions enabledModes() const
    {
        return positionsWhere("btnsContainer",
                              [this](const QString &mode) { return control(mode).isEnabled(); });
    }

    Positions chosenModes() const
    {
        return positionsWhere("btnsContainer", [this](const QString &mode) {
            return control(mode + "/btn").property("selected").toBool();
        });
    }

    bool canGoOn() const { return control("selectBtn").isEnabled(); }
    int sliderValue() const { return control("paperVolume").property("value").toInt(); }
};

TEST_F(CalculatorPagesTest, HighlightsOnlyThePrinterTappedLast)
{
    start();
    // With no printer chosen the button leads nowhere.
    tap({"launchBt", "selectBtn"});
    EXPECT_EQ(page(), "ProductSelectPageView");

    // The second printer is tapped 100 ms later with no rest in between, so the highlight of the
    // first must go even if it has only just appeared.
    tapAndGoOn("productsContainer/0");
    clock.advance(100ms);
    tap("productsContainer/2");
    EXPECT_EQ(marked("productsContainer", "highLight"), Positions{2});
    tap("selectBtn");
    EXPECT_EQ(text("productName"), phrase("PRD003"));
}

TEST_F(CalculatorPagesTest, AsksForAFormatOnEveryNewPageAndKeepsTheVolume)
{
    openPaperPage();
    EXPECT_EQ(texts("papersContainer", "formatName"), (QStringList{"m²", "A3+", "A3", "A4", "A5", "A6"}));
    EXPECT_EQ(text("volumeTf"), "250");
    EXPECT_FALSE(canGoOn());

    tap({"papersContainer/1", "papersContainer/4", "openInputBtn"});
    // The line break confirms the pop-up just as its button does.
    stage->type("42\n");
    rest();
    EXPECT_EQ(marked("papersContainer", "dropShadow"), Positions{4});
    EXPECT_TRUE(canGoOn());

    // Going back and on again creates a new paper page. The format has to be chosen anew, while
    // the volume is carried over to both the text and the slider.
    tap({"backBtn", "selectBtn"});
    EXPECT_EQ(marked("papersContainer", "dropShadow"), Positions{});
    EXPECT_FALSE(canGoOn());
    EXPECT_EQ(text("volumeTf"), "42");
    EXPECT_EQ(sliderValue(), 42);
}

TEST_F(CalculatorPagesTest, SlidesTheVolumeFromOneToFiveHundred)
{
    openPaperPage();
    const QPoint middle = Stage::centreOf(control("paperVolume"));
    stage->drag(middle, {170, 0});
    EXPECT_EQ(text("volumeTf"), "500");
    stage->swipe(middle, {-170, 0});
    EXPECT_EQ(text("volumeTf"), "1");
}

TEST_F(CalculatorPagesTest, TakesUpToNineTypedDigitsAndNothingElse)
{
    openPaperPage();
    // The text keeps the number as typed, while the slider stops at its ends: 750 shows as 750
    // with the slider at 500, and 0 with the slider at 1. Signs, spaces, points and letters drop
    // out, so "-1 2.x,3" becomes 123, and digits after the ninth are ignored.
    const std::tuple<QString, QString, int> cases[] = {
        {"750", "750", 500}, {"0", "0", 1}, {"-1 2.x,3", "123", 123}, {"98765432109", "987654321", 500}};
    for (const auto &[typed, volume, slider] : cases) {
        tap("openInputBtn");
        EXPECT_EQ(text("textInput"), "");
        stage->type(typed);
        tap("okButton");
        EXPECT_EQ(text("volumeTf"), volume);
        EXPECT_EQ(sliderValue(), slider);
    }
}

TEST_F(CalculatorPagesTest, KeepsTheVolumeUntilANumberIsConfirmed)
{
    openPaperPage();
    // Confirming an empty field does nothing, neither by button nor by Return, so the pop-up is
    // still open to take the 7. Cancel then drops that 7 and the old volume remains.
    tap({"openInputBtn", "okButton"});
    stage->type(" \n7");
    ASSERT_EQ(popUp(), "TextInputPopup");
    EXPECT_EQ(text("textInput"), "7");
    tap("cancelButton");
    EXPECT_EQ(popUp(), "");
    EXPECT_EQ(text("volumeTf"), "250");
}

TEST_F(CalculatorPagesTest, TakesADigitTypedWithShiftForNothingButADigit)
{
    // On a French keyboard.
    const auto pressShiftedOne = [this] { stage->pressKey('1', Stage::KEY_1, Qt::ShiftModifier); };
    openPaperPage();
    tap("openInputBtn");
    EXPECT_TRUE(control("textInput").inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhDigitsOnly);
    pressShiftedOne();
    EXPECT_EQ(text("textInput"), "1");
    EXPECT_FALSE(control("CustomLoggerTargetView").isVisible());

    tap("okButton");
    pressShiftedOne();
    EXPECT_TRUE(control("CustomLoggerTargetView").isVisible());
}

TEST_F(CalculatorPagesTest, OffersTheModesOfTheChosenApplication)
{
    openPaperPage();
    tap({"papersContainer/0", "selectBtn"});
    EXPECT_EQ(text("applicationTf"), phrase("selectInstruction"));
    EXPECT_EQ(enabledModes(), Positions{});

    // Each step builds on the one before. Mode 3 survives the change from application 2 to 0,
    // which offers it as well, but is dropped with application 3, which has only modes 0 and 1.
    // Tapping a disabled mode changes nothing. A mode can be chosen by its label or its button,
    // and only a chosen mode lets the user go on.
    const struct {
        QString tapped;
        Positions application, enabled, chosen;
    } steps[] = {{"btnsContainer/0", {}, {}, {}},
                 {"appItemsContainer/2", {2}, {1, 2, 3}, {}},
                 {"btnsContainer/0", {2}, {1, 2, 3}, {}},
                 {"btnsContainer/3/label", {2}, {1, 2, 3}, {3}},
                 {"appItemsContainer/0", {0}, {0, 1, 2, 3}, {3}},
                 {"appItemsContainer/3", {3}, {0, 1}, {}},
                 {"btnsContainer/1/btn", {3}, {0, 1}, {1}}};
    for (const auto &step : steps) {
        SCOPED_TRACE(testing::Message() << "step " << &step - steps);
        tap(step.tapped);
        EXPECT_EQ(marked("appItemsContainer", "glowFilter"), step.application);
        EXPECT_EQ(enabledModes(), step.enabled);
        EXPECT_EQ(chosenModes(), step.chosen);
        EXPECT_EQ(canGoOn(), !step.chosen.isEmpty());
    }
}

TEST_F(CalculatorPagesTest, RemembersApplicationAndModeUntilAPrinterIsChosenAgain)
{
    start();
    tap("launchBt");
    calculate(0, 0, 1, 2);
    // Goes back from the results to the paper page, which is still the old one with its format
    // chosen, and on to a new application page.
    tap({"backBtn", "backBtn", "selectBtn"});
    EXPECT_EQ(text("applicationTf"), phrase("APP002"));
    EXPECT_EQ(chosenModes(), Positions{2});
    EXPECT_TRUE(canGoOn());

    // This time the way back reaches the product page. Confirming the printer there clears
    // application and mode, even though it is the same printer.
    tap({"backBtn", "backBtn", "selectBtn", "papersContainer/0", "selectBtn"});
    EXPECT_EQ(marked("appItemsContainer", "glowFilter"), Positions{});
    EXPECT_EQ(chosenModes(), Positions{});
    EXPECT_FALSE(canGoOn());
}

TEST_F(CalculatorPagesTest, LeadsOnlyBackFromAPrinterWithoutApplications)
{
    // The stored product has a price but no applications, so no mode can ever be chosen and the
    // second tap on selectBtn must have no effect.
    store({{"UserData.xml", settingsWith(R"(contentVersion="2")")},
           {"products/products.xml", R"(<tvkProducts><tvkProduct inkPriceEuro="1"/></tvkProducts>)"}});
    openPaperPage();
    tap({"papersContainer/0", "selectBtn", "selectBtn"});
    EXPECT_EQ(page(), "CalculatorPage2View");
    tap("backBtn");
    EXPECT_EQ(page(), "CalculatorPage1View");
}

} // namespace
} // namespace taviskcostcalc::controllers
