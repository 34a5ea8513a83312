/*
 * Checks what the results page carries over from one calculation to the next. SetUp() leaves the
 * app on the product page with one result kept, so a calculate() in a test leads to a page with
 * two results: the new one at position 0 and the kept one at position 1. The tests read the tiles
 * by position, and ticked() tells which result the next tap on compareBtn will keep.
 */
#include "support/PageDriver.h"

namespace taviskcostcalc::controllers {
namespace {

using namespace support;
using testing::ElementsAre;

// Each test begins on the product page, with a result of the first printer kept: 0,66€ and 164,89€.
class ResultsPageTest : public testing::Test, protected PageDriver {
protected:
    void SetUp() override
    {
        start();
        tap("launchBt");
        calculate(0, 3, 0, 0);
        tap("compareBtn");
    }

    QStringList printers() const { return texts("comparisonProductContainer", "productName"); }

    QList<int> ticked() const
    {
        // Collects all ticked positions, so a second tick left standing would make a comparison
        // with ElementsAre(1) fail.
        return positionsWhere("comparisonProductContainer", [this](const QString &tile) {
            return control(tile + "/checkBox").property("selected").toBool();
        });
    }
};

TEST_F(ResultsPageTest, KeepsTheTickedResultForTheNextComparison)
{
    calculate(1, 0, 1, 1);
    EXPECT_THAT(printers(), ElementsAre(phrase("PRD002"), phrase("PRD001")));
    EXPECT_THAT(texts("comparisonApplicationContainer", "appText"),
                ElementsAre(phrase("APP002"), phrase("APP001")));
    EXPECT_THAT(ticked(), ElementsAre(1));

    tap("compareBtn");
    calculate(2, 0, 0, 0);
    EXPECT_THAT(printers(), ElementsAre(phrase("PRD003"), phrase("PRD001")));
    // The first tap moves the tick from the kept result to the new one. The second lands on a tile
    // that is ticked already and must not clear it.
    for (const QString tapped : {"0/checkBox", "0"}) {
        tap("comparisonProductContainer/" + tapped);
        EXPECT_THAT(ticked(), ElementsAre(0));
    }

    tap("compareBtn");
    calculate(1, 0, 0, 0);
    EXPECT_THAT(printers(), ElementsAre(phrase("PRD002"), phrase("PRD003")));
}

TEST_F(ResultsPageTest, ForgetsATickOnTheWayBack)
{
    calculate(1, 0, 0, 0);
    // Ticks the new result but leaves without compareBtn, so PRD001 stays the kept one and is
    // ticked again.
    tap({"comparisonProductContainer/0", "backBtn", "selectBtn"});
    EXPECT_THAT(printers(), ElementsAre(phrase("PRD002"), phrase("PRD001")));
    EXPECT_THAT(ticked(), ElementsAre(1));
}

TEST_F(ResultsPageTest, ShowsAKeptResultInTheCurrencyAndWordsItWasMadeIn)
{
    const QString modeInEnglish = phrase("MOD007");
    tap({"backBtn", "curr1", "flag4", "launchBt"});
    calculate(0, 3, 0, 0);

    const QString consumption = "18" + phrase("mlPerM2");
    // If both languages had the same word for the mode, the comparison of the two columns below
    // would prove nothing.
    ASSERT_NE(phrase("MOD007"), modeInEnglish);
    EXPECT_THAT(texts("barsContainer", "value"),
                ElementsAre("250", "A4", phrase("MOD007"), consumption, "£ 0,58", "£ 143,84"));
    EXPECT_THAT(texts("barsContainer", "compare"),
                ElementsAre("250", "A4", modeInEnglish, consumption, "0,66€", "164,89€"));
    EXPECT_THAT(texts("comparisonApplicationContainer", "appText"), testing::Each(phrase("APP001")));
}

} // namespace
} // namespace taviskcostcalc::controllers
