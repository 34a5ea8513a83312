// One print mode: a radio button and its name, tapped as a whole.
#pragma once

#include "platform/ui/Controls.h"

namespace taviskcostcalc::views {

class ModeRadioButton : public platform::ui::Component {
public:
    ModeRadioButton(platform::Creation creation, const QString &text) : Component(creation)
    {
        label.setText(text);
    }

    void setSelected(bool selected) { btn.setSelected(selected); }
    bool getSelected() const { return btn.isSelected(); }

    platform::ui::Button tapArea{*this, "tapArea"};
    platform::ui::Toggle btn{*this, "btn"};
    platform::ui::Label label{*this, "label"};
};

} // namespace taviskcostcalc::views
