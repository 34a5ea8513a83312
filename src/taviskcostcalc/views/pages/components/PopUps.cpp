/*
 * Fills the pop-ups with translated text and ties their buttons to one of two ways of closing:
 * with a result, or plainly. The location pop-up keeps its country codes beside the rows of its
 * list, so that the selected index leads back to a code. The base constructor runs first and sets
 * up the layout state that the others rely on.
 */
#include "taviskcostcalc/views/pages/components/PopUps.h"

#include "taviskcostcalc/models/TaviskCostCalcAppData.h"

#include <QCollator>

namespace taviskcostcalc::views::pages::components {

using zentrel::translations::Translations;

AppPopUp::AppPopUp(platform::Creation creation) : PopUp(creation, ui::Application::topLevel().currentState())
{
    followState(ui::Application::topLevel());
    listen(*this, STATE_CHANGE, [this] { centre(); });
}

LocationSelectPopup::LocationSelectPopup(platform::Creation creation) : AppPopUp(creation)
{
    takeShareOfWindow();
    listen(ui::Application::topLevel(), RESIZE, [this] { takeShareOfWindow(); });
    listen(doneButton, ui::TAP, [this] { doneButton_clickHandler(); });

    const Translations translations;
    listTitle.setText(translations.getTranslation("location").trimmed());
    selectText.setText(translations.getTranslation("select"));
    fillList();
}

void LocationSelectPopup::fillList()
{
    struct Entry {
        QString data;
        QString text;
    };

    const auto appData = platform::create<models::TaviskCostCalcAppData>();
    const Translations translations;
    std::vector<Entry> entries;
    for (const auto &location : appData->locations()->locations())
        entries.push_back({location->countryCode().value_or(""),
                           translations.getTranslation(location->textID().value_or(""))});
    // Sorted by the translated names under the rules of the current language, so the order differs
    // between languages. Equal names keep the order of the records.
    std::ranges::stable_sort(entries, QCollator(QLocale(appData->language())), &Entry::text);

    QStringList texts;
    for (const Entry &entry : entries) {
        // Filled in the same pass as the texts, after sorting: row 2 of the list must be code 2
        // here. The codes are appended and not cleared first, so a second call would break that
        // match.
        m_countryCodes += entry.data;
        texts += entry.text;
    }
    list.setTexts(texts);
    // A selected location that is not in the list gives -1, which becomes row 0.
    list.setSelectedIndex(std::max(0, int(m_countryCodes.indexOf(appData->selectedLocation()))));
}

void LocationSelectPopup::takeShareOfWindow()
{
    setSize((ui::Application::topLevel().size() * 0.9).toSize());
}

void LocationSelectPopup::doneButton_clickHandler()
{
    // An index outside the list, such as -1, yields an empty code, and the pop-up then closes
    // without commit.
    const QString code = m_countryCodes.value(list.selectedIndex());
    close(!code.isEmpty(), code);
}

TextInputPopup::TextInputPopup(platform::Creation creation) : AppPopUp(creation)
{
    listen(*this, CREATION_COMPLETE, [this] { textInput.setFocus(); });
    listen(textInput, ui::ENTER, [this] { commit(); });
    listen(okButton, ui::TAP, [this] { commit(); });
    listen(cancelButton, ui::TAP, [this] { close(); });

    const Translations translations;
    ui::Label(okButton, "okText").setText(translations.getTranslation("okBt"));
    ui::Label(cancelButton, "cancelText").setText(translations.getTranslation("cancelBt"));
}

void TextInputPopup::commit()
{
    // Empty input leaves the pop-up open. Nothing is trimmed, so a single space is committed.
    if (!textInput.text().isEmpty())
        close(true, textInput.text());
}

MessagePopup::MessagePopup(platform::Creation creation) : AppPopUp(creation)
{
    listen(okButton, ui::TAP, [this] { close(); });
}

} // namespace taviskcostcalc::views::pages::components
