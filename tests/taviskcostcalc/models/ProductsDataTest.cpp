/*
 * Tests the selection of product, application, mode and paper, and the costs worked out from it,
 * without going through the pages. The fixture starts the app for its data object, which supplies
 * currency, location and paper formats, and then feeds small XML products to a ProductsData of its
 * own. chooseProduct() builds on load() and selects the product; the tests then set the
 * application before the mode, since a mode position counts within the chosen application. What is
 * offered follows changes in data at the next call, so the tests switch currency or country
 * without loading again.
 */
#include "taviskcostcalc/models/ProductsData.h"

#include "services/products/Products.h"
#include "support/PageDriver.h"

namespace taviskcostcalc::models {
namespace {

using namespace support;

class ProductsDataTest : public testing::Test, protected PageDriver {
protected:
    void SetUp() override
    {
        start();
        selection = platform::create<ProductsData>();
    }

    void load(const QString &products)
    {
        // Goes through the same decoder as a products file, so attributes that are absent, empty
        // or malformed reach the selection just as they would from a file.
        selection->setProductsData(
            services::products::Products::decode("<tvkProducts>" + products.toUtf8() + "</tvkProducts>"));
    }

    // Each application is given as the consumptions of its modes, separated by commas.
    void chooseProduct(const QString &attributes, const QStringList &applications = {})
    {
        // For example, {"1,2", "9"} gives a first application with two modes and a second with
        // one. Without the argument the product has no applications, which is enough for tests of
        // formats or names.
        QString content;
        for (const QString &consumptions : applications) {
            content += "<tvkApplication>";
            for (const QString &consumption : consumptions.split(','))
                content += "<tvkMode inkConsumption='" + consumption + "'/>";
            content += "</tvkApplication>";
        }
        load("<tvkProduct " + attributes + "><tvkApplications>" + content
             + "</tvkApplications></tvkProduct>");
        // load() has replaced the whole list, so the front product is the one just built.
        selection->setSelectedProduct(selection->products()->products().front());
    }

    QString offered() const
    {
        // Keeps the order of the list, so the expected texts check the order of the products as
        // well as the choice.
        QStringList ids;
        for (const ProductPtr &product : selection->getFilteredProducts())
            ids += product->textID().value();
        return ids.join(' ');
    }

    std::shared_ptr<ProductsData> selection;
};

TEST_F(ProductsDataTest, CalculatesToTheCent)
{
    // Positions in the app's list of paper formats, as setSelectedPaperIndex() takes them.
    constexpr int SQUARE_METRE = 0, A4 = 8, A5 = 9, A6 = 10;
    // A print costs price / capacity * consumption * area in square metres. The first row gives 47
    // / 80 * 18 = 10.575. On A4 that is 10.575 * 0.06237 = 0.6596, shown as 0,66, and 250 prints
    // make 164,89. The month is worked out from the unrounded cost, as 250 * 0,66 would be 165,00.
    const struct {
        // The price column fills only the euro price; pound and dollar are fixed at 10 and 20, so
        // the pound row gives 10 / 80 * 16 = 2,00. Numbers are read with blanks around them, a
        // sign or an exponent, but a decimal comma or an empty text yields NaN.
        QString currency, price, capacity, colours, consumption;
        // A volume of 0 leaves the cost of a print as it is and makes the month 0,00, except where
        // the price is NaN, since NaN * 0 is still NaN.
        int format, volume;
        // Rounding looks at the binary value: 0.125 is held exactly and goes up to 0,13, while
        // 2.675 is held as slightly less and goes down to 2,67.
        QString perPrint, perMonth;
    } cases[] = {
        {"euro", "47", "80", "8", "18", SQUARE_METRE, 1, "10,58", "10,58"}, // 10,57 in any other order
        {"euro", "47", "80", "8", "18", A4, 250, "0,66", "164,89"},
        {"euro", "47", "80", "8", "18", A5, 1000, "0,33", "328,67"},
        {"euro", "47", "80", "8", "18", A6, 1000, "0,16", "164,89"},
        {"euro", "47", "80", "8", "18", A4, 0, "0,66", "0,00"},
        {"euro", "47", "80", "8", "18", SQUARE_METRE, 999'999'990, "10,58", "10574999894,25"},
        {"euro", " 4.7e1 ", "+80", "8.0", "18", A4, 250, "0,66", "164,89"},
        {"euro", "0.125", "1", "1", "1", SQUARE_METRE, 1, "0,13", "0,13"}, // exactly half-way
        {"euro", "2.675", "1", "1", "1", SQUARE_METRE, 1, "2,67", "2,67"}, // just below half-way
        {"pound", "47", "80", "8", "16", SQUARE_METRE, 2, "2,00", "4,00"},
        {"dollar", "47", "80", "8", "16", SQUARE_METRE, 2, "4,00", "8,00"},
        {"yen", "47", "80", "8", "18", A4, 250, "0,00", "0,00"},
        {"euro", "47", "80", "8", "0", A4, 250, "0,00", "0,00"},
        {"euro", "47", "", "8", "18", A4, 250, "NaN", "NaN"},
        {"euro", "47", "80", "", "18", A4, 250, "NaN", "NaN"},
        {"euro", "47,5", "80", "8", "18", A4, 0, "NaN", "NaN"},
    };
    for (const auto &row : cases) {
        // The row number is a distance between addresses, so row has to remain a reference into
        // the array.
        SCOPED_TRACE(testing::Message() << "row " << &row - cases);
        data->setSelectedCurrency(row.currency);
        chooseProduct(QString("inkPriceEuro='%1' inkPricePound='10' inkPriceDollar='20' inkCapacity='%2' "
                              "colourCount='%3'")
                          .arg(row.price, row.capacity, row.colours),
                      {row.consumption});
        selection->setSelectedApplicationByIndex(0);
        selection->setSelectedModeByIndex(0);
        selection->setSelectedPaperIndex(row.format);
        selection->setPaperVolume(row.volume);
        EXPECT_EQ(selection->getResultsData()->inkPrice, row.perPrint);
        EXPECT_EQ(selection->getResultsData()->monthlyCost, row.perMonth);
    }
}

TEST_F(ProductsDataTest, OffersWhatHasAPriceInTheCurrency)
{
    // A price of 0 is still a price. An empty attribute and an absent one both mean that the
    // product is not sold in that currency.
    load(R"(<tvkProduct textID="free" inkPriceEuro="0" inkPricePound="0" inkPriceDollar="0"/>
            <tvkProduct textID="euro" inkPriceEuro="1" inkPricePound="" inkPriceDollar=""/>
            <tvkProduct textID="pound" inkPricePound="1"/>
            <tvkProduct textID="dollar" inkPriceEuro="" inkPriceDollar="1"/>)");
    for (const QString currency : {"euro", "pound", "dollar"}) {
        data->setSelectedCurrency(currency);
        EXPECT_EQ(offered(), "free " + currency);
    }
    // No product can have a price in yen, so the filter lets them all through.
    data->setSelectedCurrency("yen");
    EXPECT_EQ(offered(), "free euro pound dollar");
}

TEST_F(ProductsDataTest, OffersWhatIsSoldInTheCountryOrItsRegion)
{
    // Entries must match a code exactly: "gb", " FR" with its blank and "USA" match nothing. US
    // finds "region" through NAM, and an empty or absent list means sold everywhere.
    load(R"(<tvkProduct textID="countries" inkPriceEuro="1" location="GB,FR"/>
            <tvkProduct textID="empty" inkPriceEuro="1" location=""/>
            <tvkProduct textID="region" inkPriceEuro="1" location="JP,NAM"/>
            <tvkProduct textID="misspelt" inkPriceEuro="1" location="gb, FR,USA"/>
            <tvkProduct textID="absent" inkPriceEuro="1"/>)");
    // ZZ is no known country, so Britain stands in for it and the row equals that of GB.
    const std::pair<QString, QString> cases[] = {{"GB", "countries empty absent"},
                                                 {"FR", "countries empty absent"},
                                                 {"US", "empty region absent"},
                                                 {"DE", "empty absent"},
                                                 {"ZZ", "countries empty absent"}};
    for (const auto &[country, expected] : cases) {
        data->setSelectedLocation(country);
        EXPECT_EQ(offered(), expected) << qPrintable(country);
    }
    // With no locations at all there is no Britain to fall back on, so only products without a
    // restriction remain.
    data->setLocations(std::make_shared<valueObjects::TvkLocations>());
    EXPECT_EQ(offered(), "empty absent");
}

TEST_F(ProductsDataTest, OffersTheFormatsThatTheProductTakesAndThatHaveASize)
{
    PaperFormats formats = data->paperFormats();
    // Neither an empty text nor a single number gives a width and a height, so positions 2 and 3
    // must not be offered even where a product takes them.
    formats[2].widthHeight = "";
    formats[3].widthHeight = "728";
    data->setPaperFormats(formats);

    // Entry n speaks for format n, and only a plain "0" refuses it: in " 0,,0" the blank before
    // the first 0 and the empty second entry both count as taken. Formats beyond the last entry
    // are refused, and entries beyond the last format are ignored.
    const std::pair<QString, std::vector<int>> cases[] = {{"1,0,0,0,0,1,0,1,1,0,0", {0, 5, 7, 8}},
                                                          {"0,0,0,0,0,0,0,0,0,0,1,1,1", {10}},
                                                          {"0,1,1,1,1", {1, 4}},
                                                          {" 0,,0", {0, 1}},
                                                          {"", {0}},
                                                          {"0,0", {}}};
    for (const auto &[entries, expected] : cases) {
        chooseProduct("formats='" + entries + "'");
        EXPECT_EQ(selection->getOfferedPaperIndexes(), expected) << qPrintable(entries);
    }
}

TEST_F(ProductsDataTest, KeepsTheModePositionWhereTheNewApplicationHasThatMode)
{
    // Each case starts from position 2 of the first application. The second has a usable mode
    // there, with consumption 6. The third has only "-" there and the fourth has a single mode, so
    // the selection of a mode is dropped.
    chooseProduct("", {"1,2,3", "4,5,6", "7,8,-", "9"});
    const std::tuple<int, int, QString> cases[] = {{1, 2, "6"}, {2, -1, "none"}, {3, -1, "none"}};
    for (const auto &[application, position, consumption] : cases) {
        selection->setSelectedApplicationByIndex(0);
        selection->setSelectedModeByIndex(2);
        selection->setSelectedApplicationByIndex(application);

        const ModePtr mode = selection->selectedMode();
        EXPECT_EQ(selection->getSelectedApplicationIndex(), application);
        EXPECT_EQ(selection->selectedModeIndex(), position);
        EXPECT_EQ(mode ? mode->inkConsumption().value() : "none", consumption);
    }
    // The last case left no mode selected, so there is nothing to calculate from.
    EXPECT_EQ(failureOf([this] { selection->getResultsData(); }), "The selection is not complete");
}

TEST_F(ProductsDataTest, KeepsAResultApartFromWhatChangesLater)
{
    // Before anything is kept, getComparisonData() still returns an object, with no product in it,
    // while comparisonData() returns null.
    EXPECT_EQ(selection->getComparisonData()->product, nullptr);
    EXPECT_EQ(selection->comparisonData(), nullptr);

    chooseProduct("textID='old' inkPriceEuro='1' inkCapacity='1' colourCount='1'", {"2.5"});
    selection->setSelectedApplicationByIndex(0);
    selection->setSelectedModeByIndex(0);
    selection->saveComparisonData();
    // Both changes come after the save. The kept month must stay 1 / 1 * 2.5 * 250 = 625,00,
    // although a volume of 1 would now give 2,50.
    selection->setPaperVolume(1);
    chooseProduct("textID='new'");

    const ResultsPtr kept = selection->getComparisonData();
    EXPECT_EQ(kept->product->textID(), "old");
    EXPECT_EQ(kept->inkConsumption, "2.5");
    EXPECT_EQ(kept->monthlyCost, "625,00");
}

} // namespace
} // namespace taviskcostcalc::models
