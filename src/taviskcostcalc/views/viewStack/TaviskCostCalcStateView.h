// The frame around every page: background, logo, page navigator, update button and test warning.
#pragma once

#include "platform/ui/PopUp.h"
#include "taviskcostcalc/views/TaviskCostCalcStatesGroup.h"

namespace taviskcostcalc::views::viewStack {

// Keeps itself as large as the application's top level and lets the page navigator fill its
// container. The size is passed on at construction and set again whenever setScreenDimentions is
// called. The update button's text colour is read and written as a plain number, to suit the two
// colour constants.
class TaviskCostCalcStateView : public TaviskCostCalcStatesGroup, public ui::IPopUpLayer {
public:
    static constexpr QRgb normalColour = 0x002884;
    static constexpr QRgb activeColour = 0xE80000;

    explicit TaviskCostCalcStateView(platform::Creation creation)
        : TaviskCostCalcStatesGroup(creation, ui::Application::topLevel().size())
    {
        fillParent(pagesContainer);
    }

    // QColor::rgb() includes the alpha, so normalColour would come back as 0xFF002884. The mask
    // makes it 0x002884 again, equal to the constant.
    QRgb updateText2TextColour() const { return updateButtonText.colour().rgb() & RGB_MASK; }
    void setUpdateText2TextColour(QRgb colour) { updateButtonText.setColour(QColor(colour)); }

    ui::PageNavigator &pagesContainer =
        ui::Group(*this, "pagesContainer").addElement(platform::create<ui::PageNavigator>());
    ui::Button updateButton{*this, "updateButton"};
    ui::Label updateButtonText{*this, "updateButtonText"};
    ui::Control buttonImage{*this, "buttonImage"};
    ui::Control testWarning{*this, "testWarning"};

protected:
    void setScreenDimentions() override { setSize(ui::Application::topLevel().size()); }
};

// An empty page.
class StartView : public ui::NavigatorPage {
public:
    using NavigatorPage::NavigatorPage;
};

} // namespace taviskcostcalc::views::viewStack
