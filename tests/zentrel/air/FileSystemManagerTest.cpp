/*
 * Tries the file manager on real files under the storage directory: writing and reading text,
 * packing a tree into an archive, and failing. Archives are judged by unpacking them again with
 * ArchiveReader, so the tests depend on names and contents and not on the bytes of the archive.
 */
#include "zentrel/air/FileSystemManager.h"

#include "platform/Files.h"
#include "support/Testing.h"

namespace zentrel::air {
namespace {

using namespace support;

class FileSystemManagerTest : public testing::Test {
protected:
    // Each entry of the target as "name=content".
    QStringList packedFiles() const
    {
        const platform::ArchiveReader archive(files.readFileAsByteArray(target));
        const QString unpacked = home.filePath("unpacked");
        QStringList found;
        for (qint64 index = 0; index < archive.entryCount(); ++index) {
            // Every entry is unpacked to the same path, so it has to be read before the next one
            // overwrites it.
            archive.extract(index, unpacked);
            found += archive.entry(index).name + "=" + files.readFileAsString(unpacked);
        }
        return found;
    }

    const FileSystemManager files{};
    // Has to stay above tree and target, which are built from it in the order of declaration.
    const QDir home = platform::storageDirectory();
    const QDir tree = home.filePath("tree");
    const QString target = home.filePath("packed.zip");
};

TEST_F(FileSystemManagerTest, ReplacesATextAsPlainUtf8)
{
    // Being longer than the second text, this one would leave a tail if writing did not cut the
    // file. The folder a is created on the way.
    files.writeStringToFile(home, "a/b.txt", "a text that is longer than the next");
    const QString path = files.writeStringToFile(home, "a/b.txt", "5 €");

    EXPECT_EQ(path, home.filePath("a/b.txt"));
    // Five bytes in all, the last three being the euro sign, with no byte order mark in front.
    EXPECT_EQ(files.readFileAsByteArray(path), "5 \xe2\x82\xac");
    EXPECT_EQ(files.readFileAsString(path), "5 €");
}

TEST_F(FileSystemManagerTest, PacksEveryVisibleFileUnderItsRelativeName)
{
    // Each file contains its own base name, so a/b/deep holds "deep". Names that start with a dot
    // are left out, folders included; mysvn stays, because merely ending in svn does not hide it.
    for (const char *name : {"top", "a/b/deep", "mysvn/kept", ".hidden", "a/.git/config", "a/.svn/entries"})
        files.writeStringToFile(tree, name, QFileInfo(name).fileName());
    tree.mkdir("empty");

    files.zipDirectoryToFile(tree, target);
    EXPECT_THAT(packedFiles(), testing::UnorderedElementsAre("top=top", "a/b/deep=deep", "mysvn/kept=kept"));
    // Packing to the same target replaces the archive. An empty folder gives a readable one
    // without entries.
    files.zipDirectoryToFile(tree.filePath("empty"), target);
    EXPECT_THAT(packedFiles(), testing::IsEmpty());
}

TEST_F(FileSystemManagerTest, PassesFailuresOnAndKeepsTheOldFile)
{
    files.writeStringToFile(home, "packed.zip", "old");
    const auto pack = [this] { files.zipDirectoryToFile(tree, target); };
    // Nothing has created the tree yet, so listing it fails before the target is touched.
    EXPECT_THAT(failureOf(pack), HasText("Cannot list " + tree.path()));

    files.writeStringToFile(tree, "file", "content");
    auto fullDisk = fillDisk(2);
    // Both attempts run while the disk is full, and the results are checked after it has been
    // released.
    const QStringList failures{failureOf(pack),
                               failureOf([this] { files.writeStringToFile(home, "packed.zip", "new"); })};
    fullDisk.cancel();
    EXPECT_THAT(failures, testing::Each(HasText("Cannot write " + target)));

    // The link is listed like a file but cannot be opened. After all these failures the target
    // still holds "old".
    QFile::link("nowhere", tree.filePath("dangling"));
    EXPECT_THAT(failureOf(pack), HasText("Cannot read " + tree.filePath("dangling")));
    EXPECT_EQ(files.readFileAsString(target), "old");
}

} // namespace
} // namespace zentrel::air
