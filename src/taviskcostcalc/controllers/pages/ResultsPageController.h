// What the selection costs, alone or beside the result that was kept for comparison.
#pragma once

#include "taviskcostcalc/controllers/pages/PageController.h"
#include "taviskcostcalc/views/pages/PageViews.h"
#include "taviskcostcalc/views/pages/components/ResultRows.h"

namespace taviskcostcalc::controllers::pages {

class ResultsPageController : public PageController<views::pages::ResultsPageView> {
public:
    using PageController::PageController;

    void viewCreationComplete() override;
    void setTranslations();

private:
    using ComparisonProductItem = views::pages::components::ComparisonProductItem;

    void setupNormal(const models::ResultsData &result);
    void setupForComparison(const models::ResultsData &current, const models::ResultsData &kept);
    ComparisonProductItem &addComparisonTiles(const models::ResultsData &result);
    void fillForms(const models::ResultsData &current, const models::ResultsData *kept);
    QStringList valuesOf(const models::ResultsData &result) const;
    void addNewResultItem(const QString &label, const QString &value, bool bold);
    void addNewComparisonItem(const QString &label, const QString &value, bool bold, const QString &kept);

    void productItem_ClickHandler(const ComparisonProductItem &tapped);
    void compareBtn_ClickHandler();
    void backToMenu_handler();

    std::shared_ptr<ProductsData> m_productsData = platform::create<ProductsData>();
    // Null unless two results are shown. The ticked one stays for the next comparison.
    ComparisonProductItem *m_mainProductItem = nullptr;
    ComparisonProductItem *m_comparisonProductItem = nullptr;
};

} // namespace taviskcostcalc::controllers::pages
