/*
 * Fetches the product archive, unpacks it into a staging area and swaps it in for the installed
 * data. The entries are unpacked one at a time with a pause after each written one, then the
 * server is asked for the version, the staged content is checked, and the swap and the saved
 * version succeed or fail together. Products and phrases are reloaded afterwards. Steps that throw
 * run inside attempt(), which turns the error into a phrase for the user. Success and failure both
 * leave through end(), which releases the archive and the staging and lets another manager start.
 */
#include "taviskcostcalc/models/UpdateDownloadManager.h"

#include "platform/Clock.h"

namespace taviskcostcalc::models {

using platform::Loader;
using platform::LoadErrorEvent;

namespace {

// Keeps the running manager alive when the page that started it has gone.
class InstallData : public zentrel::model::Model {
public:
    using Model::Model;

    auto running() const { return getValue("running").toObject<UpdateDownloadManager>(); }
    void setRunning(const std::shared_ptr<UpdateDownloadManager> &manager) { setValue("running", manager); }
};

} // namespace

std::shared_ptr<UpdateDownloadManager> UpdateDownloadManager::running()
{
    return platform::create<InstallData>()->running();
}

void UpdateDownloadManager::downloadUpdateDataZip()
{
    // The flag is never cleared, so this also stops a second start after the run has ended, when
    // running() gives null again.
    if (m_started)
        throw platform::Error("This install has been started before: a new one needs a new manager");
    if (running())
        throw platform::Error("An install is running already");
    m_started = true;
    // This reference keeps the manager alive until end() drops it, which is why the callbacks can
    // capture a bare this. The manager must be owned by a shared_ptr, or shared_from_this()
    // throws.
    platform::create<InstallData>()->setRunning(shared_from_this());

    const auto loader = Loader::start({m_appData->getProductsDataOnlineURL() + UPDATE_DATA_ZIP_FILE});
    listen(*loader, Loader::COMPLETE,
           [this, &loaded = *loader] { attempt([&] { unPackZip(loaded.data()); }); });
    listen(*loader, Loader::IO_ERROR,
           [this](const LoadErrorEvent &error) { fail("UDMDownloadIOError", error.text); });
    listen(*loader, Loader::SECURITY_ERROR,
           [this](const LoadErrorEvent &error) { fail("UDMDownloadSecurityError", error.text); });

    // The text is set before the event goes out, because listeners read it while they handle the
    // event.
    statusText = m_translations.getTranslation("UDMDownloading");
    dispatchEvent(UPDATE_DOWNLOAD_MANAGER_STATE_UPDATE_EVENT);
}

void UpdateDownloadManager::unPackZip(const QByteArray &data)
{
    // The archive is opened before the staging is set up, and the progress needs its entry count.
    // With 40 entries the first report ends in 0/40.
    m_archive.emplace(data);
    reportProgress();
    m_staged.emplace(m_appData->getDataDirectory());
    unzipNextFile();
}

// Goes through the entries up to the next one that is written, and pauses after it.
void UpdateDownloadManager::unzipNextFile()
{
    // Take three entries, the first of size 0. The first call skips that one, writes the second
    // and returns; the call after the pause writes the third; the one after that finds none left
    // and completes.
    while (m_unpackProgress < m_archive->entryCount()) {
        const qint64 index = m_unpackProgress++;
        reportProgress();
        if (unzipEntry(index)) {
            m_anythingWritten = true;
            // The timer calls back outside the attempt() that led here, so the next round needs
            // one of its own.
            m_pause = platform::Clock::current().after(PAUSE_AFTER_ENTRY,
                                                       [this] { attempt([this] { unzipNextFile(); }); });
            return;
        }
    }
    unPackZipComplete();
}

// Gives false for an entry that is skipped.
bool UpdateDownloadManager::unzipEntry(qint64 index)
{
    const platform::ArchiveReader::Entry entry = m_archive->entry(index);
    const std::optional<QString> path = m_staged->pathFor(entry.name);
    // An entry without a path in the staging is passed over. It counts in the progress but not as
    // something written.
    if (!path)
        return false;
    // An empty data file is staged so that it fails the check, and does not pass for a missing one.
    if (entry.size > 0 || m_staged->isChecked(*path))
        m_archive->extract(index, *path);
    else
        m_archive->verify(index); // it may only claim to be empty
    // An empty data file gives false too, although it was staged: it causes no pause and does not
    // count as content.
    return entry.size > 0;
}

void UpdateDownloadManager::unPackZipComplete()
{
    if (!m_anythingWritten)
        return fail("UDMNoFilesError", "The archive holds nothing to install");
    // Asked only once everything is unpacked. Without an answer the install ends here, before the
    // installed data is touched.
    m_appData->fetchServerVersion()->then([this](const auto &version) { install(version.value_or("")); },
                                          [this](const QString &fault) { fail("UDMInstallError", fault); });
}

void UpdateDownloadManager::install(const QString &version)
{
    // Caught here and not by attempt(), which would report the same error type as
    // "UDMInstallIOError".
    try {
        m_staged->checkContent();
    } catch (const platform::Error &failure) {
        return fail("UDMInstallError", failure.message());
    }

    attempt([&] {
        // The version is saved from inside the swap, so a failed save reaches swapIn() before it
        // has finished.
        m_staged->swapIn(version, [&] { saveVersion(version); });
        m_appData->setUpdateDetected(false);
        // Serves success and failure alike: the data is already in place, so a failed reload must
        // not be reported as a failed install.
        const auto next = [this](const auto &) { updateProductTranslations(); };
        m_appData->updateProductData()->then(next, next);
    });
}

// The version decides which data the next start reads, so the install stands or falls with this write.
void UpdateDownloadManager::saveVersion(const QString &version)
{
    const QString before = m_appData->currentContentVersion();
    m_appData->setCurrentContentVersion(version);
    // The settings are written from the current values, so the new version has to be set first and
    // put back when the write fails.
    if (!m_appData->writeUserData()) {
        m_appData->setCurrentContentVersion(before);
        throw platform::Error("The new version cannot be saved");
    }
}

void UpdateDownloadManager::updateProductTranslations()
{
    // As with the products, a failure here still completes the install.
    const auto next = [this](const auto &) { updateComplete(); };
    m_appData->changeProductTranslations()->then(next, next);
}

void UpdateDownloadManager::updateComplete()
{
    end(UPDATE_DOWNLOAD_MANAGER_UPDATE_COMPLETE_EVENT, "UDMInstallComplete");
}

void UpdateDownloadManager::reportProgress()
{
    statusText = m_translations.getTranslation("UDMDownloadComplete")
                 + QString(" %1/%2").arg(m_unpackProgress).arg(m_archive->entryCount());
    dispatchEvent(UPDATE_DOWNLOAD_MANAGER_STATE_UPDATE_EVENT);
}

void UpdateDownloadManager::attempt(const std::function<void()> &step)
{
    // The first matching handler wins, so archive faults are caught first to get their own phrase.
    try {
        step();
    } catch (const platform::ArchiveError &failure) {
        fail("UDMDownloadParseError", failure.message());
    } catch (const platform::Error &failure) {
        fail("UDMInstallIOError", failure.message());
    }
}

void UpdateDownloadManager::fail(const QString &phraseId, const QString &reason)
{
    // The reason goes to the log only; the user sees the phrase. After this call the archive and
    // staging are gone, so a caller must return without touching them.
    logger().error(tagged("The install has failed. " + reason));
    end(UPDATE_DOWNLOAD_MANAGER_ERROR_EVENT, phraseId);
}

void UpdateDownloadManager::end(EventType outcome, const QString &phraseId)
{
    // The steps that led here are still on the stack, so the manager must outlive this event.
    platform::callLater([alive = shared_from_this()] {}).detach();
    // Cleared before the event, so that a listener can start a new manager while handling it.
    platform::create<InstallData>()->setRunning(nullptr);
    m_staged.reset();
    m_archive.reset();

    statusText = m_translations.getTranslation(phraseId);
    dispatchEvent(outcome);
}

} // namespace taviskcostcalc::models
