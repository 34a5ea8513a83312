// A named list of files that the file manager loads one after another.
#pragma once

#include "zentrel/filemanager/FileManagerFileProperties.h"

#include <deque>

namespace zentrel::filemanager {

class FileManager;

using Files = std::vector<FilePtr>;

class IFileManager {
public:
    virtual ~IFileManager() = default;

    virtual void queueFile(const QString &urlTemplate, const QString &category,
                           const AdapterPtr &adapter = {}, const QString &language = {},
                           const FileParams &params = {}) = 0;
    virtual void loadQueue() = 0;
    virtual Files getFilesByCategory(const QString &category) const = 0;
    // Both fail when the group has no such file.
    virtual FilePtr getFileProperties(const QString &urlTemplate, const QString &language = {},
                                      const FileParams &params = {}) const = 0;
    virtual AdapterPtr getFileAdapter(const QString &urlTemplate, const QString &language = {},
                                      const FileParams &params = {}) const = 0;
    virtual QString getStatusString() const = 0;
    virtual void reset() = 0;
};

// A group that is to be loaded must be held by a shared_ptr, as those of newFileGroup() are.
class FileManagerFileGroup : public IFileManager,
                             public platform::EventDispatcher,
                             public std::enable_shared_from_this<FileManagerFileGroup> {
public:
    explicit FileManagerFileGroup(QString name, QString type = {}, FileManager *manager = nullptr);

    void queueFile(const QString &urlTemplate, const QString &category, const AdapterPtr &adapter = {},
                   const QString &language = {}, const FileParams &params = {}) override;
    void loadQueue() override;
    Files getFilesByCategory(const QString &category) const override;
    FilePtr getFileProperties(const QString &urlTemplate, const QString &language = {},
                              const FileParams &params = {}) const override;
    AdapterPtr getFileAdapter(const QString &urlTemplate, const QString &language = {},
                              const FileParams &params = {}) const override;
    QString getStatusString() const override;
    void reset() override;

    template <class Adapter>
    Files getFilesByAdapterType() const
    {
        return filesWhere([](const FilePtr &file) { return dynamic_cast<Adapter *>(file->adapter().get()); });
    }
    FilePtr getFilePropertiesByProcessedURL(const QString &url) const;
    int loadErrorCount() const;
    int numFiles() const { return int(files.size()); }
    // Empty for any but a language group with files.
    QString getLanguage() const;
    const std::deque<FilePtr> &queue() const { return m_queue; }

    QString fileGroupName;
    QString fileGroupType;
    FileManager *fileManager;
    Files files;

private:
    friend class FileManager;

    FileManager &requireManager() const;
    FilePtr findFile(const QString &url) const;
    Files filesWhere(const std::function<bool(const FilePtr &)> &test) const;

    std::deque<FilePtr> m_queue;
};

using FileGroupPtr = std::shared_ptr<FileManagerFileGroup>;

} // namespace zentrel::filemanager
