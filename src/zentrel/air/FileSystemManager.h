// Reads, writes and packs files of the device. A write is whole or not at all, and every failure
// reaches the caller.
#pragma once

#include "platform/Archive.h"

#include <QDir>

namespace zentrel::air {

class FileSystemManager {
public:
    QString readFileAsString(const QString &path) const;
    QByteArray readFileAsByteArray(const QString &path) const;
    // The name may lead through directories that do not exist yet. Gives the path of the file.
    QString writeStringToFile(const QDir &directory, const QString &fileName, const QString &text) const;

    // Leaves out what is hidden and ".svn". Directories get no entries of their own.
    platform::ArchiveBuilder zipDirectory(const QDir &directory) const;
    void zipDirectoryToFile(const QDir &directory, const QString &target) const;
    void writeZip(const platform::ArchiveBuilder &archive, const QString &target) const;
};

} // namespace zentrel::air
