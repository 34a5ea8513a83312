/*
 * Lets the user choose a paper format for the selected product and set the monthly volume. When
 * the view is complete, the listeners are attached, the texts filled in and a tile is built for
 * each offered format. Taps, slider moves and typed numbers are written to the product data first;
 * slider and label are then refreshed from it, so that both show the stored volume.
 */
#include "taviskcostcalc/controllers/pages/CalculatorPage1Controller.h"

#include "platform/Number.h"

namespace taviskcostcalc::controllers::pages {

using platform::ui::PopUp;
using platform::ui::PopUpCloseEvent;

void CalculatorPage1Controller::viewCreationComplete()
{
    listen(page().selectBtn, TAP, [this] { selectBtn_ClickHandler(); });
    listen(page().backBtn, TAP, [this] { goBack(); });
    listen(page().openInputBtn, TAP, [this] { popupOpen(); });
    listen(page().paperVolume, platform::ui::CHANGE, [this] { volumeSliderChangeHandler(); });
    // Waits for a tap on a tile, even if the product data already holds a paper index.
    page().selectBtn.setEnabled(false);
    setTranslations();

    // The product is dereferenced without a test, so one must be selected before this page opens.
    addProductTile(page().productContainer, *m_productsData->selectedProduct());
    addFormatTiles();
    updateVolumeFromModel();
}

void CalculatorPage1Controller::setTranslations()
{
    page().pageSizeTxt.setText(phrase("pageSize"));
    page().monthlyVolumeTxt.setText(phrase("monthlyVolume"));
    page().selectTxt.setText(phrase("select"));
    page().volumeNoteLabel.setText(phrase("volumeNote"));
    page().enterVolumeButtonText.setText(phrase("volumeButton"));
}

void CalculatorPage1Controller::addFormatTiles()
{
    const models::PaperFormats formats = taviskCostCalcAppData().paperFormats();
    for (const int index : m_productsData->getOfferedPaperIndexes()) {
        FormatTile &tile = page().papersContainer.addElement(platform::create<FormatTile>());
        // Offered indexes can have gaps: with 0 and 2 on offer, the second tile keeps 2, not its
        // position 1, and that is what the product data is given.
        tile.originalIndex = index;
        tile.formatName.setText(phrase(formats.at(index).langCode));
        listen(tile.view, TAP, [this, &tile] { paperBtn_clickHandler(tile); });
        m_tiles.push_back(&tile);
    }
}

void CalculatorPage1Controller::paperBtn_clickHandler(const FormatTile &tapped)
{
    page().selectBtn.setEnabled(true);
    // Goes over all the tiles, so the shadow of the previous choice disappears as the new one
    // appears.
    for (FormatTile *tile : m_tiles)
        tile->dropShadow.setOpacity(tile == &tapped ? 1 : 0);
    m_productsData->setSelectedPaperIndex(tapped.originalIndex);
}

// A volume beyond the slider's range leaves its thumb at the nearer end; the label shows the number.
void CalculatorPage1Controller::updateVolumeFromModel()
{
    page().paperVolume.setValue(m_productsData->paperVolume());
    page().volumeTf.setText(QString::number(m_productsData->paperVolume()));
}

void CalculatorPage1Controller::volumeSliderChangeHandler()
{
    m_productsData->setPaperVolume(platform::toInt32(page().paperVolume.value()));
    updateVolumeFromModel();
}

void CalculatorPage1Controller::popupOpen()
{
    auto &popUp = PopUp::open(platform::create<views::pages::components::TextInputPopup>(), page());
    popUp.labelText.setText(phrase("inputPopupMessage"));
    popUp.centre(100);
    // The pop-up may close long after this method has returned, so the subscription is kept in a
    // member. Opening another pop-up replaces it.
    m_popUpClose = popUp.addEventListener(
        PopUp::CLOSE, [this](const PopUpCloseEvent &event) { inputPopup_CloseHandler(event); });
}

void CalculatorPage1Controller::inputPopup_CloseHandler(const PopUpCloseEvent &event)
{
    // Closing without a commit leaves the volume as it was.
    if (!event.commit)
        return;
    m_productsData->setPaperVolume(platform::toInt32(platform::readNumber(event.data)));
    updateVolumeFromModel();
}

} // namespace taviskcostcalc::controllers::pages
