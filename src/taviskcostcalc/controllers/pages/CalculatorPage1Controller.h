// The paper format, and the monthly volume by slider or by typing.
#pragma once

#include "taviskcostcalc/controllers/pages/PageController.h"
#include "taviskcostcalc/views/pages/PageViews.h"
#include "taviskcostcalc/views/pages/components/PopUps.h"

namespace taviskcostcalc::controllers::pages {

// Reads the product and volume from its ProductsData and writes the user's choices back there, so
// the next page needs nothing handed over by this one.
class CalculatorPage1Controller : public PageController<views::pages::CalculatorPage1View> {
public:
    using PageController::PageController;

    void viewCreationComplete() override;
    void setTranslations();

private:
    using FormatTile = views::pages::components::PaperFormatController;

    void addFormatTiles();
    // To be called after each change of the volume, or slider and label go stale.
    void updateVolumeFromModel();

    void paperBtn_clickHandler(const FormatTile &tapped);
    void volumeSliderChangeHandler();
    void popupOpen();
    void inputPopup_CloseHandler(const platform::ui::PopUpCloseEvent &event);
    void selectBtn_ClickHandler() { stateController().showCalculatorPage2(); }

    std::shared_ptr<ProductsData> m_productsData = platform::create<ProductsData>();
    // Not owned: the tiles were handed to the papers container and must stay there while listed
    // here.
    std::vector<FormatTile *> m_tiles;
    platform::Subscription m_popUpClose;
};

} // namespace taviskcostcalc::controllers::pages
