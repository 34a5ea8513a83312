/*
 * Marks the current language and currency, shows the location, and opens the product page from the
 * launch button. Currency and location go straight to the app data and then to the settings file.
 * A language takes two waits: the file manager loads its files, then the app data changes the
 * product translations, and only after that are the page's texts set and the settings written.
 * m_selectedLang holds the wanted language throughout, and both steps are checked against it.
 */
#include "taviskcostcalc/controllers/pages/SettingsPageController.h"

namespace taviskcostcalc::controllers::pages {

using platform::ui::PopUp;
using platform::ui::PopUpCloseEvent;
using zentrel::filemanager::FileManagerEvent;

void SettingsPageController::setView(platform::ui::View &view)
{
    // The base must hold the view first, since init reaches it through page().
    PageController::setView(view);
    init();
}

void SettingsPageController::init()
{
    listen(page().locationSelect, TAP, [this] { locationSelect_ClickHandler(); });
    listen(page().launchBt, TAP, [this] { launchHandler(); });

    for (qsizetype i = 0; i < allLanguages.size(); ++i) {
        views::pages::LanguageFlag &flag = page().allFlags.at(i);
        // Frames count from 1: the language at index 0 shows frame 1, and the one at index 4 shows
        // frame 5.
        flag.gotoFrame(int(i) + 1);
        flag.tf.setText(allLanguages[i]);
        listen(flag, TAP, [this, i] { flag_clickHandler(i); });
    }
    for (qsizetype i = 0; i < allCurrencies.size(); ++i)
        listen(page().allCurrencySymbols.at(i), TAP, [this, i] { currency_clickHandler(i); });

    // A stored value that has no button marks the first one and stays as it is.
    markFlag(std::max<qsizetype>(0, allLanguages.indexOf(appData().language())));
    markCurrency(std::max<qsizetype>(0, allCurrencies.indexOf(taviskCostCalcAppData().selectedCurrency())));
    setTranslations();
}

void SettingsPageController::setTranslations()
{
    page().pageTitle.setText(phrase("costCalculator"));
    page().selectLangTxt.setText(phrase("pleaseSelectLanguage"));
    page().pleaseSelectCurrency.setText(phrase("pleaseSelectCurrency"));
    page().locationLabel.setText(phrase("location") + ":");
    page().selectButtonText.setText(phrase("select"));
    page().launchTxt.setText(phrase("launch"));
    // The location's name is a phrase too, so a language change has to set it again.
    showLocation();
}

void SettingsPageController::markFlag(qsizetype index)
{
    for (qsizetype i = 0; i < allLanguages.size(); ++i)
        page().allFlags.at(i).dropShadow.setOpacity(i == index ? 1 : 0);
}

void SettingsPageController::markCurrency(qsizetype index)
{
    for (qsizetype i = 0; i < allCurrencies.size(); ++i)
        page().allCurrencySymbols.at(i).glow.setVisible(i == index);
}

void SettingsPageController::showLocation()
{
    const auto location = taviskCostCalcAppData().getSelectedLocation();
    page().locationText.setText(location ? phrase(location->textID()) : QString());
}

void SettingsPageController::flag_clickHandler(qsizetype index)
{
    markFlag(index);
    // Set before the load starts, as both later steps compare against it.
    m_selectedLang = allLanguages[index];
    loadSelectedLanguage();
}

// The file manager loads one language at a time. A tap during a load waits for its end, and the last
// tap wins.
void SettingsPageController::loadSelectedLanguage()
{
    auto &fileManager = appData().fileManager();
    m_languageSwitch = fileManager.addEventListener(FileManagerEvent::FILE_GROUP_COMPLETE,
                                                    [this] { languageSwitchComplete(); });
    // With French loading and German tapped, nothing starts here; when French is done,
    // languageSwitchComplete sees that it is not the wanted language and comes back to load
    // German.
    if (!fileManager.isLoading())
        fileManager.loadLanguage(m_selectedLang);
}

void SettingsPageController::languageSwitchComplete()
{
    if (appData().language() != m_selectedLang)
        return loadSelectedLanguage();

    // The listener is in place before the translations are asked for, so an answer that comes at
    // once is not missed.
    m_languageSwitch = appData().addEventListener(AppData::CHANGE_PRODUCT_TRANSLATIONS_COMPLETE,
                                                  [this](const models::ProductTranslationsEvent &loaded) {
                                                      changeProductTranslationsCompleteEvent(loaded);
                                                  });
    taviskCostCalcAppData().changeProductTranslations();
}

void SettingsPageController::changeProductTranslationsCompleteEvent(
    const models::ProductTranslationsEvent &loaded)
{
    // The phrases of a language that was left for another may still come in, before or after its own.
    if (loaded.language != m_selectedLang)
        return;
    // The switch is over, so later translation events must not run this again.
    m_languageSwitch.cancel();
    setTranslations();
    taviskCostCalcAppData().writeUserData();
}

void SettingsPageController::currency_clickHandler(qsizetype index)
{
    markCurrency(index);
    taviskCostCalcAppData().setSelectedCurrency(allCurrencies[index]);
    taviskCostCalcAppData().writeUserData();
}

void SettingsPageController::locationSelect_ClickHandler()
{
    auto &popUp = PopUp::open(platform::create<views::pages::components::LocationSelectPopup>(), page());
    m_popUpClose = popUp.addEventListener(
        PopUp::CLOSE, [this](const PopUpCloseEvent &event) { locationPop_CloseHandler(event); });
}

void SettingsPageController::locationPop_CloseHandler(const PopUpCloseEvent &event)
{
    // Empty data carries no location to set, so the present one and the settings file stay as they
    // are.
    if (event.data.isEmpty())
        return;
    taviskCostCalcAppData().setSelectedLocation(event.data);
    showLocation();
    taviskCostCalcAppData().writeUserData();
}

} // namespace taviskcostcalc::controllers::pages
