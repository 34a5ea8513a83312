// The first page: language, currency and location. Each choice goes into the settings file at once.
#pragma once

#include "taviskcostcalc/controllers/pages/PageController.h"
#include "taviskcostcalc/views/pages/PageViews.h"
#include "taviskcostcalc/views/pages/components/PopUps.h"

namespace taviskcostcalc::controllers::pages {

class SettingsPageController : public PageController<views::pages::SettingsPageView> {
public:
    using PageController::PageController;

    void setView(platform::ui::View &view) override;
    void setTranslations();

private:
    void init();
    void markFlag(qsizetype index);
    void markCurrency(qsizetype index);
    void showLocation();

    void flag_clickHandler(qsizetype index);
    void loadSelectedLanguage();
    void languageSwitchComplete();
    void changeProductTranslationsCompleteEvent(const models::ProductTranslationsEvent &loaded);
    void currency_clickHandler(qsizetype index);
    void locationSelect_ClickHandler();
    void locationPop_CloseHandler(const platform::ui::PopUpCloseEvent &event);
    void launchHandler() { stateController().showProductSelectPage(); }

    // In the order of the flags and of the currency buttons.
    const QStringList allLanguages{AppData::LANGUAGE_EN, AppData::LANGUAGE_FR, AppData::LANGUAGE_IT,
                                   AppData::LANGUAGE_DE, AppData::LANGUAGE_ES};
    const QStringList allCurrencies{AppData::CURRENCY_EURO, AppData::CURRENCY_POUND,
                                    AppData::CURRENCY_DOLLAR};

    QString m_selectedLang;
    platform::Subscription m_languageSwitch; // the step that a switch is waiting for
    platform::Subscription m_popUpClose;
};

} // namespace taviskcostcalc::controllers::pages
