// Loads files by URL template, singly or in groups, and keeps one record for each processed URL.
#pragma once

#include "platform/Object.h"
#include "zentrel/filemanager/FileManagerFileGroup.h"
#include "zentrel/logging/Logger.h"

#include <map>

namespace zentrel::filemanager {

struct FileManagerEvent : platform::Event {
    using Type = platform::EventType<FileManagerEvent>;
    static constexpr Type FILE_MANAGER_REGISTERED{u"FileManagerEvent_fileManagerRegistered"};
    static constexpr Type FILE_COMPLETE{u"FileManagerEvent_fileComplete"};
    static constexpr Type FILE_GROUP_COMPLETE{u"FileManagerEvent_fileGroupComplete"};

    FileManager *fileManager;
    FilePtr fileProperties = {};
    FileGroupPtr fileGroup = {};
};

// The manager is itself the master group, whose `files` are all its records. Beside its own events it
// passes on the loader's PROGRESS, IO_ERROR and SECURITY_ERROR. A failed load is never tried again.
class FileManager : public FileManagerFileGroup,
                    public platform::Object,
                    public utils::FlagOwner,
                    public logging::Logging {
public:
    static constexpr quint32 FLAG_LOADING = 1;
    static constexpr quint32 FLAG_LOADING_GROUP = 2;

    static inline const QString LANGUAGE_TOKEN = "{{LANGUAGE}}";
    static inline const QString VALUE_TOKEN = "{{VALUE}}";
    static inline const QString FILE_MANAGER = "fileManager";
    static inline const QString FILE_GROUP_TYPE_MASTER = "fileGroupTypeMaster";
    static inline const QString FILE_GROUP_TYPE_LANGUAGE = "fileGroupTypeLanguage";
    static inline const QString FILE_GROUP_TYPE_PROJECT = "fileGroupTypeProject";

    explicit FileManager(platform::Creation);
    ~FileManager() override;

    static platform::UrlRequest createURLRequest(const QString &urlTemplate, const QString &language,
                                                 const FileParams &params = {});
    // Every manager, in order of creation.
    static const std::vector<FileManager *> &fileManagers();
    // Where FILE_MANAGER_REGISTERED is sent.
    static platform::EventDispatcher &classEvents();

    FilePtr createFileProperties(const QString &urlTemplate, const QString &category,
                                 const AdapterPtr &adapter = {}, const QString &language = {},
                                 const FileParams &params = {});
    // A record that exists already keeps its own category, adapter and request.
    void loadFile(const QString &urlTemplate, const QString &category, const AdapterPtr &adapter = {},
                  const QString &language = {}, const FileParams &params = {});

    FileGroupPtr newFileGroup(const QString &name, const QString &type);
    bool fileGroupExists(const QString &name) const { return m_fileGroups.contains(name); }
    // Both fail while isLoading().
    void loadFileGroup(const FileGroupPtr &group);
    void loadLanguage(const QString &language);

    bool isLoading() const { return flagsSet(FLAG_LOADING | FLAG_LOADING_GROUP); }
    QStringList getLoadedLanguages() const;
    const FilePtr &activeFileProperties() const { return m_activeFileProperties; }
    const std::map<QString, FileGroupPtr> &fileGroups() const { return m_fileGroups; }
    const QString &languageLoading() const { return m_languageLoading; }

protected:
    void construct() override;

private:
    friend class FileManagerFileGroup;

    struct RunningLoad {
        FilePtr file;
        std::vector<platform::Subscription> listeners;
    };

    FilePtr findOrCreateFile(const QString &urlTemplate, const QString &category, const AdapterPtr &adapter,
                             const QString &language, const FileParams &params);
    void requireIdle() const;
    void loadNextFile();
    void loader_completeHandler(const platform::Loader &loader);
    void loader_errorHandler(const platform::Loader &loader, const platform::LoadErrorEvent &error,
                             const QString &heading);
    FilePtr endLoad(const platform::Loader &loader);
    void announceEnd(const FilePtr &file, const platform::Event &outcome);

    std::map<QString, FileGroupPtr> m_fileGroups;
    std::map<const platform::Loader *, RunningLoad> m_runningLoads;
    FilePtr m_activeFileProperties;
    FileGroupPtr m_activeGroup;
    QString m_languageLoading;
};

} // namespace zentrel::filemanager
