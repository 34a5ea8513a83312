/*
 * Shows the current result on its own, or next to the one kept for comparison when the products
 * data has one. viewCreationComplete makes that choice once, and the tiles and the rows follow it.
 * In a comparison the tick decides which of the two results is kept when the compare button is
 * tapped, while the menu button drops the kept one. Both buttons lead back to the product page.
 */
#include "taviskcostcalc/controllers/pages/ResultsPageController.h"

namespace taviskcostcalc::controllers::pages {

using models::ResultsData;
using views::pages::components::ComparisonRenderer;
using views::pages::components::OutcomeRenderer;

void ResultsPageController::viewCreationComplete()
{
    listen(page().gotoMenuBtn, TAP, [this] { backToMenu_handler(); });
    listen(page().compareBtn, TAP, [this] { compareBtn_ClickHandler(); });
    listen(page().backBtn, TAP, [this] { goBack(); });
    setTranslations();

    const models::ResultsPtr current = m_productsData->getResultsData();
    const models::ResultsPtr kept = m_productsData->comparisonData();
    if (kept)
        setupForComparison(*current, *kept);
    else
        setupNormal(*current);
    fillForms(*current, kept.get());
}

void ResultsPageController::setTranslations()
{
    page().changeProductTf.setText(phrase("changeProduct"));
    page().compareTf.setText(phrase("compareButton"));
    page().footnote.setText(phrase("footnote"));
    page().footnote2.setText(phrase("footnote2"));
}

void ResultsPageController::setupNormal(const ResultsData &result)
{
    addProductTile(page().productContainer, *result.product);
    addApplicationTile(page().applicationContainer, *result.application);
}

void ResultsPageController::setupForComparison(const ResultsData &current, const ResultsData &kept)
{
    m_mainProductItem = &addComparisonTiles(current);
    m_comparisonProductItem = &addComparisonTiles(kept);
    // The kept result starts ticked, so tapping compare without touching the tiles leaves it in
    // place.
    m_comparisonProductItem->setComparisonSelected(true);
}

ResultsPageController::ComparisonProductItem &
ResultsPageController::addComparisonTiles(const ResultsData &result)
{
    auto &tile = addProductTile<ComparisonProductItem>(page().comparisonProductContainer, *result.product);
    tile.checkBox.setLabel(phrase("compareButton"));
    listen(tile.tapArea, TAP, [this, &tile] { productItem_ClickHandler(tile); });
    addApplicationTile(page().comparisonApplicationContainer, *result.application);
    return tile;
}

void ResultsPageController::fillForms(const ResultsData &current, const ResultsData *kept)
{
    // These keys and the list from valuesOf are matched by position, so a row added, removed or
    // moved in one must change in the other as well.
    const QStringList labels{"monthlyVolume",  "pageSize", "modeSelected",
                             "inkConsumption", "inkPrice", "monthlyCost"};
    const QStringList values = valuesOf(current);
    const QStringList keptValues = kept ? valuesOf(*kept) : QStringList();

    for (qsizetype row = 0; row < labels.size(); ++row) {
        // "inkPrice" is at index 4, so rows 4 and 5, the ink price and the monthly cost, are set
        // in bold.
        const bool isCost = row >= labels.indexOf("inkPrice");
        if (kept)
            addNewComparisonItem(phrase(labels[row]), values[row], isCost, keptValues[row]);
        else
            addNewResultItem(phrase(labels[row]), values[row], isCost);
    }
}

QStringList ResultsPageController::valuesOf(const ResultsData &result) const
{
    return {result.monthlyVolume,
            result.pageSize,
            result.modeSelected,
            result.inkConsumption + phrase("mlPerM2"),
            AppData::formatCurrency(result.inkPrice, result.currency),
            AppData::formatCurrency(result.monthlyCost, result.currency)};
}

void ResultsPageController::addNewResultItem(const QString &label, const QString &value, bool bold)
{
    page().barsContainer.addElement(platform::create<OutcomeRenderer>()).setUp(label, value, bold);
}

void ResultsPageController::addNewComparisonItem(const QString &label, const QString &value, bool bold,
                                                 const QString &kept)
{
    page().barsContainer.addElement(platform::create<ComparisonRenderer>()).setUp(label, value, bold, kept);
}

void ResultsPageController::productItem_ClickHandler(const ComparisonProductItem &tapped)
{
    // The ticks work like radio buttons: tapping a ticked tile leaves it ticked, and the other one
    // is cleared.
    for (ComparisonProductItem *tile : {m_mainProductItem, m_comparisonProductItem})
        tile->setComparisonSelected(tile == &tapped);
}

void ResultsPageController::compareBtn_ClickHandler()
{
    // With a single result there is no tile pointer, and that result is saved. With two, saving
    // depends on the tick: if A is current and B is kept, a tick on A saves A for the next
    // comparison, and a tick on B leaves B kept.
    if (!m_mainProductItem || m_mainProductItem->comparisonSelected())
        m_productsData->saveComparisonData();
    stateController().backToProductPage();
}

void ResultsPageController::backToMenu_handler()
{
    // Without this the next results page would again be a comparison.
    m_productsData->clearComparisonData();
    stateController().backToProductPage();
}

} // namespace taviskcostcalc::controllers::pages
