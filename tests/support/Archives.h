// ZIP archives for tests, sound and damaged.
#pragma once

#include <QDir>
#include <QMap>

namespace support {

// The entries are in the order of their names.
QByteArray archiveOf(const QMap<QString, QByteArray> &files);

// Where the fields lie in an entry's record in the central directory.
enum EntryField { METHOD = 10, CHECKSUM = 16, PACKED_SIZE = 20, SIZE = 24, POSITION = 42 };

QByteArray withLastEntryForged(QByteArray archive, EntryField field, quint32 value);

// What a shell command prints when it is run in that directory. For archives from other writers.
QByteArray outputOf(const QString &command, const QDir &directory);

} // namespace support
