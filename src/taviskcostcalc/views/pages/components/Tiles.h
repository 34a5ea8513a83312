// The tiles that the pages fill with printers, applications and paper formats. Each takes its size
// from the container it is put into.
#pragma once

#include "taviskcostcalc/views/TaviskCostCalcStatesGroup.h"
#include "valueObjects/Products.h"

namespace taviskcostcalc::views::pages::components {

class ProductItem : public TaviskCostCalcStatesGroup {
public:
    using TaviskCostCalcStatesGroup::TaviskCostCalcStatesGroup;

    void showHighLight();
    void hideHighLight();

    ui::Label productName{*this, "productName"};
    ui::Picture productImage{*this, "productImage"};
    ui::Control highLight{*this, "highLight"};
    // Disabled until a page wants the taps.
    ui::Button tapArea{*this, "tapArea"};
    std::shared_ptr<valueObjects::TvkProduct> product;

private:
    bool m_hidden = true;
    platform::Subscription m_animationEnd;
};

class ComparisonProductItem : public TaviskCostCalcStatesGroup {
public:
    using TaviskCostCalcStatesGroup::TaviskCostCalcStatesGroup;

    bool comparisonSelected() const { return checkBox.isSelected(); }
    void setComparisonSelected(bool selected) { checkBox.setSelected(selected); }

    ui::Label productName{*this, "productName"};
    ui::Picture productImage{*this, "productImage"};
    ui::Toggle checkBox{*this, "checkBox"};
    ui::Button tapArea{*this, "tapArea"};
};

class ApplicationItem : public zentrel::app::extensions::flex::view::GroupViewBase {
public:
    using GroupViewBase::GroupViewBase;

    ui::Picture appImage{*this, "appImage"};
    ui::Label appText{*this, "appText"};
    ui::Label coverageText{*this, "coverageText"};
    ui::Control glowFilter{*this, "glowFilter"};
    // Disabled until a page wants the taps.
    ui::Button tapArea{*this, "tapArea"};
};

// The tile of one paper format: a view, in spite of its name.
class PaperFormatController : public ui::Component {
public:
    using Component::Component;

    ui::Button view{*this, "view"};
    // Opaque on the chosen format.
    ui::Control dropShadow{view, "dropShadow"};
    ui::Label formatName{*this, "formatName"};
    // Its position among all paper formats.
    int originalIndex = 0;
};

} // namespace taviskcostcalc::views::pages::components
