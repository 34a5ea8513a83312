// The app's shared state: the settings, the paper formats, the locations, which copy of the product
// data is in use, and whether the data server has a newer one.
#pragma once

#include "platform/Call.h"
#include "platform/ReachabilityMonitor.h"
#include "taviskcostcalc/models/FormatObject.h"
#include "valueObjects/Locations.h"
#include "valueObjects/Products.h"
#include "zentrel/air/FileSystemManager.h"
#include "zentrel/app/model/AppDataBase.h"

namespace taviskcostcalc::models {

using PaperFormats = std::vector<FormatObject>;
using Phrases = std::shared_ptr<zentrel::xmla::translations::XMLATranslations>;

// The product phrases of a language are in.
struct ProductTranslationsEvent : platform::Event {
    QString language;
};

class TaviskCostCalcAppData : public zentrel::app::model::AppDataBase {
public:
    static constexpr platform::EventType<ProductTranslationsEvent> CHANGE_PRODUCT_TRANSLATIONS_COMPLETE{
        u"changeProductTranslationsComplete"};

    static inline const QString APP_NAME = "Tavisk Cost Calc";

    static inline const QString CURRENCY_EURO = "euro";
    static inline const QString CURRENCY_POUND = "pound";
    static inline const QString CURRENCY_DOLLAR = "dollar";
    static inline const QString DEFAULT_CURRENCY = CURRENCY_EURO;
    static inline const QString DEFAULT_LOCATION = "GB";

    static inline const QString LANGUAGE_EN = "en";
    static inline const QString LANGUAGE_FR = "fr";
    static inline const QString LANGUAGE_IT = "it";
    static inline const QString LANGUAGE_DE = "de";
    static inline const QString LANGUAGE_ES = "es";

    // The app's own files
    static inline const QString LOCAL_PRODUCTS_DATA_PATH = "library/products/products.xml";
    static inline const QString LOCAL_LOCATIONS_PATH = "library/products/locations.xml";
    static inline const QString PROD_TRANS1 = "library/products/";
    static inline const QString PROD_TRANS2 = "_translations.xml";

    // The data directory, and what is in it
    static inline const QString DATA_DIRECTORY_PATH = "TaviskInkCostCalculator/UserData";
    static inline const QString USER_DATA_FILE_NAME = "UserData.xml";
    static inline const QString PRODUCTS_DIRECTORY = "products/";
    static inline const QString ASSETS_DIRECTORY = "assets/";
    static inline const QString PRODUCT_DATA_FILE_NAME = "products.xml";
    static inline const QString LOCATIONS_FILE_NAME = "locations.xml";

    // On the data server
    static inline const QString UPDATE_DATA_ZIP_FILE = "updatedata.zip";
    static inline const QString UPDATE_CHECK_FILE = "update.xml";

    static inline const QString PROP_FORMAT_1 = "format1Dimensions";
    static inline const QString PROP_FORMAT_2 = "format2Dimensions";
    static inline const QString PROP_FORMAT_3 = "format3Dimensions";
    static inline const QString PROP_FORMAT_4 = "format4Dimensions";
    static inline const QString PROP_FORMAT_5 = "format5Dimensions";
    static inline const QString PROP_FORMAT_6 = "format6Dimensions";
    static inline const QString PROP_FORMAT_7 = "format7Dimensions";
    static inline const QString PROP_FORMAT_8 = "format8Dimensions";
    static inline const QString PROP_FORMAT_9 = "format9Dimensions";
    static inline const QString PROP_FORMAT_10 = "format10Dimensions";
    static inline const QString PROP_FORMAT_11 = "format11Dimensions";
    static inline const QString PROP_PAPER_FORMATS = "paperFormats";
    static inline const QString PROP_SELECTED_CURRENCY = "selectedCurrency";
    static inline const QString PROP_SELECTED_LOCATION = "selectedLocation";
    static inline const QString PROP_LOCATIONS = "locations";
    static inline const QString PROP_FILE_SYSTEM_MANAGER = "fileSystemManager";
    static inline const QString PROP_CURRENT_CONTENT_VERSION = "currentContentVersion";
    static inline const QString PROP_INTERNAL_CONTENT_VERSION = "internalContentVersion";
    static inline const QString PROP_LAST_UPDATE_CHECK = "lastUpdateCheck";
    static inline const QString PROP_OPERATION_MODE = "operationMode";
    static inline const QString PROP_UPDATE_DETECTED = "updateDetected";
    static inline const QString PROP_INTERNET_AVAILABLE = "internetAvailable";
    static inline const QString PROP_URL_MONITOR = "urlMonitor";
    static inline const QString PROP_PERFORMING_UPDATE_CHECK = "performingUpdateCheck";

    using AppDataBase::AppDataBase;

    // To be called before the first handle is made.
    static void setServerAddresses(const QString &liveRoot, const QString &testRoot, const QString &probe);

    zentrel::app::model::AppProperties properties() override;

    QString selectedCurrency() const { return getText(PROP_SELECTED_CURRENCY); }
    void setSelectedCurrency(const QString &currency) { setValue(PROP_SELECTED_CURRENCY, currency); }
    // A country code.
    QString selectedLocation() const { return getText(PROP_SELECTED_LOCATION); }
    void setSelectedLocation(const QString &code) { setValue(PROP_SELECTED_LOCATION, code); }
    // A failed write is logged, leaves the old file whole and gives false.
    bool writeUserData() const;

    QString getSelectedCurrencySymbol() const;
    QString formatCurrency(const QString &value) const { return formatCurrency(value, selectedCurrency()); }
    static QString formatCurrency(const QString &value, const QString &currency);

    // Formats are numbered from 1.
    QString formatDimensions(int number) const;
    void setFormatDimensions(int number, const QString &widthHeight);
    PaperFormats paperFormats() const;
    void setPaperFormats(const PaperFormats &formats);

    std::shared_ptr<valueObjects::TvkLocations> locations() const;
    void setLocations(const std::shared_ptr<valueObjects::TvkLocations> &locations);
    // The selected country, else the default one, else the first; null when there are none.
    std::shared_ptr<valueObjects::TvkLocation> getSelectedLocation() const;

    // Of the data that ships with the app, and of the data last installed ("0" when none).
    QString internalContentVersion() const { return getText(PROP_INTERNAL_CONTENT_VERSION); }
    void setInternalContentVersion(const QString &version)
    {
        setValue(PROP_INTERNAL_CONTENT_VERSION, version);
    }
    QString currentContentVersion() const { return getText(PROP_CURRENT_CONTENT_VERSION); }
    void setCurrentContentVersion(const QString &version) { setValue(PROP_CURRENT_CONTENT_VERSION, version); }

    // Makes it when it is missing.
    QDir getDataDirectory() const;
    // The address of the downloaded or the app's own copy; empty for a path that leads out of assets/.
    QString getImagePath(const QString &path) const;

    // Both take the app's own copy when the downloaded one cannot be read, and have done their own
    // work by the time the caller hears of the result.
    platform::CallPtr<std::shared_ptr<valueObjects::TvkProducts>> updateProductData();
    // Loads the product phrases of the current language, then raises CHANGE_PRODUCT_TRANSLATIONS_COMPLETE
    // on this handle, naming that language.
    platform::CallPtr<Phrases> changeProductTranslations();
    // Fails on anything but a file with phrases in it.
    static Phrases decodePhrases(const QByteArray &data);

    QString operationMode() const { return getText(PROP_OPERATION_MODE); }
    void setOperationMode(const QString &mode) { setValue(PROP_OPERATION_MODE, mode); }
    bool isTestMode() const { return operationMode() == "test"; }
    // Ends in "/".
    QString getProductsDataOnlineURL() const;
    // The version that the data server's version file names, if it names one.
    platform::CallPtr<std::optional<QString>> fetchServerVersion() const;
    bool updateDetected() const { return getValue(PROP_UPDATE_DETECTED).toFlag(); }
    void setUpdateDetected(bool detected) { setValue(PROP_UPDATE_DETECTED, detected); }
    bool internetAvailable() const { return getValue(PROP_INTERNET_AVAILABLE).toFlag(); }
    std::shared_ptr<platform::ReachabilityMonitor> urlMonitor() const;

    static QString getOS();

protected:
    void init() override;
    std::shared_ptr<zentrel::dataset::IDataSet> newDataSet() override { return nullptr; }
    std::shared_ptr<zentrel::sharedobject::ISharedObjectManager> newSharedObjectManager() override;
    void createFileProcessors() override;
    void updateApplicationDetails() override;
    void allFilesLoaded() override;

    void urlMonitor_statusEventHandler();
    void applicationActivateHandler();

private:
    // In a tie of versions, the products and locations are the app's own, and the phrases and pictures
    // the downloaded ones.
    enum class OnTie { Own, Downloaded };

    static inline QString LIVE_PRODUCTS_DATA_ONLINE_URL;
    static inline QString DEV_PRODUCTS_DATA_ONLINE_URL;
    static inline QString REACHABILITY_URL;

    static QDir dataDirectory();
    void buildPaperFormats();
    std::shared_ptr<zentrel::air::FileSystemManager> fileSystemManager() const;
    QString choosePath(const QString &ownPath, const QString &downloadedPath, OnTie onTie) const;

    // The load chain, in TaviskCostCalcAppDataLoading.cpp
    QString readUserData();
    void loadSavedLanguage(const QString &saved);
    void loadProducts();
    void loadProductPhrases();
    void loadLocations();
    void finishLoading();
    QString ownPhrasesPath(const QString &language) const { return PROD_TRANS1 + language + PROD_TRANS2; }
    template <class Result>
    platform::CallPtr<Result> loadChosenCopy(const QString &ownPath, OnTie onTie,
                                             platform::CallPtr<Result> (*load)(const QString &url));

    // The update check, in TaviskCostCalcAppDataUpdates.cpp
    void startReachabilityMonitor();
    void checkForUpdate();
    void completeUpdateCheck(const std::optional<QString> &serverVersion);
    static QString getTodaysDateCode();

    platform::Subscription m_languageLoad;
    platform::Subscription m_checkAfterProbe;
};

} // namespace taviskcostcalc::models
