/*
 * Tests that writeFile replaces a file wholly or not at all, and that failures to read or write
 * name the path. A simulated full disk provides the write failures.
 */
#include "platform/Files.h"

#include "support/Testing.h"

namespace platform {
namespace {

using namespace support;

TEST(FilesTest, LeavesTheOldFileWholeWhenTheDiskIsFull)
{
    const QString path = storageDirectory().filePath("new/folder/file");
    writeFile(path, "old");

    // A small content fails only in the last flush, a large one while it is written.
    for (const int size : {100, 1'000'000}) {
        auto fullDisk = fillDisk(10);
        const QString failure = failureOf([&] { writeFile(path, QByteArray(size, 'x')); });
        // Ends the shortage before the checks, so they look at the folder under normal conditions.
        fullDisk.cancel();

        EXPECT_THAT(failure, HasText("Cannot write " + path));
        EXPECT_EQ(readFile(path), "old");
        // Counting hidden files too, nothing but the old file may remain of the failed write.
        EXPECT_EQ(QFileInfo(path).dir().entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }
}

TEST(FilesTest, TellsAnEmptyFileFromAPathThatIsNoFile)
{
    const QString empty = storageDirectory().filePath("empty");
    writeFile(empty, "");
    EXPECT_EQ(readFile(empty), "");

    // One path is a folder and the other runs through a plain file, so neither can be read or
    // written as a file.
    for (const QString &path : {storageDirectory().path(), empty + "/below"}) {
        EXPECT_THAT(failureOf([&] { readFile(path); }), HasText("Cannot read " + path));
        EXPECT_THAT(failureOf([&] { writeFile(path, "text"); }), HasText("Cannot write " + path));
    }
}

} // namespace
} // namespace platform
