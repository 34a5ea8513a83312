/*
 * Moves text and bytes between memory and files, and packs directory trees into archives. Text is
 * UTF-8 both ways. zipDirectoryToFile() builds the whole archive in memory before writeZip()
 * touches the target, so a directory or file that cannot be read leaves the target as it was.
 */
#include "zentrel/air/FileSystemManager.h"

#include "platform/Files.h"

namespace zentrel::air {

using platform::ArchiveBuilder;

namespace {

// The prefix is empty or ends in "/". For a file a/b.txt the first call has an empty prefix, meets
// the directory a, calls itself with "a/" and adds "a/b.txt".
void addDirectory(ArchiveBuilder &archive, const QDir &directory, const QString &prefix)
{
    // QDir would list such a directory as empty.
    if (!directory.isReadable())
        throw platform::Error("Cannot list " + directory.path());

    // With System, an entry that cannot be read is listed, and so fails instead of going missing.
    const QDir::Filters visible = QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot;
    // Unsorted means that entries go in as the file system lists them, so their order in the
    // archive is not fixed.
    for (const QFileInfo &entry : directory.entryInfoList(visible, QDir::Unsorted)) {
        if (!entry.isDir())
            archive.addFile(prefix + entry.fileName(), platform::readFile(entry.filePath()));
        else if (entry.fileName() != ".svn")
            addDirectory(archive, entry.filePath(), prefix + entry.fileName() + "/");
    }
}

} // namespace

QString FileSystemManager::readFileAsString(const QString &path) const
{
    // Bytes that are not valid UTF-8 become replacement characters; content in another encoding
    // needs readFileAsByteArray().
    return QString::fromUtf8(readFileAsByteArray(path));
}

QByteArray FileSystemManager::readFileAsByteArray(const QString &path) const
{
    return platform::readFile(path);
}

QString FileSystemManager::writeStringToFile(const QDir &directory, const QString &fileName,
                                             const QString &text) const
{
    // QDir returns an absolute file name unchanged, and then the directory plays no part.
    const QString path = directory.filePath(fileName);
    platform::writeFile(path, text.toUtf8());
    return path;
}

ArchiveBuilder FileSystemManager::zipDirectory(const QDir &directory) const
{
    ArchiveBuilder archive;
    addDirectory(archive, directory, {});
    return archive;
}

void FileSystemManager::zipDirectoryToFile(const QDir &directory, const QString &target) const
{
    writeZip(zipDirectory(directory), target);
}

void FileSystemManager::writeZip(const ArchiveBuilder &archive, const QString &target) const
{
    platform::writeFile(target, archive.serialise());
}

} // namespace zentrel::air
