// The six pages. Each class only names the controls of its layout.
#pragma once

#include "taviskcostcalc/views/TaviskCostCalcStatesGroup.h"

#include <array>

namespace taviskcostcalc::views::pages {

// Keeps a page as large as the application window less the bottom strip, both when it is created
// and after each resize.
class PageView : public TaviskCostCalcStatesGroup {
public:
    // The strip of the frame that stays free below every page.
    static constexpr int BOTTOM_MARGIN = 20;

    // pageSize() is static, so it can be called here before the base exists. The first size has to
    // be passed in this way, as the base constructor does not call setScreenDimentions().
    explicit PageView(platform::Creation creation) : TaviskCostCalcStatesGroup(creation, pageSize()) {}

protected:
    // Without this the page would keep the size it was created with when the window is resized or
    // turned.
    void setScreenDimentions() override { setSize(pageSize()); }

private:
    // Only the height is reduced: a window of 400 by 800 gives a page of 400 by 780.
    static QSizeF pageSize() { return ui::Application::topLevel().size() - QSizeF(0, BOTTOM_MARGIN); }
};

// Its frames are the flags of en, fr, it, de and es. An opaque dropShadow marks the chosen one.
struct LanguageFlag : ui::FrameButton {
    using FrameButton::FrameButton;

    // The controls are given the flag itself as their parent, not the page, so the same two names
    // can be used in each flag.
    ui::Label tf{*this, "tf"};
    ui::Control dropShadow{*this, "dropShadow"};
};

// A visible glow marks the chosen one.
struct CurrencyButton : ui::Button {
    using Button::Button;

    // Belongs to its button in the same way, so each currency has a glow of its own.
    ui::Control glow{*this, "glow"};
};

class SettingsPageView : public PageView {
public:
    // The members are built before the constructor body runs, so the listener can use scrllr
    // although it is declared further down.
    explicit SettingsPageView(platform::Creation creation) : PageView(creation)
    {
        // In this state the page does not scroll, and must not be left half-way down.
        listen(*this, STATE_CHANGE, [this] {
            // Looks at the state after the change. A change to another state leaves the scroll
            // position as it is.
            if (currentState() == "landscapePhone")
                scrllr.scrollToTop();
        });
    }

    ui::Label pageTitle{*this, "pageTitle"};
    ui::Label selectLangTxt{*this, "selectLangTxt"};
    // The flags are built in place in the array, with no copy or move, so the *this that their own
    // controls received stays valid. A further language needs another entry here and a larger
    // array size.
    std::array<LanguageFlag, 5> allFlags{
        {{*this, "flag0"}, {*this, "flag1"}, {*this, "flag2"}, {*this, "flag3"}, {*this, "flag4"}}};
    ui::Label pleaseSelectCurrency{*this, "pleaseSelectCurrency"};
    // Built in place like the flags, for the same reason. The size must match the number of names.
    std::array<CurrencyButton, 3> allCurrencySymbols{{{*this, "curr0"}, {*this, "curr1"}, {*this, "curr2"}}};
    ui::Label locationLabel{*this, "locationLabel"};
    ui::Label locationText{*this, "locationText"};
    ui::Button locationSelect{*this, "locationSelect"};
    ui::Label selectButtonText{*this, "selectButtonText"};
    ui::Button launchBt{*this, "launchBt"};
    ui::Label launchTxt{*this, "launchTxt"};
    ui::Scroller scrllr{*this, "scrllr"};
};

// Inherits the constructor, so the page adds no behaviour to the sizing of PageView.
class ProductSelectPageView : public PageView {
public:
    using PageView::PageView;

    ui::Label selectProdTxt{*this, "selectProdTxt"};
    // Only the group is named; this class puts no tiles into it.
    ui::Group productsContainer{*this, "productsContainer"};
    ui::Button selectBtn{*this, "selectBtn"};
    ui::Label selectTxt{*this, "selectTxt"};
    ui::Button backBtn{*this, "backBtn"};
};

// The controls are not linked to each other here: moving paperVolume does not by itself change the
// text of volumeTf.
class CalculatorPage1View : public PageView {
public:
    using PageView::PageView;

    ui::Group productContainer{*this, "productContainer"};
    ui::Label pageSizeTxt{*this, "pageSizeTxt"};
    ui::Group papersContainer{*this, "papersContainer"};
    ui::Label monthlyVolumeTxt{*this, "monthlyVolumeTxt"};
    ui::Slider paperVolume{*this, "paperVolume"};
    ui::Label volumeTf{*this, "volumeTf"};
    ui::Label volumeNoteLabel{*this, "volumeNoteLabel"};
    ui::Button openInputBtn{*this, "openInputBtn"};
    ui::Label enterVolumeButtonText{*this, "enterVolumeButtonText"};
    // Control names need to be distinct only within one page. selectBtn and backBtn are used on
    // several.
    ui::Button selectBtn{*this, "selectBtn"};
    ui::Label selectTxt{*this, "selectTxt"};
    ui::Button backBtn{*this, "backBtn"};
};

// The button keeps the name selectBtn as on the page before, but its text is calculateTxt here,
// not selectTxt.
class CalculatorPage2View : public PageView {
public:
    using PageView::PageView;

    ui::Group productContainer{*this, "productContainer"};
    ui::Label applicationSelectedTxt{*this, "applicationSelectedTxt"};
    ui::Label applicationTf{*this, "applicationTf"};
    ui::Group appItemsContainer{*this, "appItemsContainer"};
    ui::Label selectModeTxt{*this, "selectModeTxt"};
    // A plain group, so the number of mode buttons is not fixed by this class.
    ui::Group btnsContainer{*this, "btnsContainer"};
    ui::Button selectBtn{*this, "selectBtn"};
    ui::Label calculateTxt{*this, "calculateTxt"};
    ui::Button backBtn{*this, "backBtn"};
};

// The containers come in two pairs, a product and an application for the result itself and the
// same again for the comparison. Nothing here hides the second pair when there is no comparison.
class ResultsPageView : public PageView {
public:
    using PageView::PageView;

    ui::Group productContainer{*this, "productContainer"};
    ui::Group applicationContainer{*this, "applicationContainer"};
    ui::Group comparisonProductContainer{*this, "comparisonProductContainer"};
    ui::Group comparisonApplicationContainer{*this, "comparisonApplicationContainer"};
    ui::Group barsContainer{*this, "barsContainer"};
    ui::Label footnote{*this, "footnote"};
    ui::Label footnote2{*this, "footnote2"};
    ui::Button gotoMenuBtn{*this, "gotoMenuBtn"};
    ui::Label changeProductTf{*this, "changeProductTf"};
    ui::Button compareBtn{*this, "compareBtn"};
    ui::Label compareTf{*this, "compareTf"};
    ui::Button backBtn{*this, "backBtn"};
};

// An install does not depend on this page. The running manager is held elsewhere and carries on
// when the page has gone, so a new page has to ask for it through
// UpdateDownloadManager::running().
class UpdateManagerView : public PageView {
public:
    using PageView::PageView;

    ui::Label title{*this, "title"};
    ui::Label description{*this, "description"};
    ui::Label message{*this, "message"};
    ui::Label version{*this, "version"};
    ui::Button updateButton{*this, "updateButton"};
    ui::Label updateTxt{*this, "updateTxt"};
    ui::Button backBtn{*this, "backBtn"};
};

} // namespace taviskcostcalc::views::pages
