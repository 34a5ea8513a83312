// Downloads the data server's product data and installs it. A manager is started once, cannot be
// stopped, and runs to its end whether or not anyone still listens.
#pragma once

#include "platform/Archive.h"
#include "taviskcostcalc/models/StagedInstall.h"
#include "taviskcostcalc/models/TaviskCostCalcAppData.h"

namespace taviskcostcalc::models {

class UpdateDownloadManager : public platform::EventDispatcher,
                              public zentrel::logging::Logging,
                              public std::enable_shared_from_this<UpdateDownloadManager>,
                              private platform::Subscriber {
public:
    // At each of them statusText says what has happened.
    using EventType = platform::EventType<platform::Event>;
    static constexpr EventType UPDATE_DOWNLOAD_MANAGER_STATE_UPDATE_EVENT{
        u"UpdateDownloadManager_stateUpdateEvent"};
    static constexpr EventType UPDATE_DOWNLOAD_MANAGER_UPDATE_COMPLETE_EVENT{
        u"UpdateDownloadManager_updateCompleteEvent"};
    // The installed data, its version and the update flag are as they were.
    static constexpr EventType UPDATE_DOWNLOAD_MANAGER_ERROR_EVENT{u"UpdateDownloadManager_errorEvent"};

    static inline const QString UPDATE_DATA_ZIP_FILE = TaviskCostCalcAppData::UPDATE_DATA_ZIP_FILE;
    static constexpr std::chrono::milliseconds PAUSE_AFTER_ENTRY{300};

    UpdateDownloadManager() { takeLogger(); }

    // The one manager that has been started and has not ended; null when there is none.
    static std::shared_ptr<UpdateDownloadManager> running();

    // Fails while another manager is running, and on a manager that has been started before: its
    // counts and staging belong to that run, so a new attempt takes a new manager.
    void downloadUpdateDataZip();

    QString statusText;

private:
    void unPackZip(const QByteArray &data);
    void unzipNextFile();
    bool unzipEntry(qint64 index);
    void unPackZipComplete();
    void install(const QString &version);
    void saveVersion(const QString &version);
    void updateProductTranslations();
    void updateComplete();

    void reportProgress();
    // Runs a step that touches the archive or the disk, and ends the install when it fails.
    void attempt(const std::function<void()> &step);
    void fail(const QString &phraseId, const QString &reason);
    void end(EventType outcome, const QString &phraseId);

    std::shared_ptr<TaviskCostCalcAppData> m_appData = platform::create<TaviskCostCalcAppData>();
    zentrel::translations::Translations m_translations;
    std::optional<platform::ArchiveReader> m_archive;
    std::optional<StagedInstall> m_staged;
    bool m_started = false;
    qint64 m_unpackProgress = 0;
    bool m_anythingWritten = false;
    platform::Subscription m_pause;
};

} // namespace taviskcostcalc::models
