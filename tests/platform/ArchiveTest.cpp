/*
 * Tests reading ZIP archives from memory and extracting single entries to a file. Archives come
 * from the support helpers or from the zip command, and some are then forged in one field of their
 * last entry. The tests extract to one target path, so they can also see what a failed extraction
 * does to a file that was there before. Disk space and peak memory are limited or measured to show
 * that extraction writes as it unpacks.
 */
#include "platform/Archive.h"

#include "platform/Files.h"
#include "support/Archives.h"
#include "support/Testing.h"

#include <sys/resource.h>

namespace platform {
namespace {

using namespace support;

const QByteArray LARGE = QByteArray("0123456789").repeated(100'000);

QByteArray forged(EntryField field, quint32 value)
{
    return withLastEntryForged(archiveOf({{"large", LARGE}}), field, value);
}

class ArchiveTest : public testing::Test {
protected:
    // Extracts the entries one after another over the same target and reads each back before the
    // next replaces it. Folder entries, whose names end in a slash, are extracted and measured too
    // but left out of the result, so it can be compared with the files that were packed.
    QMap<QString, QByteArray> filesIn(const QByteArray &data) const
    {
        const ArchiveReader archive(data);
        QMap<QString, QByteArray> files;
        for (qint64 index = 0; index < archive.entryCount(); ++index) {
            const auto [name, size] = archive.entry(index);
            archive.extract(index, target);
            EXPECT_EQ(QFileInfo(target).size(), size);
            if (!name.endsWith('/'))
                files[name] = readFile(target);
        }
        return files;
    }

    const QDir tree = storageDirectory().filePath("tree");
    const QString target = storageDirectory().filePath("out/file");
};

TEST_F(ArchiveTest, ReadsWhatEveryKindOfWriterMakes)
{
    const QMap<QString, QByteArray> files{{"a/größe.xml", "small"}, {"empty", ""}, {"large", LARGE}};
    for (const QString &name : files.keys())
        writeFile(tree.filePath(name), files[name]);

    EXPECT_TRUE(filesIn(archiveOf(files)) == files);
    // Piping through cat keeps zip from seeking back in its output, so it cannot fill in sizes and
    // checksums ahead of the data; -0 stores the data without compressing it.
    for (const char *command :
         {"zip -qr ../a.zip . && cat ../a.zip", "zip -qr - . | cat", "zip -qr0 - . | cat"})
        EXPECT_TRUE(filesIn(outputOf(command, tree)) == files) << command;
    EXPECT_EQ(filesIn(outputOf("printf piped | zip -q - - | cat", tree))["-"], "piped");
    EXPECT_EQ(ArchiveReader(archiveOf({})).entryCount(), 0);
}

TEST_F(ArchiveTest, RefusesWhatIsNoArchive)
{
    const QByteArray whole = archiveOf({{"large", LARGE}});
    for (const QByteArray &data :
         {QByteArray(), QByteArray("<html>Please sign in first</html>"), whole.chopped(1), whole.left(500)})
        EXPECT_THROW(ArchiveReader{data}, ArchiveError) << data.size();
}

TEST_F(ArchiveTest, RefusesADamagedEntryAndKeepsTheOldFile)
{
    writeFile(target, "old");
    const std::pair<EntryField, quint32> cases[] = {
        {CHECKSUM, 1},      {SIZE, 0},    {SIZE, LARGE.size() - 1}, {SIZE, LARGE.size() + 1},
        {PACKED_SIZE, 100}, {METHOD, 77}, {POSITION, 1'000'000}};
    // The reader is built outside the EXPECT_THROW: a forged field must not fail the constructor,
    // only the extraction. The sizes tried include 999,999 and 1,000,001 for an entry of 1,000,000
    // bytes, so being off by one is enough.
    for (const auto &[field, value] : cases) {
        const ArchiveReader archive(forged(field, value));
        EXPECT_THROW(archive.extract(0, target), ArchiveError) << field << " = " << value;
    }
    EXPECT_EQ(readFile(target), "old");
    // Hidden files are listed as well, so a temporary file left behind would show.
    EXPECT_EQ(QFileInfo(target).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
}

TEST_F(ArchiveTest, StopsAFalseSizeBeforeItFillsTheDiskAndTellsAFullDiskApart)
{
    const auto blameFor = [this](const QByteArray &data) -> QString {
        const auto fullDisk = fillDisk(1000);
        try {
            ArchiveReader(data).extract(0, target);
        } catch (const ArchiveError &) {
            return "archive";
        } catch (const Error &) {
            return "disk";
        }
        return "none";
    };
    // This entry claims 1000 bytes but unpacks to 1,000,000. Extraction has to stop at the claimed
    // size and blame the archive, while the honest entry below runs into the full disk.
    EXPECT_EQ(blameFor(forged(SIZE, 1000)), "archive");
    EXPECT_EQ(blameFor(archiveOf({{"large", LARGE}})), "disk");
}

TEST_F(ArchiveTest, NeverHoldsAWholeEntryInMemory)
{
    // Linux gives ru_maxrss in KiB, and it is a high-water mark that never falls. It is therefore
    // read before the extraction, and only the growth counts: holding the 128 MiB entry whole
    // would go far beyond 32.
    const auto peakMiB = [] {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss / 1024;
    };
    tree.mkpath(".");
    const ArchiveReader archive(outputOf("head -c 128M /dev/zero | zip -q1 - - | cat", tree));
    const auto before = peakMiB();
    const auto fullDisk = fillDisk(1 << 20);

    EXPECT_THAT(failureOf([&] { archive.extract(0, target); }), HasText("Cannot write"));
    EXPECT_LT(peakMiB() - before, 32);
}

TEST_F(ArchiveTest, WritesALinkAsAPlainFile)
{
    tree.mkpath(".");
    // With -y zip stores the link itself, so the entry's data is the link's target, the text
    // "../..".
    ArchiveReader(outputOf("ln -s ../.. link && zip -qy a.zip link && cat a.zip", tree)).extract(0, target);

    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(readFile(target), "../..");
}

} // namespace
} // namespace platform
