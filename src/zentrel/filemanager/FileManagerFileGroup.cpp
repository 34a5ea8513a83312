#include "zentrel/filemanager/FileManagerFileGroup.h"

#include "platform/Error.h"
#include "zentrel/filemanager/FileManager.h"

namespace zentrel::filemanager {

using File = FileManagerFileProperties;

FileManagerFileGroup::FileManagerFileGroup(QString name, QString type, FileManager *manager)
    : fileGroupName(std::move(name))
    , fileGroupType(std::move(type))
    , fileManager(manager)
{}

void FileManagerFileGroup::queueFile(const QString &urlTemplate, const QString &category,
                                     const AdapterPtr &adapter, const QString &language,
                                     const FileParams &params)
{
    FileManager &manager = requireManager();
    if (urlTemplate.isEmpty())
        throw platform::Error("Unable to find or create FileManagerFileProperties instance for "
                              + urlTemplate);

    const FilePtr file = manager.findOrCreateFile(urlTemplate, category, adapter, language, params);
    file->queue(weak_from_this());
    if (this != &manager)
        files.push_back(file);
    m_queue.push_back(file);
}

void FileManagerFileGroup::loadQueue()
{
    requireManager().loadFileGroup(shared_from_this());
}

Files FileManagerFileGroup::getFilesByCategory(const QString &category) const
{
    return filesWhere([&](const FilePtr &file) { return file->category() == category; });
}

FilePtr FileManagerFileGroup::getFileProperties(const QString &urlTemplate, const QString &language,
                                                const FileParams &params) const
{
    return getFilePropertiesByProcessedURL(FileManager::createURLRequest(urlTemplate, language, params).url);
}

AdapterPtr FileManagerFileGroup::getFileAdapter(const QString &urlTemplate, const QString &language,
                                                const FileParams &params) const
{
    return getFileProperties(urlTemplate, language, params)->adapter();
}

QString FileManagerFileGroup::getStatusString() const
{
    QString status;
    for (const FilePtr &file : files) {
        const auto state = [&](quint32 flag) { return file->flagsSet(flag) ? "true" : "false"; };
        status += "url (processed): " + file->urlRequest().url + " queuing: " + state(File::FLAG_QUEUING)
                  + " loading: " + state(File::FLAG_LOADING) + " ready: " + state(File::FLAG_READY)
                  + " error: " + state(File::FLAG_ERROR) + "\n";
    }
    return status;
}

void FileManagerFileGroup::reset()
{
    files.clear();
    m_queue.clear();
}

FilePtr FileManagerFileGroup::getFilePropertiesByProcessedURL(const QString &url) const
{
    if (FilePtr file = findFile(url))
        return file;
    throw platform::Error("FileManagerFileProperties for '" + url + "' does not exist");
}

int FileManagerFileGroup::loadErrorCount() const
{
    return int(
        std::ranges::count_if(files, [](const FilePtr &file) { return file->flagsSet(File::FLAG_ERROR); }));
}

QString FileManagerFileGroup::getLanguage() const
{
    const bool hasLanguage = fileGroupType == FileManager::FILE_GROUP_TYPE_LANGUAGE && !files.empty();
    return hasLanguage ? files.front()->language() : QString();
}

FileManager &FileManagerFileGroup::requireManager() const
{
    if (!fileManager)
        throw platform::Error("fileManager property has not been set");
    return *fileManager;
}

FilePtr FileManagerFileGroup::findFile(const QString &url) const
{
    const auto found =
        std::ranges::find_if(files, [&](const FilePtr &file) { return file->urlRequest().url == url; });
    return found == files.end() ? nullptr : *found;
}

Files FileManagerFileGroup::filesWhere(const std::function<bool(const FilePtr &)> &test) const
{
    Files found;
    std::ranges::copy_if(files, std::back_inserter(found), test);
    return found;
}

} // namespace zentrel::filemanager
