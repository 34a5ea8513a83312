#include "platform/Archive.h"

#include "platform/Files.h"
#include "support/Testing.h"

#include <QProcess>
#include <QtEndian>

namespace platform {
namespace {

using namespace support;

const QByteArray LARGE = QByteArray("0123456789").repeated(100'000);

// Where the fields lie in an entry's record in the central directory.
enum Field { METHOD = 10, CHECKSUM = 16, PACKED_SIZE = 20, SIZE = 24, POSITION = 42 };

QByteArray archiveOf(const std::map<QString, QByteArray> &files)
{
    ArchiveBuilder builder;
    for (const auto &[name, content] : files)
        builder.addFile(name, content);
    return builder.serialise();
}

QByteArray forged(Field field, quint32 value)
{
    QByteArray archive = archiveOf({{"large", LARGE}});
    qToLittleEndian(value, archive.data() + archive.lastIndexOf("PK\1\2") + field);
    return archive;
}

class ArchiveTest : public testing::Test {
protected:
    QByteArray outputOf(const QString &command) const
    {
        QProcess shell;
        shell.setWorkingDirectory(tree.path());
        shell.start("sh", {"-c", command});
        EXPECT_TRUE(shell.waitForFinished() && shell.exitCode() == 0) << qPrintable(command);
        return shell.readAllStandardOutput();
    }

    std::map<QString, QByteArray> filesIn(const QByteArray &data) const
    {
        const ArchiveReader archive(data);
        std::map<QString, QByteArray> files;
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
    const std::map<QString, QByteArray> files{{"a/größe.xml", "small"}, {"empty", ""}, {"large", LARGE}};
    for (const auto &[name, content] : files)
        writeFile(tree.filePath(name), content);

    EXPECT_TRUE(filesIn(archiveOf(files)) == files);
    for (const char *command :
         {"zip -qr ../a.zip . && cat ../a.zip", "zip -qr - . | cat", "zip -qr0 - . | cat"})
        EXPECT_TRUE(filesIn(outputOf(command)) == files) << command;
    EXPECT_EQ(filesIn(outputOf("printf piped | zip -q - - | cat"))["-"], "piped");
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
    const std::pair<Field, quint32> cases[] = {
        {CHECKSUM, 1},      {SIZE, 0},    {SIZE, LARGE.size() - 1}, {SIZE, LARGE.size() + 1},
        {PACKED_SIZE, 100}, {METHOD, 77}, {POSITION, 1'000'000}};
    for (const auto &[field, value] : cases) {
        const ArchiveReader archive(forged(field, value));
        EXPECT_THROW(archive.extract(0, target), ArchiveError) << field << " = " << value;
    }
    EXPECT_EQ(readFile(target), "old");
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
    EXPECT_EQ(blameFor(forged(SIZE, 1000)), "archive");
    EXPECT_EQ(blameFor(archiveOf({{"large", LARGE}})), "disk");
}

TEST_F(ArchiveTest, WritesALinkAsAPlainFile)
{
    tree.mkpath(".");
    ArchiveReader(outputOf("ln -s ../.. link && zip -qy a.zip link && cat a.zip")).extract(0, target);

    EXPECT_FALSE(QFileInfo(target).isSymLink());
    EXPECT_EQ(readFile(target), "../..");
}

} // namespace
} // namespace platform
