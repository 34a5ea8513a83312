// The application and the print mode. The page always shows what the selection holds.
#pragma once

#include "taviskcostcalc/controllers/pages/PageController.h"
#include "taviskcostcalc/views/ModeRadioButton.h"
#include "taviskcostcalc/views/pages/PageViews.h"

namespace taviskcostcalc::controllers::pages {

// Keeps a list of application tiles and one of mode buttons, takes taps on them by index, and has
// its select button open the results page through the state controller.
class CalculatorPage2Controller : public PageController<views::pages::CalculatorPage2View> {
public:
    using PageController::PageController;

    void viewCreationComplete() override;
    void setTranslations();

private:
    void addApplicationButtons();
    void createModesBtns();
    void updateApplicationSelected();
    void updateModeStatus();
    void setSubmitButtonState();

    void application_ClickHandler(int index);
    void radioButton_ClickHandler(int index);
    void selectBtn_ClickHandler() { stateController().showResultsPage(); }

    std::shared_ptr<ProductsData> m_productsData = platform::create<ProductsData>();
    // The raw pointers here and in the next list keep nothing alive, so they may be followed only
    // while the page's view still holds its elements.
    std::vector<ApplicationItem *> m_tiles;
    std::vector<views::ModeRadioButton *> m_modeButtons;
};

} // namespace taviskcostcalc::controllers::pages
