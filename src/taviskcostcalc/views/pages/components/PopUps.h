// The app's three modal pop-ups. Each reports its result in its close event, and nowhere else.
#pragma once

#include "platform/ui/PopUp.h"
#include "taviskcostcalc/views/TaviskCostCalcStatesGroup.h"

namespace taviskcostcalc::views::pages::components {

// Follows the application's layout state, and moves back to the middle at each change.
class AppPopUp : public ui::PopUp {
public:
    explicit AppPopUp(platform::Creation creation);
};

// Commits with the country code of the selected location.
class LocationSelectPopup : public AppPopUp {
public:
    explicit LocationSelectPopup(platform::Creation creation);

    ui::Label listTitle{*this, "listTitle"};
    ui::List list{*this, "list"};
    ui::Button doneButton{*this, "doneButton"};
    ui::Label selectText{*this, "selectText"};

private:
    void fillList();
    void takeShareOfWindow();
    void doneButton_clickHandler();

    QStringList m_countryCodes; // in the order of the list
};

// Commits with the text that was typed.
class TextInputPopup : public AppPopUp {
public:
    explicit TextInputPopup(platform::Creation creation);

    ui::Label labelText{*this, "labelText"};
    ui::TextInput textInput{*this, "textInput"};
    ui::Button okButton{*this, "okButton"};
    ui::Button cancelButton{*this, "cancelButton"};

private:
    void commit();
};

// Its one button closes it without commit, whatever the button says.
class MessagePopup : public AppPopUp {
public:
    explicit MessagePopup(platform::Creation creation);

    ui::Label titleText{*this, "titleText"};
    ui::Label labelText{*this, "mainLabel"};
    ui::Label buttonText{*this, "buttonText"};
    ui::Control busy{*this, "busy"};
    ui::Button okButton{*this, "okButton"};
};

} // namespace taviskcostcalc::views::pages::components
