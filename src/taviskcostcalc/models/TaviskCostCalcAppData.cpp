/*
 * Gives the app's shared settings their defaults, makes them reachable by name, writes the user's
 * part of them to an XML file, and chooses between shipped and downloaded copies of the data. Most
 * accessors are thin layers over one value store, addressed by property keys. The paper formats
 * are built in a second step from dimension texts that must be in the store by then. Which copy is
 * used depends on two content versions, the app's own and the installed one, which choosePath()
 * compares.
 */
#include "taviskcostcalc/models/TaviskCostCalcAppData.h"

#include "platform/Files.h"
#include "platform/Number.h"
#include "taviskcostcalc/models/sharedobject/TaviskCostCalcAppSharedObjectManager.h"
#include "zentrel/app/model/fileprocessors/FileProcessors.h"

namespace taviskcostcalc::models {

using namespace valueObjects;
using zentrel::air::FileSystemManager;
using AppData = TaviskCostCalcAppData;

namespace {

// The order matters: format number n is at position n - 1, and buildPaperFormats() keeps that
// position in the list it makes.
const QStringList FORMAT_KEYS{AppData::PROP_FORMAT_1,  AppData::PROP_FORMAT_2, AppData::PROP_FORMAT_3,
                              AppData::PROP_FORMAT_4,  AppData::PROP_FORMAT_5, AppData::PROP_FORMAT_6,
                              AppData::PROP_FORMAT_7,  AppData::PROP_FORMAT_8, AppData::PROP_FORMAT_9,
                              AppData::PROP_FORMAT_10, AppData::PROP_FORMAT_11};

// Empty for a currency that is not in the map.
QString symbolOf(const QString &currency)
{
    const QMap<QString, QString> symbols{
        {AppData::CURRENCY_EURO, "€"}, {AppData::CURRENCY_POUND, "£"}, {AppData::CURRENCY_DOLLAR, "$"}};
    return symbols.value(currency);
}

// The ampersand has to be replaced first. Otherwise "<" would turn into "&lt;" and then into
// "&amp;lt;". The closing blank separates this attribute from the next.
QString attribute(const QString &name, QString value)
{
    return name + "=\"" + value.replace('&', "&amp;").replace('<', "&lt;").replace('"', "&quot;") + "\" ";
}

} // namespace

void TaviskCostCalcAppData::init()
{
    AppDataBase::init();
    setOperationMode("live");
    setInternalContentVersion("1.15");
    setValue(PROP_FILE_SYSTEM_MANAGER, std::make_shared<FileSystemManager>());
    setSelectedCurrency(DEFAULT_CURRENCY);
    // "0" is below the app's own version set above, so the app's own copies are used until another
    // version is set here.
    setCurrentContentVersion("0");
    setSelectedLocation(DEFAULT_LOCATION);
    startReachabilityMonitor();
}

std::shared_ptr<zentrel::sharedobject::ISharedObjectManager> TaviskCostCalcAppData::newSharedObjectManager()
{
    return std::make_shared<sharedobject::TaviskCostCalcAppSharedObjectManager>();
}

void TaviskCostCalcAppData::createFileProcessors()
{
    using namespace zentrel::app::model::fileprocessors;
    addFileProcessor(std::make_shared<ProcessorXMLConfig>());
    addFileProcessor(std::make_shared<ProcessorCSSStyles>());
    addFileProcessor(std::make_shared<ProcessorXMLTranslations>());
}

void TaviskCostCalcAppData::updateApplicationDetails()
{
    setAppName(APP_NAME);
    setBuildDetails(1, 0, 0, 0, "24/11/2011 10:00");
}

zentrel::app::model::AppProperties TaviskCostCalcAppData::properties()
{
    // The base class's entries come first, and this class adds its own to them.
    auto all = AppDataBase::properties();
    for (const QString &key :
         FORMAT_KEYS
             + QStringList{PROP_SELECTED_CURRENCY, PROP_SELECTED_LOCATION, PROP_CURRENT_CONTENT_VERSION,
                           PROP_INTERNAL_CONTENT_VERSION, PROP_OPERATION_MODE}) {
        // The key is captured by value because the functions outlive the loop's variable. They
        // also hold this object's plain pointer, so they must not be called after it is gone.
        all.add(
            key, [this, key] { return getValue(key); },
            [this, key](const QString &text) { setValue(key, text); });
    }
    // These get no setter, as their values are objects or states that text cannot set.
    for (const QString &key : {PROP_PAPER_FORMATS, PROP_LOCATIONS, PROP_INTERNET_AVAILABLE, PROP_URL_MONITOR})
        all.add(
            key, [this, key] { return getValue(key); }, nullptr);
    all.add(PROP_UPDATE_DETECTED, *this, &AppData::updateDetected, &AppData::setUpdateDetected);
    return all;
}

bool TaviskCostCalcAppData::writeUserData() const
{
    // Byte for byte the form that stored files have, down to the blank before the closing bracket.
    const QString text =
        zentrel::app::model::ModelConstants::XML_DOCTYPE + "\n<userData " + attribute("language", language())
        + attribute("currency", selectedCurrency()) + attribute("location", selectedLocation())
        + attribute("lastUpdateCheck", getValue(PROP_LAST_UPDATE_CHECK).toText().value_or("null"))
        + attribute("contentVersion", currentContentVersion()) + ">\n</userData>";
    // Only a platform::Error becomes false; another exception would pass to the caller.
    try {
        // getDataDirectory() makes the directory if needed, so the first save works without any
        // preparation.
        fileSystemManager()->writeStringToFile(getDataDirectory(), USER_DATA_FILE_NAME, text);
        return true;
    } catch (const platform::Error &failure) {
        logger().error(tagged("The settings were not saved. " + failure.message()));
        return false;
    }
}

QString TaviskCostCalcAppData::getSelectedCurrencySymbol() const
{
    return symbolOf(selectedCurrency());
}

// The euro sign follows the amount without a blank, as in "1,25€"; the others precede it with one,
// as in "£ 1,25".
QString TaviskCostCalcAppData::formatCurrency(const QString &value, const QString &currency)
{
    return currency == CURRENCY_EURO ? value + symbolOf(currency) : symbolOf(currency) + " " + value;
}

QString TaviskCostCalcAppData::formatDimensions(int number) const
{
    return getText(FORMAT_KEYS.value(number - 1));
}

// Changes the stored text only. A list that buildPaperFormats() has already made keeps the old
// dimensions.
void TaviskCostCalcAppData::setFormatDimensions(int number, const QString &widthHeight)
{
    setValue(FORMAT_KEYS.value(number - 1), widthHeight);
}

// Number 3 becomes the entry with the key "format3Dimensions" and the phrase id "format3", at
// position 2. Formats without dimensions are kept too, since leaving one out would shift the
// positions of all later ones.
void TaviskCostCalcAppData::buildPaperFormats()
{
    PaperFormats formats;
    for (int number = 1; number <= FORMAT_KEYS.size(); ++number)
        formats.push_back(
            {FORMAT_KEYS[number - 1], formatDimensions(number), "format" + QString::number(number)});
    setPaperFormats(formats);
}

// Gives a copy, so changing it does not touch the stored list. It is empty until the formats have
// been set.
PaperFormats TaviskCostCalcAppData::paperFormats() const
{
    const auto formats = getValue(PROP_PAPER_FORMATS).toObject<PaperFormats>();
    return formats ? *formats : PaperFormats();
}

void TaviskCostCalcAppData::setPaperFormats(const PaperFormats &formats)
{
    setValue(PROP_PAPER_FORMATS, std::make_shared<PaperFormats>(formats));
}

std::shared_ptr<TvkLocations> TaviskCostCalcAppData::locations() const
{
    return getValue(PROP_LOCATIONS).toObject<TvkLocations>();
}

void TaviskCostCalcAppData::setLocations(const std::shared_ptr<TvkLocations> &locations)
{
    setValue(PROP_LOCATIONS, locations);
}

// One pass finds both the match and its substitute. With "US" selected and FR, GB, DE in the list,
// the fallback is first FR, then GB, and DE does not replace it.
std::shared_ptr<TvkLocation> TaviskCostCalcAppData::getSelectedLocation() const
{
    if (!locations())
        return nullptr;
    std::shared_ptr<TvkLocation> fallback;
    for (const auto &location : locations()->locations()) {
        if (location->countryCode() == selectedLocation())
            return location;
        if (!fallback || location->countryCode() == DEFAULT_LOCATION)
            fallback = location;
    }
    return fallback;
}

// Only names the directory, so looking for a downloaded copy does not create it.
QDir TaviskCostCalcAppData::dataDirectory()
{
    return platform::storageDirectory().filePath(DATA_DIRECTORY_PATH);
}

QDir TaviskCostCalcAppData::getDataDirectory() const
{
    dataDirectory().mkpath(".");
    return dataDirectory();
}

QString TaviskCostCalcAppData::getImagePath(const QString &path) const
{
    // Resolving the dots comes before the prefix test: "assets/../UserData.xml" becomes
    // "UserData.xml" and is refused.
    const QString plain = QDir::cleanPath(path);
    if (!plain.startsWith(ASSETS_DIRECTORY))
        return {};
    // The own path is used as an address, so "assets/a b.png" becomes "assets/a%20b.png" with its
    // slashes kept. The downloaded path stays plain because it names a file on disk.
    return choosePath(QUrl::toPercentEncoding(plain, "/"), plain, OnTie::Downloaded);
}

// A version that is no number fails both comparisons, and then the downloaded copy is taken.
QString TaviskCostCalcAppData::choosePath(const QString &ownPath, const QString &downloadedPath,
                                          OnTie onTie) const
{
    const double own = platform::readNumber(internalContentVersion());
    const double installed = platform::readNumber(currentContentVersion());
    // With both versions at 1.15, OnTie::Own ends here, while OnTie::Downloaded goes on to look
    // for the copy. Versions compare as decimal numbers, so 1.2 is above 1.15.
    if (onTie == OnTie::Own ? own >= installed : own > installed)
        return ownPath;
    const QString copy = dataDirectory().filePath(downloadedPath);
    // An installed set may lack this file, and then the app's own copy serves even though its
    // version is lower.
    return QFileInfo::exists(copy) ? QUrl::fromLocalFile(copy).toString(QUrl::FullyEncoded) : ownPath;
}

// init() stores the manager, and writeUserData() uses it without a null check, so init() must have
// run before.
std::shared_ptr<FileSystemManager> TaviskCostCalcAppData::fileSystemManager() const
{
    return getValue(PROP_FILE_SYSTEM_MANAGER).toObject<FileSystemManager>();
}

// Looks for capital-letter parts of the version text and takes the first that fits. An unknown
// system gives an empty string.
QString TaviskCostCalcAppData::getOS()
{
    const QString version = platform::Device::versionString();
    if (version.contains("IOS"))
        return "IOS";
    if (version.contains("QNX"))
        return "BB";
    return version.contains("AND") ? "ANDROID" : "";
}

} // namespace taviskcostcalc::models
