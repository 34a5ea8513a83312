/*
 * Packs files into ZIP bytes, overwrites a field in such bytes, and runs shell commands for their
 * output.
 */
#include "support/Archives.h"

#include "platform/Archive.h"
#include "support/Testing.h"

#include <QProcess>
#include <QtEndian>

namespace support {

QByteArray archiveOf(const QMap<QString, QByteArray> &files)
{
    platform::ArchiveBuilder builder;
    for (const QString &name : files.keys())
        builder.addFile(name, files[name]);
    return builder.serialise();
}

QByteArray withLastEntryForged(QByteArray archive, EntryField field, quint32 value)
{
    // The last "PK\1\2" starts the last entry's central directory record, so there must be one.
    // Four bytes are written: METHOD at 10 also overwrites bytes 12 and 13.
    qToLittleEndian(value, archive.data() + archive.lastIndexOf("PK\1\2") + field);
    return archive;
}

QByteArray outputOf(const QString &command, const QDir &directory)
{
    QProcess shell;
    shell.setWorkingDirectory(directory.path());
    shell.start("sh", {"-c", command});
    EXPECT_TRUE(shell.waitForFinished() && shell.exitCode() == 0) << qPrintable(command);
    return shell.readAllStandardOutput();
}

} // namespace support
