#include "taviskcostcalc/models/StagedInstall.h"

#include "platform/Files.h"
#include "services/locations/Locations.h"
#include "services/products/Products.h"
#include "taviskcostcalc/models/TaviskCostCalcAppData.h"

#include <QTemporaryDir>

namespace taviskcostcalc::models {

using platform::Error;
using AppData = TaviskCostCalcAppData;

namespace {

const QString STAGING_PREFIX = "install-";
const QString NEW = "new/";
const QString OLD = "old/";
const QString JOURNAL = "swapping-to";
const QStringList CONTENT{AppData::PRODUCTS_DIRECTORY.chopped(1), AppData::ASSETS_DIRECTORY.chopped(1)};

void move(const QString &from, const QString &to)
{
    if (!QDir().rename(from, to))
        throw Error("Cannot move " + from + " to " + to);
}

bool isSwapped(const QDir &staging)
{
    return std::ranges::none_of(CONTENT, [&](const QString &name) { return staging.exists(NEW + name); });
}

// Safe from any point of a swap, and from any point of itself: new/ lacks a directory exactly while
// that directory is in use.
void swapBack(const QDir &data, const QDir &staging)
{
    for (const QString &name : CONTENT) {
        if (!staging.exists(NEW + name))
            move(data.filePath(name), staging.filePath(NEW + name));
        if (staging.exists(OLD + name))
            move(staging.filePath(OLD + name), data.filePath(name));
    }
    QFile::remove(staging.filePath(JOURNAL));
}

// While the journal is there, the staging directory may hold the only copy of the old data.
void clearAway(const QDir &staging)
{
    if (!staging.exists(JOURNAL))
        platform::deleteInBackground(staging.path());
}

// Null for a file that the app does not decode.
std::function<void(const QByteArray &)> decoderFor(const QString &fileName)
{
    if (fileName == AppData::PRODUCT_DATA_FILE_NAME)
        return services::products::Products::decode;
    if (fileName == AppData::LOCATIONS_FILE_NAME)
        return services::locations::Locations::decode;
    if (fileName.endsWith(AppData::PROD_TRANS2))
        return AppData::decodePhrases;
    return nullptr;
}

} // namespace

StagedInstall::StagedInstall(const QDir &dataDirectory) : m_data(dataDirectory)
{
    QTemporaryDir staging(m_data.filePath(STAGING_PREFIX + "XXXXXX"));
    if (!staging.isValid())
        throw Error("Cannot make a directory in " + m_data.path() + ": " + staging.errorString());
    m_staging.setPath(staging.path());
    for (const QString &directory : {NEW + CONTENT[0], NEW + CONTENT[1], OLD}) {
        if (!m_staging.mkpath(directory))
            throw Error("Cannot make " + m_staging.filePath(directory));
    }
    staging.setAutoRemove(false);
}

StagedInstall::~StagedInstall()
{
    clearAway(m_staging);
}

std::optional<QString> StagedInstall::pathFor(const QString &entryName) const
{
    const QString plain = QDir::cleanPath(entryName);
    const bool inside =
        plain.startsWith(AppData::PRODUCTS_DIRECTORY) || plain.startsWith(AppData::ASSETS_DIRECTORY);
    if (!inside || entryName.endsWith('/'))
        return std::nullopt;
    return m_staging.filePath(NEW + plain);
}

void StagedInstall::checkContent() const
{
    const QDir products(m_staging.filePath(NEW + AppData::PRODUCTS_DIRECTORY));
    for (const QFileInfo &file : products.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        const auto decode = decoderFor(file.fileName());
        if (!decode)
            continue;
        if (file.size() > platform::Loader::SIZE_LIMIT)
            throw Error(file.fileName() + " is too large");
        decode(platform::readFile(file.filePath()));
    }
}

bool StagedInstall::isChecked(const QString &path) const
{
    const QFileInfo file(path);
    return file.dir() == m_staging.filePath(NEW + AppData::PRODUCTS_DIRECTORY) && decoderFor(file.fileName());
}

void StagedInstall::swapIn(const QString &version, const std::function<void()> &saveVersion)
{
    // A second instance of the app that started meanwhile has taken the staged files for leftovers.
    if (!m_staging.exists(OLD))
        throw Error(m_staging.path() + " has been cleared away");

    platform::writeFile(m_staging.filePath(JOURNAL), version.toUtf8());
    try {
        for (const QString &name : CONTENT) {
            if (m_data.exists(name))
                move(m_data.filePath(name), m_staging.filePath(OLD + name));
            move(m_staging.filePath(NEW + name), m_data.filePath(name));
        }
        saveVersion();
    } catch (const Error &) {
        swapBack(m_data, m_staging);
        throw;
    }
    m_staging.remove(JOURNAL);

    for (const QString &name : CONTENT)
        m_data.rmdir(name); // only if the archive had nothing for it
}

void StagedInstall::recover(const QDir &dataDirectory, const QString &savedVersion)
{
    for (const QString &name :
         dataDirectory.entryList({STAGING_PREFIX + "*"}, QDir::Dirs | QDir::NoSymLinks)) {
        QDir staging(dataDirectory.filePath(name));
        try {
            if (staging.exists(JOURNAL)) {
                if (isSwapped(staging)
                    && platform::readFile(staging.filePath(JOURNAL)) == savedVersion.toUtf8())
                    staging.remove(JOURNAL);
                else
                    swapBack(dataDirectory, staging);
            }
            clearAway(staging);
        } catch (const Error &) {
            // Left as it is for the next start. Until then the app's own copies stand in for what is missing.
        }
    }
}

} // namespace taviskcostcalc::models
