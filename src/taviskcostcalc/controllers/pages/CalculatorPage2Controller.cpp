/*
 * Lets the user choose an application of the selected product and one of its modes. Tiles and mode
 * buttons are built when the view is complete, and each listener remembers an index, which is how
 * the product data is told of the choice. A tap on either kind is stored first; the marks, the
 * available modes and the select button are then set from the product data, so the order of store
 * and refresh matters.
 */
#include "taviskcostcalc/controllers/pages/CalculatorPage2Controller.h"

namespace taviskcostcalc::controllers::pages {

void CalculatorPage2Controller::viewCreationComplete()
{
    listen(page().backBtn, TAP, [this] { goBack(); });
    listen(page().selectBtn, TAP, [this] { selectBtn_ClickHandler(); });
    setTranslations();

    addProductTile(page().productContainer, *m_productsData->selectedProduct());
    addApplicationButtons();
    createModesBtns();
    // Enables the button at once if the product data already holds both choices.
    setSubmitButtonState();
}

void CalculatorPage2Controller::setTranslations()
{
    page().applicationSelectedTxt.setText(phrase("selectedApplication"));
    page().selectModeTxt.setText(phrase("selectModeTxt"));
    page().calculateTxt.setText(phrase("calculate"));
}

void CalculatorPage2Controller::addApplicationButtons()
{
    for (const models::ApplicationPtr &application : m_productsData->selectedProduct()->applications()) {
        ApplicationItem &tile = addApplicationTile(page().appItemsContainer, *application);
        tile.tapArea.setEnabled(true);
        // The size is read before the tile is added, so the first tile gets 0 and the second 1.
        // These must match the places in the product's list of applications.
        listen(tile.tapArea, TAP, [this, index = int(m_tiles.size())] { application_ClickHandler(index); });
        m_tiles.push_back(&tile);
    }
    updateApplicationSelected();
}

// Every application of a product lists the same modes in the same order, so the first names them all.
void CalculatorPage2Controller::createModesBtns()
{
    const auto applications = m_productsData->selectedProduct()->applications();
    // front() must not be called on an empty list; such a product gets no mode buttons.
    if (applications.empty())
        return;
    for (const models::ModePtr &mode : applications.front()->modes()) {
        auto &button =
            page().btnsContainer.addElement(platform::create<views::ModeRadioButton>(phrase(mode->textID())));
        listen(button.tapArea, TAP,
               [this, index = int(m_modeButtons.size())] { radioButton_ClickHandler(index); });
        m_modeButtons.push_back(&button);
    }
    updateModeStatus();
}

void CalculatorPage2Controller::application_ClickHandler(int index)
{
    m_productsData->setSelectedApplicationByIndex(index);
    updateApplicationSelected();
    // Which modes are available is asked anew after a change of application, and the select button
    // may change with it.
    updateModeStatus();
    setSubmitButtonState();
}

void CalculatorPage2Controller::radioButton_ClickHandler(int index)
{
    m_productsData->setSelectedModeByIndex(index);
    updateModeStatus();
    setSubmitButtonState();
}

void CalculatorPage2Controller::updateApplicationSelected()
{
    // A negative index means that none is chosen. No tile matches it, so no glow shows, and the
    // instruction stands in for the name without touching the missing application.
    const int chosen = m_productsData->getSelectedApplicationIndex();
    for (int i = 0; i < std::ssize(m_tiles); ++i)
        m_tiles[i]->glowFilter.setOpacity(i == chosen ? 0.6 : 0);
    page().applicationTf.setText(chosen < 0 ? phrase("selectInstruction")
                                            : phrase(m_productsData->selectedApplication()->textID()));
}

void CalculatorPage2Controller::updateModeStatus()
{
    for (int i = 0; i < std::ssize(m_modeButtons); ++i) {
        // With mode index 1 the second button alone is marked. Whether a button is enabled is a
        // separate question, answered for each mode.
        m_modeButtons[i]->setSelected(i == m_productsData->selectedModeIndex());
        m_modeButtons[i]->setEnabled(m_productsData->isModeAvailable(i));
    }
}

void CalculatorPage2Controller::setSubmitButtonState()
{
    // Both pointers must be set: an application without a mode keeps the button off.
    page().selectBtn.setEnabled(m_productsData->selectedApplication() && m_productsData->selectedMode());
}

} // namespace taviskcostcalc::controllers::pages
