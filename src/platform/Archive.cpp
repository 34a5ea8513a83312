/*
 * Packs files into a ZIP archive in memory and unpacks such archives, through libzip. Both
 * directions lay a libzip source over a byte array and open an archive on it. Smart pointers own
 * the handles, and wherever libzip takes over a reference, an extra one is added so that each side
 * can release its own. Packing closes the archive into a source and reads the result back;
 * unpacking streams an entry in pieces, which are either written to a file or only checked.
 */
#include "platform/Archive.h"

#include "platform/Files.h"

#include <zip.h>

namespace platform {
namespace {

using Archive = std::unique_ptr<zip_t, void (*)(zip_t *)>;
using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t *)>;

// The most that is unpacked at a time, 65536 bytes, so memory use does not follow the size of an
// entry.
constexpr qsizetype PIECE_SIZE = qsizetype(64) << 10;

// The bytes are not copied, and must outlive the source.
Source sourceOver(QByteArrayView bytes)
{
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    if (!source)
        throw std::bad_alloc();
    return source;
}

Archive openArchive(const Source &source, int flags)
{
    zip_error_t error;
    zip_error_init(&error);
    // The deleter discards, so an archive that is abandoned by an exception is dropped without
    // being written.
    Archive archive(zip_open_from_source(source.get(), flags, &error), zip_discard);
    // Copied before zip_error_fini(), which frees the text.
    const QString reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    if (!archive)
        throw ArchiveError("Cannot open the archive: " + reason);

    // Must come after the check: when opening fails, libzip has not taken the source, and an extra
    // reference would leak it.
    zip_source_keep(source.get()); // the archive lets go of it too
    return archive;
}

QByteArray contentOf(const Source &source)
{
    zip_stat_t status;
    if (zip_source_stat(source.get(), &status) == 0 && zip_source_open(source.get()) == 0) {
        QByteArray content(qsizetype(status.size), Qt::Uninitialized);
        // A short read counts as a failure, since the rest of the array would be uninitialised.
        if (zip_source_read(source.get(), content.data(), content.size()) == content.size())
            return content;
    }
    throw ArchiveError(QString("Cannot build the archive: ")
                       + zip_error_strerror(zip_source_error(source.get())));
}

} // namespace

QByteArray ArchiveBuilder::serialise() const
{
    // libzip writes nothing at all for an archive without entries. This is its bare end record.
    if (m_files.empty())
        return QByteArray("PK\5\6").leftJustified(22, '\0');

    const Source output = sourceOver({});
    Archive archive = openArchive(output, ZIP_TRUNCATE);
    for (const auto &[name, content] : m_files) {
        // libzip reads the content only in zip_close(), so the bytes in m_files must stay
        // unchanged until then.
        const Source input = sourceOver(content);
        // Without the overwrite flag libzip refuses a name that is already in the archive.
        if (zip_file_add(archive.get(), qUtf8Printable(name), input.get(), ZIP_FL_ENC_UTF_8) < 0)
            throw ArchiveError("Cannot pack " + name + ": " + zip_strerror(archive.get()));
        // libzip owns the source only once the entry has been added, so this too must follow the
        // check.
        zip_source_keep(input.get());
    }
    // A failed close leaves the archive open. The pointer still owns it then and discards it.
    if (zip_close(archive.get()) != 0)
        throw ArchiveError(QString("Cannot build the archive: ") + zip_strerror(archive.get()));
    std::ignore = archive.release(); // closing has freed it
    return contentOf(output);
}

// No ZIP_CHECKCONS: it refuses sound archives from streaming writers.
ArchiveReader::ArchiveReader(QByteArray data)
    : m_data(std::move(data))
    , m_archive(openArchive(sourceOver(m_data), ZIP_RDONLY))
{
    // libzip would pass zero bytes off as an archive without entries.
    if (m_data.isEmpty())
        throw ArchiveError("Cannot open the archive: There is no data");
}

qint64 ArchiveReader::entryCount() const
{
    return zip_get_num_entries(m_archive.get(), 0);
}

ArchiveReader::Entry ArchiveReader::entry(qint64 index) const
{
    zip_stat_t status;
    if (zip_stat_index(m_archive.get(), index, 0, &status) != 0)
        throw ArchiveError("Cannot read entry " + QString::number(index) + ": "
                           + zip_strerror(m_archive.get()));
    return {status.name, status.size};
}

void ArchiveReader::extract(qint64 index, const QString &path) const
{
    writeFileInPieces(path, piecesOf(index));
}

void ArchiveReader::verify(qint64 index) const
{
    // The loop has to reach the empty piece, because a wrong checksum or a short entry shows only
    // there.
    const auto nextPiece = piecesOf(index);
    while (!nextPiece().isEmpty())
        continue;
}

// The returned function shares the open file with its copies, as std::function must be copyable.
// It reads through the archive, so the reader must outlive it.
std::function<QByteArray()> ArchiveReader::piecesOf(qint64 index) const
{
    const Entry declared = entry(index);
    const auto failure = [name = declared.name](const QString &reason) {
        return ArchiveError("Cannot unpack " + name + ": " + reason);
    };
    zip_file_t *opened = zip_fopen_index(m_archive.get(), index, 0);
    if (!opened)
        throw failure(zip_strerror(m_archive.get()));
    const std::shared_ptr<zip_file_t> file(opened, zip_fclose);

    // libzip inflates past the declared size, and tests the checksum only in the read that finds the end.
    return [file, failure, size = declared.size, unpacked = quint64(0)]() mutable {
        QByteArray piece(PIECE_SIZE, Qt::Uninitialized);
        const qint64 count = zip_fread(file.get(), piece.data(), piece.size());
        if (count < 0)
            throw failure(zip_file_strerror(file.get()));
        unpacked += count;
        // With 100 bytes declared, reaching 120 fails at once, and an end at 80 fails in the read
        // that finds it. Only an end at exactly 100 passes.
        if (unpacked > size || (count == 0 && unpacked < size))
            throw failure("Its size is not the declared one");
        piece.truncate(count);
        return piece;
    };
}

} // namespace platform
