// Lists the printers that are offered in the chosen location and currency, for one to be picked.
#pragma once

#include "taviskcostcalc/controllers/pages/PageController.h"
#include "taviskcostcalc/views/pages/PageViews.h"

namespace taviskcostcalc::controllers::pages {

class ProductSelectPageController : public PageController<views::pages::ProductSelectPageView> {
public:
    using PageController::PageController;

    void viewCreationComplete() override;
    void setTranslations();

private:
    void productsContainer_clickHandler(ProductItem &tapped);
    void productSelectedHandler();

    std::shared_ptr<ProductsData> m_productsData = platform::create<ProductsData>();
    std::vector<ProductItem *> m_tiles;
    models::ProductPtr m_chosen;
};

} // namespace taviskcostcalc::controllers::pages
