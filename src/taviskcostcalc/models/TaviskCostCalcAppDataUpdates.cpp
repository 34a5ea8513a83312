// Watches the network, and asks the data server whether it has newer product data.
#include "platform/Clock.h"
#include "platform/Number.h"
#include "taviskcostcalc/models/TaviskCostCalcAppData.h"

namespace taviskcostcalc::models {

using platform::ReachabilityMonitor;
using platform::readNumber;

void TaviskCostCalcAppData::setServerAddresses(const QString &liveRoot, const QString &testRoot,
                                               const QString &probe)
{
    const auto asDirectory = [](const QString &url) { return url.endsWith('/') ? url : url + '/'; };
    LIVE_PRODUCTS_DATA_ONLINE_URL = asDirectory(liveRoot);
    DEV_PRODUCTS_DATA_ONLINE_URL = asDirectory(testRoot) + "apptest/TaviskCostCalcData/";
    REACHABILITY_URL = probe;
}

QString TaviskCostCalcAppData::getProductsDataOnlineURL() const
{
    return isTestMode() ? DEV_PRODUCTS_DATA_ONLINE_URL : LIVE_PRODUCTS_DATA_ONLINE_URL;
}

std::shared_ptr<ReachabilityMonitor> TaviskCostCalcAppData::urlMonitor() const
{
    return getValue(PROP_URL_MONITOR).toObject<ReachabilityMonitor>();
}

void TaviskCostCalcAppData::startReachabilityMonitor()
{
    setValue(PROP_INTERNET_AVAILABLE, true);
    setValue(PROP_URL_MONITOR, std::make_shared<ReachabilityMonitor>(REACHABILITY_URL));
    listen(*urlMonitor(), ReachabilityMonitor::STATUS, [this] { urlMonitor_statusEventHandler(); });
    urlMonitor()->start();
}

void TaviskCostCalcAppData::urlMonitor_statusEventHandler()
{
    setValue(PROP_INTERNET_AVAILABLE, urlMonitor()->available());
    // A check writes the settings file, so none starts before the stored settings are in place. The
    // load chain ends with a check of its own.
    if (internetAvailable() && flagsSet(zentrel::app::model::AppDataConstants::FLAG_INTERACTIVE))
        checkForUpdate();
}

// The network may have come or gone while the app was away, so the check waits for a fresh probe.
void TaviskCostCalcAppData::applicationActivateHandler()
{
    m_checkAfterProbe = urlMonitor()->addEventListener(ReachabilityMonitor::PROBED, [this] {
        m_checkAfterProbe.cancel();
        checkForUpdate();
    });
    urlMonitor()->probe();
}

platform::CallPtr<std::optional<QString>> TaviskCostCalcAppData::fetchServerVersion() const
{
    return platform::loadAndDecode<std::optional<QString>>(
        getProductsDataOnlineURL() + UPDATE_CHECK_FILE,
        [](const QByteArray &answer) { return platform::parseXml(answer).attribute(u"version"); });
}

void TaviskCostCalcAppData::checkForUpdate()
{
    if (!internetAvailable())
        return setUpdateDetected(false);
    if (getValue(PROP_PERFORMING_UPDATE_CHECK).toFlag())
        return;
    if (!isTestMode() && getText(PROP_LAST_UPDATE_CHECK) == getTodaysDateCode())
        return;

    setValue(PROP_PERFORMING_UPDATE_CHECK, true);
    fetchServerVersion()->then([this](const auto &version) { completeUpdateCheck(version); },
                               [this](const QString &fault) {
                                   logger().warn(tagged("The update check failed. " + fault));
                                   setValue(PROP_PERFORMING_UPDATE_CHECK, false);
                               });
}

void TaviskCostCalcAppData::completeUpdateCheck(const std::optional<QString> &serverVersion)
{
    // Versions are decimal numbers: 1.2 is newer than 1.15.
    const double newestHere =
        std::max(readNumber(internalContentVersion()), readNumber(currentContentVersion()));
    setUpdateDetected(false);
    if (serverVersion && readNumber(*serverVersion) > newestHere)
        setUpdateDetected(true);

    setValue(PROP_LAST_UPDATE_CHECK, getTodaysDateCode());
    writeUserData();
    setValue(PROP_PERFORMING_UPDATE_CHECK, false);
}

// Months count from 0: stored settings files already hold stamps in this form.
QString TaviskCostCalcAppData::getTodaysDateCode()
{
    const QDateTime now = platform::Clock::current().now();
    return QString::asprintf("%04d%02d%02d%02d", now.date().year(), now.date().month() - 1, now.date().day(),
                             now.time().hour());
}

} // namespace taviskcostcalc::models
