/*
 * Holds the chosen product, application, mode, paper and print volume, and works out what the ink
 * for them costs. Choices depend on each other downwards: a new product clears application and
 * mode, while a new application or mode position goes through deriveMode(), which turns the
 * position into a mode. The cost methods store nothing and compute afresh from the current choice,
 * building up from ink per square metre and price per millilitre to the cost of all prints. A
 * missing product, mode or paper format throws, whereas a missing capacity, colour count or
 * consumption becomes NaN and travels through to the result text.
 */
#include "taviskcostcalc/models/ProductsData.h"

#include "platform/Number.h"

#include <cmath>

namespace taviskcostcalc::models {

using namespace valueObjects;
using AppData = TaviskCostCalcAppData;

namespace {

// Keys of the model's value store. A getter and its setter must share the same key.
const QString PROP_PRODUCTS_DATA = "productsData";
const QString PROP_SELECTED_PRODUCT = "selectedProduct";
const QString PROP_SELECTED_APPLICATION = "selectedApplication";
const QString PROP_SELECTED_MODE = "selectedMode";
const QString PROP_SELECTED_MODE_INDEX = "selectedModeIndex";
const QString PROP_SELECTED_PAPER_INDEX = "selectedPaperIndex";
const QString PROP_PAPER_VOLUME = "paperVolume";
const QString PROP_COMPARISON_DATA = "comparisonData";

const QString MODE_NOT_AVAILABLE = "-";

// Null for a position outside the list, so -1, which stands for no choice, needs no test of its
// own.
template <class T>
std::shared_ptr<T> itemAt(const std::vector<std::shared_ptr<T>> &items, int index)
{
    return index >= 0 && index < std::ssize(items) ? items[index] : nullptr;
}

// Turns a missing choice into an error that callers can catch, before the null pointer is
// dereferenced.
template <class T>
std::shared_ptr<T> required(std::shared_ptr<T> choice)
{
    if (!choice)
        throw platform::Error("The selection is not complete");
    return choice;
}

// A product without codes is sold everywhere, even when no location is known. With the codes
// "GB,FR" the country or region code must equal one of them exactly, and a null location matches
// neither.
bool isSoldIn(const TvkProduct &product, const TvkLocation *location)
{
    const QString codes = product.location().value_or("");
    return codes.isEmpty() || std::ranges::any_of(codes.split(','), [&](const QString &code) {
               return location && (code == location->countryCode() || code == location->regionCode());
           });
}

// A figure that the data lacks cannot be computed with.
double numberIn(const std::optional<QString> &text)
{
    return text ? platform::readNumber(*text) : NAN;
}

// Side 0 is the width, side 1 the height.
double sideOf(const FormatObject &format, int side)
{
    const QStringList sides = format.getWidthHeight().split(',');
    // "148.5,105" gives 148.5 for side 0 and 105 for side 1. An empty size splits into a single
    // part and gives NaN.
    return sides.size() < 2 ? NAN : platform::readNumber(sides[side]);
}

// Qt rounds an exact half away from zero, as money needs; printf would round it to even.
QString moneyText(double amount)
{
    return std::isfinite(amount) ? QString::number(amount, 'f', 2).replace('.', ',') : "NaN";
}

} // namespace

void ProductsData::init()
{
    Model::init();
    setPaperVolume(DEFAULT_PAPER_VOLUME);
    // At -1 itemAt() finds nothing, so no mode is available until one is chosen.
    setSelectedModeIndex(-1);
}

std::vector<ProductPtr> ProductsData::getFilteredProducts() const
{
    // This is a copy, so the erasing below leaves the stored products as they are.
    std::vector<ProductPtr> offered = products() ? products()->products() : std::vector<ProductPtr>();
    const auto here = m_appData->getSelectedLocation();
    std::erase_if(offered, [&](const ProductPtr &product) {
        // An empty price means that the product is not offered in this currency. An unknown
        // currency yields "0", which is not empty, so it drops nothing.
        return priceOf(*product).isEmpty() || !isSoldIn(*product, here.get());
    });
    return offered;
}

QString ProductsData::priceOf(const TvkProduct &product) const
{
    const QString currency = m_appData->selectedCurrency();
    if (currency == AppData::CURRENCY_EURO)
        return product.inkPriceEuro().value_or("");
    if (currency == AppData::CURRENCY_POUND)
        return product.inkPricePound().value_or("");
    if (currency == AppData::CURRENCY_DOLLAR)
        return product.inkPriceDollar().value_or("");
    return "0";
}

// Entries and formats are matched by position: "1,0,1" offers 0 and 2 if both have a size. Formats
// beyond the product's last entry are not offered.
std::vector<int> ProductsData::getOfferedPaperIndexes() const
{
    const QStringList entries = required(selectedProduct())->formats().value_or("").split(',');
    const PaperFormats formats = m_appData->paperFormats();

    std::vector<int> offered;
    for (int index = 0; index < entries.size() && index < std::ssize(formats); ++index) {
        // A missing side is NaN, and NaN > 0 is false, so a format without dimensions drops out
        // here.
        const bool hasSize = sideOf(formats[index], 0) > 0 && sideOf(formats[index], 1) > 0;
        if (entries[index] != "0" && hasSize)
            offered.push_back(index);
    }
    return offered;
}

bool ProductsData::isModeAvailable(int index) const
{
    const ModePtr mode = selectedApplication() ? itemAt(selectedApplication()->modes(), index) : nullptr;
    return mode && mode->inkConsumption() != MODE_NOT_AVAILABLE;
}

// The old application and mode come from the old product's records and must not be priced together
// with the new one.
void ProductsData::setSelectedProduct(const ProductPtr &product)
{
    storeSelectedProduct(product);
    setSelectedApplication(nullptr);
    setSelectedModeIndex(-1);
    setSelectedMode(nullptr);
}

// Throws without a product, before anything has changed. A position out of range clears the
// application, and deriveMode() then clears the mode as well.
void ProductsData::setSelectedApplicationByIndex(int index)
{
    setSelectedApplication(itemAt(required(selectedProduct())->applications(), index));
    deriveMode();
}

void ProductsData::setSelectedModeByIndex(int index)
{
    setSelectedModeIndex(index);
    deriveMode();
}

// If position 2 is chosen and the application's third mode has the consumption "-", the mode
// becomes null and the position -1. Without an application the position stays, so that an
// application chosen later can still take it up.
void ProductsData::deriveMode()
{
    const int index = selectedModeIndex();
    // isModeAvailable() has already ruled out a missing application and a position out of range,
    // so indexing needs no further check.
    setSelectedMode(isModeAvailable(index) ? selectedApplication()->modes()[index] : nullptr);
    if (selectedApplication() && !selectedMode() && index >= 0)
        setSelectedModeIndex(-1);
}

// Compares pointers, not contents: an equal record from newly loaded data is a different
// application and gives -1.
int ProductsData::getSelectedApplicationIndex() const
{
    if (!selectedProduct())
        return -1;
    const std::vector<ApplicationPtr> applications = selectedProduct()->applications();
    const auto chosen = std::ranges::find(applications, selectedApplication());
    return chosen == applications.end() ? -1 : int(chosen - applications.begin());
}

// Size name, width and height all pass through this range check, since the setter of the position
// has none.
FormatObject ProductsData::selectedFormat() const
{
    const PaperFormats formats = m_appData->paperFormats();
    if (selectedPaperIndex() < 0 || selectedPaperIndex() >= std::ssize(formats))
        throw platform::Error("There is no paper format at position "
                              + QString::number(selectedPaperIndex()));
    return formats[selectedPaperIndex()];
}

QString ProductsData::getSelectedPaperSize() const
{
    return m_appData->translations().getTranslation(selectedFormat().langCode);
}

double ProductsData::getSelectedPaperWidth() const
{
    return sideOf(selectedFormat(), 0);
}

double ProductsData::getSelectedPaperHeight() const
{
    return sideOf(selectedFormat(), 1);
}

double ProductsData::getInkPrice() const
{
    return platform::readNumber(priceOf(*required(selectedProduct())));
}

double ProductsData::getCartridgeSetCapacity() const
{
    const ProductPtr product = required(selectedProduct());
    return numberIn(product->inkCapacity()) * numberIn(product->colourCount());
}

// A set capacity of 4200 and a consumption of 10 give 420 square metres.
double ProductsData::getMLSquaredPerCartridgeSet() const
{
    return getCartridgeSetCapacity() / numberIn(required(selectedMode())->inkConsumption());
}

// 4200 / 420 leads back to the consumption of 10, apart from rounding. A consumption of 0 makes
// the divisor infinite and this result 0.
double ProductsData::getMLOverMetersSquared() const
{
    return getCartridgeSetCapacity() / getMLSquaredPerCartridgeSet();
}

// Divides by the capacity of one cartridge, not of the set: 175 / 700 = 0.25.
double ProductsData::getPriceOverMillileters() const
{
    return getInkPrice() / numberIn(required(selectedProduct())->inkCapacity());
}

double ProductsData::getPricePerMetersSquared() const
{
    return getMLOverMetersSquared() * getPriceOverMillileters();
}

// Square millimetres to square metres: 297 x 210 = 62370 becomes 0.06237.
double ProductsData::getSelectedPageDimentionValue() const
{
    return (getSelectedPaperWidth() * getSelectedPaperHeight()) / 1'000'000;
}

// With 10 ml per square metre at 0.25 each, 2.5 x 0.06237 x 250 prints = 38.98125, shown as
// "38,98".
double ProductsData::getTotalCost() const
{
    return (getPricePerMetersSquared() * getSelectedPageDimentionValue()) * paperVolume();
}

double ProductsData::getTotalCostPerPage() const
{
    // One print has its price also in a month without any.
    if (paperVolume() == 0)
        return getPricePerMetersSquared() * getSelectedPageDimentionValue();
    return getTotalCost() / paperVolume();
}

// The field inkPrice receives the cost of one print, not the price of a cartridge. Amounts and
// volume become text here, so later choices do not alter them in a result kept for comparison.
ResultsPtr ProductsData::getResultsData() const
{
    const ModePtr mode = required(selectedMode());
    return std::make_shared<ResultsData>(ResultsData{
        .product = selectedProduct(),
        .application = selectedApplication(),
        .monthlyVolume = QString::number(paperVolume()),
        .pageSize = getSelectedPaperSize(),
        .modeSelected = m_appData->translations().getTranslation(mode->textID().value_or("")),
        .inkConsumption = mode->inkConsumption().value_or(""),
        .inkPrice = moneyText(getTotalCostPerPage()),
        .monthlyCost = moneyText(getTotalCost()),
        .currency = m_appData->selectedCurrency(),
    });
}

ResultsPtr ProductsData::getComparisonData() const
{
    // The empty record is made for this call and not stored, so comparisonData() stays null.
    return comparisonData() ? comparisonData() : std::make_shared<ResultsData>();
}

std::shared_ptr<TvkProducts> ProductsData::products() const
{
    return getValue(PROP_PRODUCTS_DATA).toObject<TvkProducts>();
}

void ProductsData::setProductsData(const std::shared_ptr<TvkProducts> &products)
{
    setValue(PROP_PRODUCTS_DATA, products);
}

ProductPtr ProductsData::selectedProduct() const
{
    return getValue(PROP_SELECTED_PRODUCT).toObject<TvkProduct>();
}

void ProductsData::storeSelectedProduct(const ProductPtr &product)
{
    setValue(PROP_SELECTED_PRODUCT, product);
}

ApplicationPtr ProductsData::selectedApplication() const
{
    return getValue(PROP_SELECTED_APPLICATION).toObject<TvkApplication>();
}

void ProductsData::setSelectedApplication(const ApplicationPtr &application)
{
    setValue(PROP_SELECTED_APPLICATION, application);
}

ModePtr ProductsData::selectedMode() const
{
    return getValue(PROP_SELECTED_MODE).toObject<TvkMode>();
}

void ProductsData::setSelectedMode(const ModePtr &mode)
{
    setValue(PROP_SELECTED_MODE, mode);
}

ResultsPtr ProductsData::comparisonData() const
{
    return getValue(PROP_COMPARISON_DATA).toObject<ResultsData>();
}

void ProductsData::setComparisonData(const ResultsPtr &result)
{
    setValue(PROP_COMPARISON_DATA, result);
}

int ProductsData::selectedModeIndex() const
{
    return getValue(PROP_SELECTED_MODE_INDEX).toInt();
}

// Only stores the position, which lets deriveMode() reset it without being run again.
void ProductsData::setSelectedModeIndex(int index)
{
    setValue(PROP_SELECTED_MODE_INDEX, index);
}

int ProductsData::selectedPaperIndex() const
{
    return getValue(PROP_SELECTED_PAPER_INDEX).toInt();
}

void ProductsData::setSelectedPaperIndex(int index)
{
    setValue(PROP_SELECTED_PAPER_INDEX, index);
}

int ProductsData::paperVolume() const
{
    return getValue(PROP_PAPER_VOLUME).toInt();
}

void ProductsData::setPaperVolume(int volume)
{
    setValue(PROP_PAPER_VOLUME, volume);
}

} // namespace taviskcostcalc::models
