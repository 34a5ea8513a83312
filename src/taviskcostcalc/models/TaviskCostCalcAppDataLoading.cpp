// The load chain: settings, language, products, product phrases, locations. It runs on the first handle,
// under the busy lock, and always ends: what is stored and cannot be read gives way to what the app ships.
#include "services/locations/Locations.h"
#include "services/products/Products.h"
#include "taviskcostcalc/models/ProductsData.h"
#include "taviskcostcalc/models/StagedInstall.h"
#include "taviskcostcalc/models/TaviskCostCalcAppData.h"

namespace taviskcostcalc::models {

using platform::CallPtr;
using valueObjects::TvkLocations;
using valueObjects::TvkProducts;
using zentrel::filemanager::FileManagerEvent;

namespace {

// A template rather than a method, so that each instance is a plain function of one address and
// fits the load parameter of loadChosenCopy().
template <class Service>
CallPtr<typename Service::Result> loadThrough(const QString &url)
{
    const auto service = platform::create<Service>();
    service->setFileURL(url);
    return service->getData();
}

// Has the same shape as loadThrough(), which lets the phrases go through loadChosenCopy() as the
// products and locations do.
CallPtr<Phrases> loadPhrases(const QString &url)
{
    return platform::loadAndDecode<Phrases>(url, TaviskCostCalcAppData::decodePhrases);
}

// The code goes into file addresses, so it must not be able to lead anywhere else.
bool isLanguageCode(const QString &text)
{
    // A dot or a slash is refused, so "pt_BR" passes and "../x" does not. An empty text would
    // pass, but allFilesLoaded() sends only a non-empty one this way.
    return std::ranges::all_of(text, [](QChar c) { return c.isLetterOrNumber() || c == '_' || c == '-'; });
}

} // namespace

// The order matters. The stored settings come first because they hold the content version, which
// recover() is given and which later decides between downloaded and own files. No data file is
// loaded before the recovery has run.
void TaviskCostCalcAppData::allFilesLoaded()
{
    buildPaperFormats();
    const QString savedLanguage = readUserData();
    StagedInstall::recover(dataDirectory(), currentContentVersion());
    if (savedLanguage.isEmpty())
        loadProducts();
    else
        loadSavedLanguage(savedLanguage);
}

// Takes the stored settings over, but for the language, which it gives back to be loaded.
QString TaviskCostCalcAppData::readUserData()
{
    const QString path = dataDirectory().filePath(USER_DATA_FILE_NAME);
    // On a first start there is no file. The empty result makes allFilesLoaded() go straight to
    // the products, in the configured language.
    if (!QFileInfo::exists(path))
        return {};

    // Stays an empty element when the file cannot be parsed. The lookups below then find no
    // attributes, and the properties keep their defaults.
    platform::XmlElement stored;
    try {
        stored = platform::parseXml(fileSystemManager()->readFileAsByteArray(path));
    } catch (const platform::Error &failure) {
        logger().error(tagged("The settings cannot be read; using the defaults. " + failure.message()));
    }

    // An attribute that is missing leaves its property alone, so a file that lacks some settings
    // still gives the ones it has.
    const auto takeOver = [&](QStringView attribute, const QString &property) {
        if (const auto value = stored.attribute(attribute))
            setValue(property, *value);
    };
    takeOver(u"currency", PROP_SELECTED_CURRENCY);
    takeOver(u"location", PROP_SELECTED_LOCATION);
    takeOver(u"lastUpdateCheck", PROP_LAST_UPDATE_CHECK);
    takeOver(u"contentVersion", PROP_CURRENT_CONTENT_VERSION);
    // A file without a language gives the same result as no file at all.
    return stored.attribute(u"language").value_or("");
}

void TaviskCostCalcAppData::loadSavedLanguage(const QString &saved)
{
    // The configured language is captured by value before the load starts, so the fallback returns
    // to it whatever the load has changed since.
    const auto keepConfigured = [this, saved, configured = language()] {
        logger().warn(tagged("There are no phrases for '" + saved + "'; using '" + configured + "'"));
        setLanguage(configured);
    };
    // A code that fails the test never reaches the file manager, and a load already under way is
    // not disturbed. Both cases continue with the configured language, so the chain does not stop
    // here.
    if (!isLanguageCode(saved) || fileManager().isLoading()) {
        keepConfigured();
        return loadProducts();
    }

    fileManager().loadLanguage(saved);
    m_languageLoad = fileManager().addEventListener(FileManagerEvent::FILE_GROUP_COMPLETE,
                                                    [this, keepConfigured](const FileManagerEvent &event) {
                                                        // One answer is enough. If the listener stayed, the
                                                        // next file group to complete would run the rest of
                                                        // the load chain again.
                                                        m_languageLoad.cancel();
                                                        if (event.fileGroup->loadErrorCount() > 0)
                                                            keepConfigured();
                                                        loadProducts();
                                                    });
}

void TaviskCostCalcAppData::loadProducts()
{
    // The failure names the app's own file because that is the last one tried: loadChosenCopy()
    // fails only after the own copy has failed.
    updateProductData()->then([this](const auto &) { loadProductPhrases(); },
                              [this](const auto &) { failStartUp(LOCAL_PRODUCTS_DATA_PATH); });
}

void TaviskCostCalcAppData::loadProductPhrases()
{
    // Waits for the products, and goes on to the locations only once the phrases of the current
    // language are in.
    changeProductTranslations()->then([this](const auto &) { loadLocations(); },
                                      [this](const auto &) { failStartUp(ownPhrasesPath(language())); });
}

void TaviskCostCalcAppData::loadLocations()
{
    // The locations are stored before the app is opened for use, as finishLoading() is the end of
    // the chain.
    const auto onResult = [this](const std::shared_ptr<TvkLocations> &loaded) {
        setLocations(loaded);
        finishLoading();
    };
    loadChosenCopy(LOCAL_LOCATIONS_PATH, OnTie::Own, loadThrough<services::locations::Locations>)
        ->then(onResult, [this](const auto &) { failStartUp(LOCAL_LOCATIONS_PATH); });
}

void TaviskCostCalcAppData::finishLoading()
{
    // The listener for activation is added last, so coming back to the app while it still loads
    // starts no update check. The check writes the settings file, which by now has been read.
    activateInteraction();
    checkForUpdate();
    listen(platform::Device::instance(), platform::Device::ACTIVATE,
           [this] { applicationActivateHandler(); });
}

// Used at the start and again after an install. Storing the products is attached here, so a caller
// needs to handle only what comes next.
CallPtr<std::shared_ptr<TvkProducts>> TaviskCostCalcAppData::updateProductData()
{
    auto call =
        loadChosenCopy(LOCAL_PRODUCTS_DATA_PATH, OnTie::Own, loadThrough<services::products::Products>);
    call->then([](const auto &products) { platform::create<ProductsData>()->setProductsData(products); });
    return call;
}

CallPtr<Phrases> TaviskCostCalcAppData::changeProductTranslations()
{
    // The language may change while the file loads. The copy makes the event name the language
    // whose phrases have arrived.
    const QString loading = language();
    // The phrases pass OnTie::Downloaded, where the products and locations pass OnTie::Own.
    auto call = loadChosenCopy(ownPhrasesPath(loading), OnTie::Downloaded, loadPhrases);
    call->then([this, loading, alive = shared_from_this()](const Phrases &phrases) {
        translations().populateLanguage(*phrases);
        dispatchEvent(
            ProductTranslationsEvent{platform::Event(CHANGE_PRODUCT_TRANSLATIONS_COMPLETE), loading});
    });
    return call;
}

Phrases TaviskCostCalcAppData::decodePhrases(const QByteArray &data)
{
    auto phrases = std::make_shared<Phrases::element_type>(
        std::make_shared<platform::XmlElement>(platform::parseXml(data)));
    // A well-formed file without phrases counts as a failure, with the same type of error as one
    // that cannot be parsed. An empty set never replaces the phrases in use.
    if (phrases->phraseAll().empty())
        throw platform::Error("The file holds no phrases.");
    return phrases;
}

// Loads the copy that the content versions choose; when that is a downloaded one and fails, the app's own.
template <class Result>
CallPtr<Result> TaviskCostCalcAppData::loadChosenCopy(const QString &ownPath, OnTie onTie,
                                                      CallPtr<Result> (*load)(const QString &url))
{
    // The caller gets this call at once. It is settled by whichever load ends the matter, so a
    // switch to the own copy does not show outside.
    auto call = std::make_shared<platform::Call<Result>>();
    const auto logFault = [this, alive = shared_from_this()](const QString &text) {
        logger().error(tagged(text));
    };
    const auto succeed = [call](const Result &result) { call->succeed(result); };
    const auto fail = [call, logFault](const QString &text) {
        logFault(text);
        call->fail(text);
    };

    // Swaps the leading part of the own path for the download directory. Only the length of
    // PROD_TRANS1 counts: if it had 5 characters, "app:/x/y.xml" would become PRODUCTS_DIRECTORY
    // followed by "x/y.xml". An own path must therefore begin with that prefix.
    const QString chosen = choosePath(ownPath, PRODUCTS_DIRECTORY + ownPath.mid(PROD_TRANS1.size()), onTie);
    // Captures by copy, since this runs after the function has returned and its parameters are
    // gone.
    load(chosen)->then(succeed, [=](const QString &text) {
        // The own copy was the one that failed, so there is nothing left to fall back on.
        if (chosen == ownPath)
            return fail(text);
        logFault(text + " Using the app's own copy.");
        // The second failure is final, so at most two loads are made.
        load(ownPath)->then(succeed, fail);
    });
    return call;
}

} // namespace taviskcostcalc::models
