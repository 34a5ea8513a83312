/*
 * Checks that the file screen lists the load records of the file managers, with the right texts
 * and success or error icons. The fixture creates a manager first and then puts the screen on a
 * stage, an order the screen depends on. Tests load or queue files, activate the screen and read
 * its rows back as texts.
 */
#include "zentrel/filemanager/FileDataScreen.h"

#include "debug/DebugViews.h"
#include "support/Stage.h"
#include "support/Testing.h"

namespace zentrel::filemanager {
namespace {

using namespace support;

class FileDataScreenTest : public testing::Test {
protected:
    static void load(FileManager &loading, const QString &url, const QString &language = {},
                     const FileParams &params = {})
    {
        loading.loadFile(url, FileManagerFileType::XML, {}, language, params);
        EXPECT_TRUE(waitUntil([&] { return !loading.isLoading(); }));
    }

    QStringList rows() const
    {
        QStringList found;
        const auto note = [&] {
            const auto &row = dynamic_cast<FileDataScreenItem &>(screen.getItemByIndex(found.size()));
            found += row.url.text() + "|" + row.language.text() + "|"
                     + (row.iconSuccess.isVisible() ? "ok" : "") + (row.iconError.isVisible() ? "error" : "");
        };
        // Reads rows by rising index until getItemByIndex throws for lack of a row; that failure
        // ends the loop.
        while (failureOf(note) == "no failure") {
        }
        return found;
    }

    // Has to stay above screen, because a screen created before any manager does not follow one
    // made later.
    std::shared_ptr<FileManager> manager = platform::create<FileManager>();
    Stage stage;
    FileDataScreen &screen = stage.add<debug::CustomFileDataScreenView>(700, 500);
};

TEST_F(FileDataScreenTest, ListsEachRecordOfEveryManagerOnce)
{
    // Loaded before activation, this file is listed only once the screen is active. Loading it
    // again adds no second row, and resetting the manager does not remove the one there is.
    load(*manager, "library/config.xml");
    EXPECT_FALSE(screen.isVisible());
    EXPECT_EQ(rows(), QStringList());

    screen.activate();
    load(*manager, "library/config.xml");
    manager->reset();
    const auto later = platform::create<FileManager>();
    later->queueFile("queued.xml", FileManagerFileType::XML);
    load(*later, "no%20{{LANGUAGE}}.xml", "de", platform::UrlVariables{{{"a", "1 2"}, {"b", "3"}}});

    // The shown address has its blank decoded, the language filled in and the parameters appended,
    // where the blank in "1 2" becomes %20. A file that is merely queued already shows the success
    // icon.
    EXPECT_EQ(rows(),
              QStringList({"library/config.xml|–|ok", "queued.xml|–|ok", "no de.xml?a=1%202&b=3|de|error"}));
    auto &last = dynamic_cast<FileDataScreenItem &>(screen.getItemByIndex(2));
    EXPECT_EQ(last.urlTemplate.text(), "no%20{{LANGUAGE}}.xml");
    EXPECT_EQ(last.background.item().width(), 690);
    EXPECT_EQ(failureOf([&] { last.initItem(1); }), "Array element is not of type FileManagerFileProperties");
}

TEST_F(FileDataScreenTest, ShowsASecurityErrorAtTheNextActivation)
{
    screen.activate();
    load(*manager, "ftp://127.0.0.1/a");
    // The refused address does not appear while the screen stays active; activating it again
    // brings in the row.
    EXPECT_EQ(rows(), QStringList());
    screen.activate();
    EXPECT_EQ(rows(), QStringList{"ftp://127.0.0.1/a|–|error"});
}

TEST(FileDataScreenAloneTest, FollowsNoManagerWhenItCameFirst)
{
    Stage stage;
    FileDataScreen &screen = stage.add<debug::CustomFileDataScreenView>(700, 500);
    screen.activate();
    const auto manager = platform::create<FileManager>();
    manager->loadFile("library/config.xml", FileManagerFileType::XML);
    ASSERT_TRUE(waitUntil([&] { return !manager->isLoading(); }));

    // Even a fresh activation does not pick up the manager that came later.
    screen.deactivate();
    screen.activate();
    EXPECT_THAT(failureOf([&] { screen.getItemByIndex(0); }), HasText("no row"));
}

TEST_F(FileDataScreenTest, ScrollsByBarDragAndWheel)
{
    // Forty queued files and one loaded file make a list longer than the pane, so the last row
    // comes into view only by scrolling.
    for (int file = 0; file < 40; ++file)
        manager->queueFile(QString::number(file), FileManagerFileType::XML);
    load(*manager, "last");
    screen.activate();

    const QQuickItem &pane = screen.contentScroller();
    // The drag starts at the right edge, on the bar, and runs past the bottom. The later drag
    // starts on the content itself and pulls it upwards to bring the last row back.
    stage.drag(pane.mapToScene({680, 20}).toPoint(), {0, 600});
    EXPECT_THAT(stage.textsIn(pane), testing::Contains("last"));
    stage.turnWheel(Stage::centreOf(pane), 3);
    EXPECT_TRUE(waitUntil([&] { return !stage.textsIn(pane).contains("last"); }));
    stage.drag(Stage::centreOf(pane), {0, -340});
    EXPECT_TRUE(waitUntil([&] { return stage.textsIn(pane).contains("last"); }));
}

} // namespace
} // namespace zentrel::filemanager
