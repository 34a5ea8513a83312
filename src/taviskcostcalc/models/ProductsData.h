// The product data, what the user has chosen of it, and what that choice costs in ink.
#pragma once

#include "taviskcostcalc/models/TaviskCostCalcAppData.h"
#include "taviskcostcalc/models/datatypes/ResultsData.h"

namespace taviskcostcalc::models {

using datatypes::ResultsData;
using ProductPtr = std::shared_ptr<valueObjects::TvkProduct>;
using ApplicationPtr = std::shared_ptr<valueObjects::TvkApplication>;
using ModePtr = std::shared_ptr<valueObjects::TvkMode>;
using ResultsPtr = std::shared_ptr<ResultsData>;

class ProductsData : public zentrel::model::Model {
public:
    static inline const QString PRODUCT_IMAGE_DIRECTORY = "assets/";
    static inline const QString APPLICATION_IMAGE_DIRECTORY = "assets/applicationImages/";

    using Model::Model;

    // New data leaves the selection and the comparison with the records they were made from.
    void setProductsData(const std::shared_ptr<valueObjects::TvkProducts> &products);
    std::shared_ptr<valueObjects::TvkProducts> products() const;
    // Those sold in the chosen location with a price in the chosen currency.
    std::vector<ProductPtr> getFilteredProducts() const;
    // The positions, among all paper formats, of those that the chosen product takes.
    std::vector<int> getOfferedPaperIndexes() const;
    // Whether the chosen application can print in the mode at that position.
    bool isModeAvailable(int index) const;

    // Also clears the application and the mode.
    void setSelectedProduct(const ProductPtr &product);
    // Keeps the mode's position where the new application has that mode.
    void setSelectedApplicationByIndex(int index);
    void setSelectedModeByIndex(int index);
    // -1 when none is chosen.
    int getSelectedApplicationIndex() const;

    // The stored values. These setters derive nothing and check nothing.
    ProductPtr selectedProduct() const;
    void storeSelectedProduct(const ProductPtr &product);
    ApplicationPtr selectedApplication() const;
    void setSelectedApplication(const ApplicationPtr &application);
    ModePtr selectedMode() const;
    void setSelectedMode(const ModePtr &mode);
    int selectedModeIndex() const;
    void setSelectedModeIndex(int index);
    int selectedPaperIndex() const;
    void setSelectedPaperIndex(int index);
    int paperVolume() const;
    void setPaperVolume(int volume);
    ResultsPtr comparisonData() const;
    void setComparisonData(const ResultsPtr &result);

    // Everything from here on needs a whole selection, and fails without one.
    QString getSelectedPaperSize() const;
    double getSelectedPaperWidth() const;
    double getSelectedPaperHeight() const;

    // The steps of the calculation. Their order decides the last cent: do not simplify them.
    double getInkPrice() const;
    double getCartridgeSetCapacity() const;
    double getMLSquaredPerCartridgeSet() const;
    double getMLOverMetersSquared() const;
    double getPriceOverMillileters() const;
    double getPricePerMetersSquared() const;
    double getSelectedPageDimentionValue() const;
    double getTotalCost() const;
    double getTotalCostPerPage() const;

    ResultsPtr getResultsData() const;
    void saveComparisonData() { setComparisonData(getResultsData()); }
    void clearComparisonData() { setComparisonData(nullptr); }
    // An empty result when none is kept.
    ResultsPtr getComparisonData() const;

protected:
    void init() override;

private:
    static constexpr int DEFAULT_PAPER_VOLUME = 250;

    // The text of the price in the chosen currency; "0" in a currency that the data does not know.
    QString priceOf(const valueObjects::TvkProduct &product) const;
    void deriveMode();
    FormatObject selectedFormat() const;

    std::shared_ptr<TaviskCostCalcAppData> m_appData = platform::create<TaviskCostCalcAppData>();
};

} // namespace taviskcostcalc::models
