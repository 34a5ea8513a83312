// One row of the results: a label with one value, or with the current and the kept one. The bold
// rows are the costs.
#pragma once

#include "taviskcostcalc/views/TaviskCostCalcStatesGroup.h"

namespace taviskcostcalc::views::pages::components {

class OutcomeRenderer : public TaviskCostCalcStatesGroup {
public:
    using TaviskCostCalcStatesGroup::TaviskCostCalcStatesGroup;

    void setUp(const QString &label, const QString &value, bool bold)
    {
        m_labelTxt.setText(label, bold);
        m_valueTxt.setText(value, bold);
    }

private:
    ui::Label m_labelTxt{*this, "_labelTxt"};
    ui::Label m_valueTxt{*this, "_valueTxt"};
};

class ComparisonRenderer : public TaviskCostCalcStatesGroup {
public:
    using TaviskCostCalcStatesGroup::TaviskCostCalcStatesGroup;

    void setUp(const QString &label, const QString &value, bool bold, const QString &compare)
    {
        m_label.setText(label, bold);
        m_value.setText(value, bold);
        m_compare.setText(compare, bold);
    }

private:
    ui::Label m_label{*this, "label"};
    ui::Label m_value{*this, "value"};
    ui::Label m_compare{*this, "compare"};
};

} // namespace taviskcostcalc::views::pages::components
