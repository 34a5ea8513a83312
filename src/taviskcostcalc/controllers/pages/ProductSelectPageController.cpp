/*
 * Fills the page with one tile for each filtered product. A tap on a tile only remembers the
 * choice; the products data learns of it when select is tapped, just before the first calculator
 * page opens.
 */
#include "taviskcostcalc/controllers/pages/ProductSelectPageController.h"

namespace taviskcostcalc::controllers::pages {

void ProductSelectPageController::viewCreationComplete()
{
    listen(page().backBtn, TAP, [this] { goBack(); });
    listen(page().selectBtn, TAP, [this] { productSelectedHandler(); });
    // Stays off until a tile is tapped, so that this button cannot pass on an empty choice.
    page().selectBtn.setEnabled(false);
    setTranslations();

    for (const models::ProductPtr &product : m_productsData->getFilteredProducts()) {
        ProductItem &tile = addProductTile(page().productsContainer, *product);
        tile.product = product;
        tile.tapArea.setEnabled(true);
        listen(tile.tapArea, TAP, [this, &tile] { productsContainer_clickHandler(tile); });
        m_tiles.push_back(&tile);
    }
}

void ProductSelectPageController::setTranslations()
{
    page().selectProdTxt.setText(phrase("pleaseSelectProd"));
    page().selectTxt.setText(phrase("select"));
}

void ProductSelectPageController::productsContainer_clickHandler(ProductItem &tapped)
{
    page().selectBtn.setEnabled(true);
    // Clearing all tiles first leaves just the tapped one highlighted, also when it is tapped
    // twice.
    for (ProductItem *tile : m_tiles)
        tile->hideHighLight();
    tapped.showHighLight();
    m_chosen = tapped.product;
}

void ProductSelectPageController::productSelectedHandler()
{
    m_productsData->setSelectedProduct(m_chosen);
    stateController().showCalculatorPage1();
}

} // namespace taviskcostcalc::controllers::pages
