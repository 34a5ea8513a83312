// ZIP archives in memory: one class builds them, the other reads them and trusts nothing in them.
#pragma once

#include "platform/Error.h"

#include <QByteArray>

#include <memory>
#include <vector>

struct zip;

namespace platform {

// The archive is at fault, and not the disk.
class ArchiveError : public Error {
public:
    using Error::Error;
};

class ArchiveBuilder {
public:
    void addFile(const QString &name, const QByteArray &content) { m_files.emplace_back(name, content); }
    // Fails when two files have the same name.
    QByteArray serialise() const;

private:
    std::vector<std::pair<QString, QByteArray>> m_files;
};

class ArchiveReader {
public:
    // Both are only what the archive claims: the name may be absolute or lead upwards.
    struct Entry {
        QString name;
        quint64 size;
    };

    // Fails with an ArchiveError on anything but a readable archive.
    explicit ArchiveReader(QByteArray data);

    qint64 entryCount() const;
    Entry entry(qint64 index) const;

    // Streams the entry into a plain file, also when it is a link, whole or not at all. A wrong checksum
    // or size is an ArchiveError; a failed write is a plain Error.
    void extract(qint64 index, const QString &path) const;
    // The same checks, and nothing is written.
    void verify(qint64 index) const;

private:
    // Gives the entry piece by piece, then an empty piece.
    std::function<QByteArray()> piecesOf(qint64 index) const;

    QByteArray m_data; // libzip reads from it for as long as the archive is open
    std::unique_ptr<zip, void (*)(zip *)> m_archive;
};

} // namespace platform
