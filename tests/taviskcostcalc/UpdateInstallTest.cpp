// Installs through the update page: good updates, bad ones, a full disk and an app that is killed.
#include "platform/Files.h"
#include "support/Archives.h"
#include "support/Edition.h"
#include "taviskcostcalc/models/UpdateDownloadManager.h"

#include <csignal>

namespace {

using namespace support;
using taviskcostcalc::models::UpdateDownloadManager;
using zentrel::model::ModelPropertyChangedEvent;
using Delivery = DataServer::Delivery;

const QString ARCHIVE = "updatedata.zip";
const QString SETTINGS = "UserData.xml";

// On an equal name the content from more wins, which is how a single file of a good edition gets
// replaced by a bad one.
Files with(Files files, const Files &more)
{
    files.insert(more);
    return files;
}

class UpdateInstallTest : public testing::Test, protected PageDriver {
protected:
    UpdateInstallTest() { NEW_EDITION.publishOn(server); }

    // Stores the files together with the version they belong to. The pound is a mark by which a
    // test can tell that the user's own settings have survived.
    static void storeOldEdition()
    {
        store(OLD_EDITION.files());
        store({{SETTINGS, settingsWith("currency='pound' contentVersion='" + OLD_EDITION.version + "'")}});
    }

    void startAndCheck()
    {
        start();
        waitForLoads();
    }

    void openUpdatePage()
    {
        startAndCheck();
        tap("updateButton");
    }

    // Returns in the pause after the first entry that is written.
    void beginInstall()
    {
        // An ordinary tap would let two pauses of the install pass, and the progress would already
        // stand at the third entry.
        tapAndGoOn("updateButton");
        waitForLoads();
    }

    // Each round lasts as long as one pause. The loop stops as soon as no install is running, so a
    // count that is too high does no harm.
    void passPauses(qsizetype count)
    {
        for (; count > 0 && UpdateDownloadManager::running(); --count) {
            clock.advance(300ms);
            waitForLoads();
        }
    }

    // The limit of 100 is far above the number of entries used here. It keeps an install that
    // never ends from hanging the test; the expectation that follows then fails instead.
    void finishInstall() { passPauses(100); }

    // Needs the update page to be open and leaves the app on the settings page.
    void install()
    {
        beginInstall();
        finishInstall();
        expectEndWith("UDMInstallComplete");
    }

    QString progress(const QString &count) const { return phrase("UDMDownloadComplete") + " " + count; }

    void expectBusyWith(const QString &message) const
    {
        EXPECT_EQ(text("mainLabel"), message);
        EXPECT_EQ(text("buttonText"), "Cancel");
        EXPECT_TRUE(control("busy").isVisible());
    }

    // Also closes the pop-up.
    void expectEndWith(const QString &phraseId)
    {
        EXPECT_EQ(text("titleText"), "Updating");
        EXPECT_EQ(text("mainLabel"), phrase(phraseId));
        EXPECT_EQ(text("buttonText"), "OK");
        EXPECT_FALSE(control("busy").isVisible());
        tap("okButton");
        // After a failure the update page stays, so another attempt can follow at once. Success
        // leads to the settings page, from wherever the update page was opened.
        EXPECT_EQ(page(), phraseId == "UDMInstallComplete" ? "SettingsPageView" : "UpdateManagerView");
    }

    // Needs the old edition in place and a newer one detected. The files are compared as a whole,
    // settings included, so a refused update may not even touch the stamp. The update must still
    // be on offer afterwards.
    void expectRefusal(const QString &phraseId, const std::function<void()> &attempt)
    {
        const Files before = storedFiles();
        attempt();
        expectEndWith(phraseId);
        EXPECT_EQ(storedFiles(), before);
        EXPECT_EQ(data->currentContentVersion(), OLD_EDITION.version);
        EXPECT_TRUE(data->updateDetected());
    }

    static void expectStored(const Files &content, const QString &version)
    {
        Files stored = storedFiles();
        // The settings are taken out first because they also hold the user's choices and the
        // stamp; only their version is compared. All other files must match exactly.
        EXPECT_THAT(stored.take(SETTINGS), HasText("contentVersion=\"" + version + "\""));
        EXPECT_EQ(stored, content);
        // Looks at the directory itself as well, hidden entries included, so that a working
        // directory left behind by an install is noticed even if it is empty.
        EXPECT_EQ(dataDirectory().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList({"assets", "products", SETTINGS}));
    }

    // Takes the colour from the drawn window, at the centre of the control. This shows which
    // picture the user really sees, even if two editions use the same file names.
    QColor colourOf(const QString &path)
    {
        const QImage picture = stage->window.grabWindow();
        return picture.pixelColor(Stage::centreOf(control(path)));
    }

    // From the settings page, and back to it.
    void expectInUse(const Edition &edition)
    {
        // Follows the data through three pages: the name and picture of the only printer, then the
        // picture of its first application. The three taps on Back at the end undo the three steps
        // forward.
        tap("launchBt");
        EXPECT_EQ(texts("productsContainer", "productName"),
                  QStringList{edition.printerName(data->language())});
        EXPECT_EQ(colourOf("productsContainer/0/productImage"), edition.colour);
        tap({"productsContainer/0", "selectBtn", "papersContainer/0", "selectBtn"});
        EXPECT_EQ(colourOf("appItemsContainer/0/appImage"), edition.colour);
        tap({"backBtn", "backBtn", "backBtn"});
    }
};

TEST_F(UpdateInstallTest, NewPrintersPhrasesAndPicturesShowWithoutARestart)
{
    OLD_EDITION.publishOn(server);
    startAndCheck();
    EXPECT_EQ(text("updateButtonText"), "Update Available");
    // The shipped pictures are drawn once before the install, so the new ones have to replace what
    // has already been shown.
    tap("launchBt");
    EXPECT_NE(colourOf("productsContainer/0/productImage"), OLD_EDITION.colour);
    tap("updateButton");
    EXPECT_EQ(text("version"), "v.1.15");
    EXPECT_FALSE(frame().updateButton.isVisible());

    install();
    EXPECT_TRUE(frame().updateButton.isVisible());
    EXPECT_EQ(text("updateButtonText"), "Update Manager");
    expectInUse(OLD_EDITION);

    // The same pictures again, with the same names and sizes. No update needs to be flagged.
    NEW_EDITION.publishOn(server);
    tap("updateButton");
    EXPECT_EQ(text("message"), phrase("updateNotAvailable"));
    install();
    expectInUse(NEW_EDITION);
    expectStored(NEW_EDITION.files(), "1.30");
    // Changing the language brings in other phrases, which must come from the installed edition
    // too.
    tap("flag3");
    ASSERT_EQ(data->language(), "de");
    expectInUse(NEW_EDITION);
    // The settings keep the version as the server wrote it, 1.30, while the page shows it as a
    // number, without the last zero.
    tap("updateButton");
    EXPECT_EQ(text("version"), "v.1.3");
}

TEST_F(UpdateInstallTest, ShowsEveryEntryAndPausesOnlyAfterThoseItWrites)
{
    // Five entries, two of which are written. assets/ and assets/empty have no content, and
    // elsewhere lies outside the two directories; these three count in the progress but cause no
    // pause.
    const Files written{{"assets/b", "b"}, {"products/d", "d"}};
    server.serve(ARCHIVE,
                 archiveOf(with(written, {{"assets/", ""}, {"assets/empty", ""}, {"elsewhere", "c"}})));
    openUpdatePage();

    const auto begin = clock.uptime();
    QStringList events;
    // The manager is used directly, without the page, so that each change of its text can be noted
    // with the time since the start.
    const auto manager = std::make_shared<UpdateDownloadManager>();
    for (const auto type : {UpdateDownloadManager::UPDATE_DOWNLOAD_MANAGER_STATE_UPDATE_EVENT,
                            UpdateDownloadManager::UPDATE_DOWNLOAD_MANAGER_UPDATE_COMPLETE_EVENT}) {
        const auto note = [&] {
            events += QString::number((clock.uptime() - begin).count()) + " " + manager->statusText;
        };
        manager->addEventListener(type, note).detach();
    }
    manager->downloadUpdateDataZip();
    waitForLoads();
    for (int i = 0; i < 2; ++i) {
        // Stops just short of the end of the pause and then steps onto it, so that the times noted
        // tell whether a pause really lasts 300 ms.
        clock.advance(299ms);
        waitForLoads();
        clock.advance(1ms);
    }
    waitForLoads();

    // At 0 ms assets/ passes and assets/b is written, which gives 2/5 and a pause. At 300 ms two
    // entries are passed over and products/d is written, giving 5/5. Its pause also has to end
    // before the install completes at 600 ms.
    EXPECT_EQ(events,
              QStringList({"0 " + phrase("UDMDownloading"), "0 " + progress("0/5"), "0 " + progress("1/5"),
                           "0 " + progress("2/5"), "300 " + progress("3/5"), "300 " + progress("4/5"),
                           "300 " + progress("5/5"), "600 " + phrase("UDMInstallComplete")}));
    expectStored(written, "1.30");
}

TEST_F(UpdateInstallTest, InstallsWhatEveryKindOfWriterMakes)
{
    const QDir tree = platform::storageDirectory().filePath("tree");
    const Files files = NEW_EDITION.files();
    for (const QString &name : files.keys())
        platform::writeFile(tree.filePath(name), files[name]);

    startAndCheck();
    // The first archive is written to a file, the second to a pipe. In a pipe zip cannot go back
    // to fill in sizes and checksums, so it puts them behind the data of each entry. The third
    // comes from the app's own writer.
    for (const QByteArray &archive :
         {outputOf("zip -qr ../a.zip . && cat ../a.zip", tree), outputOf("zip -qr - . | cat", tree),
          zentrel::air::FileSystemManager().zipDirectory(tree).serialise()}) {
        // Puts the old files back each time; otherwise the result of the previous round would
        // satisfy the check.
        storeOldEdition();
        server.serve(ARCHIVE, archive);
        tap("updateButton");
        install();
        expectStored(files, "1.30");
    }
}

TEST_F(UpdateInstallTest, NoEntryGetsOutOfProductsAndAssets)
{
    const QDir storage = platform::storageDirectory();
    Files hostile;
    // The names try the settings directly and by way of products, climb out of the directories,
    // give an absolute path, use a directory whose name merely begins with products, and put a
    // file where the directory assets belongs.
    for (const QString &name :
         QStringList{SETTINGS, "products/../UserData.xml", "assets/../../../../../escaped", "../escaped",
                     storage.filePath("escaped"), "productsToo/a", "assets"})
        hostile[name] = settingsWith("currency='hostile'");
    storeOldEdition();
    openUpdatePage();

    // Entries with such names are passed over, not treated as errors. On their own they leave
    // nothing to install; among good files the install succeeds without them.
    server.serve(ARCHIVE, archiveOf(hostile));
    expectRefusal("UDMNoFilesError", [this] { beginInstall(); });

    server.serve(ARCHIVE, archiveOf(with(NEW_EDITION.files(), hostile)));
    install();
    expectStored(NEW_EDITION.files(), "1.30");
    EXPECT_THAT(storedFiles()[SETTINGS], HasText("pound"));
    EXPECT_EQ(outputOf("find .. -name escaped", storage), "");

    // With -y zip stores the link itself, its target being the content of the entry. The install
    // must write that content, "..", as an ordinary file and not create a link.
    server.serve(ARCHIVE, outputOf("mkdir assets products && ln -s .. assets/up && echo a >products/a"
                                   " && zip -qry a.zip assets products && cat a.zip",
                                   storage));
    tap("updateButton");
    install();
    expectStored({{"assets/up", ".."}, {"products/a", "a\n"}}, "1.30");
}

TEST_F(UpdateInstallTest, ABadUpdateShowsItsErrorAndChangesNothing)
{
    const QByteArray good = archiveOf(NEW_EDITION.files());
    const QByteArray webPage = "<html><body>Please sign in<br></body></html>";
    const auto goodBut = [](const QString &name, const QByteArray &content) {
        return archiveOf(with(NEW_EDITION.files(), {{"products/" + name, content}}));
    };
    // The phrase depends on the stage that fails: the transfer, the reading of the archive, the
    // search for usable entries, or the check and writing of the content. "falsely empty" declares
    // size 0 for an entry that has content, which must not pass for one of the empty entries that
    // are skipped. "file in the way" needs products.xml as a file and as a directory at once.
    const struct {
        const char *name;
        QString phraseId;
        QByteArray body;
        QString path = ARCHIVE;
        Delivery delivery = Delivery::Whole;
        int status = 200;
    } cases[] = {
        {"404", "UDMDownloadIOError", webPage, ARCHIVE, Delivery::Whole, 404},
        {"transfer cut short", "UDMDownloadIOError", good, ARCHIVE, Delivery::CutShort},
        {"web page", "UDMDownloadParseError", webPage},
        {"no bytes", "UDMDownloadParseError", ""},
        {"file cut short", "UDMDownloadParseError", good.chopped(30)},
        {"wrong checksum", "UDMDownloadParseError", withLastEntryForged(good, CHECKSUM, 1)},
        {"size too small", "UDMDownloadParseError", withLastEntryForged(good, SIZE, 10)},
        {"size too large", "UDMDownloadParseError", withLastEntryForged(good, SIZE, 100'000)},
        {"falsely empty", "UDMDownloadParseError", withLastEntryForged(goodBut("z", "z"), SIZE, 0)},
        {"no entries", "UDMNoFilesError", archiveOf({})},
        {"only empty entries", "UDMNoFilesError", archiveOf({{"products/", ""}, {"assets/a", ""}})},
        {"broken products", "UDMInstallError", goodBut("products.xml", "<tvkProducts><tvkProduct")},
        {"empty product file", "UDMInstallError", goodBut("products.xml", "")},
        {"other locations", "UDMInstallError", goodBut("locations.xml", "<html/>")},
        {"broken phrases", "UDMInstallError", goodBut("it_translations.xml", webPage)},
        {"file in the way", "UDMInstallIOError", goodBut("products.xml/a", "a")},
        {"broken version file", "UDMInstallError", webPage, "update.xml"},
        {"no version file", "UDMInstallError", "<a/>", "update.xml", Delivery::Whole, 404},
    };
    storeOldEdition();
    openUpdatePage();
    for (const auto &bad : cases) {
        SCOPED_TRACE(bad.name);
        server.serve(bad.path, bad.body, bad.delivery, bad.status);
        expectRefusal(bad.phraseId, [this] {
            beginInstall();
            finishInstall();
        });
        // Restores both the archive and the version file, so that each case has just its own
        // fault.
        NEW_EDITION.publishOn(server);
    }
    // An address that is not allowed ends the attempt before any entry is written, so there are no
    // pauses to pass. It comes after the loop because the address is not set back.
    AppData::setServerAddresses("ftp://127.0.0.1/", {}, {});
    expectRefusal("UDMDownloadSecurityError", [this] { beginInstall(); });

    // The running app must still work with the old data, not just have it on disk.
    tap("backBtn");
    expectInUse(OLD_EDITION);
    expectStored(OLD_EDITION.files(), "1.2");
}

TEST_F(UpdateInstallTest, AStalledServerBlocksNeitherThisInstallNorTheNext)
{
    storeOldEdition();
    openUpdatePage();
    server.serve(ARCHIVE, "", Delivery::Stalled);
    expectRefusal("UDMDownloadIOError", [this] {
        // beginInstall is not used because it waits for loads, and this one gets no answer. After
        // 29 seconds the download still counts as running; at 30 seconds it is given up.
        tapAndGoOn("updateButton");
        clock.advance(29s);
        expectBusyWith(phrase("UDMDownloading"));
        clock.advance(1s);
    });

    NEW_EDITION.publishOn(server);
    install();
}

TEST_F(UpdateInstallTest, AFullDiskChangesNothingWheneverItStrikes)
{
    const qsizetype entries = NEW_EDITION.files().size();
    // The install starts in the pause after its first entry, so two more pauses mean three entries
    // written. One pause fewer than there are entries leads to the pause after the last one, with
    // the swap as the next step. A little room lets the swap through and stops at the settings,
    // after which the swap has to be undone.
    const struct {
        const char *name;
        qsizetype pausesBefore;
        int room;
    } cases[] = {
        {"at an entry", 2, 0}, {"at the swap", entries - 1, 0}, {"at the settings", entries - 1, 20}};
    storeOldEdition();
    openUpdatePage();
    for (const auto &full : cases) {
        SCOPED_TRACE(full.name);
        expectRefusal("UDMInstallIOError", [&] {
            beginInstall();
            passPauses(full.pausesBefore);
            // The disk is full only until the attempt returns, so the next case starts with room
            // again.
            const auto fullDisk = fillDisk(full.room);
            finishInstall();
        });
    }
    tap("backBtn");
    expectInUse(OLD_EDITION);
}

// The files are installed, but with an empty version they do not count as newer than the shipped
// data, and the app shows the shipped printers.
TEST_F(UpdateInstallTest, AVersionFileWithoutAVersionBringsBackTheShippedData)
{
    storeOldEdition();
    server.serve("update.xml", "<update/>");
    openUpdatePage();
    install();
    expectStored(NEW_EDITION.files(), "");
    tap("launchBt");
    EXPECT_EQ(text("productsContainer/0/productName"), phrase("PRD001"));
}

TEST_F(UpdateInstallTest, RunsOnWhenItsPageIsLeftAndIsShownAgainOnAnyOther)
{
    openUpdatePage();
    beginInstall();
    expectBusyWith(progress("1/7"));
    // From 1/7 these two pauses lead to 3/7. Closing the pop-up does not cancel the install, and
    // the button then shows the running one again.
    tap("okButton"); // each tap lets two pauses pass
    EXPECT_EQ(popUp(), "");
    tapAndGoOn("updateButton");
    expectBusyWith(progress("3/7"));

    // From 3/7 the two single pauses lead to 5/7, and the tap that opens the page again adds two
    // more, hence 7/7. The one request counted at the end proves that no second install was
    // started.
    tapAndGoOn("okButton");
    clock.advance(300ms);
    tapAndGoOn("backBtn");
    EXPECT_TRUE(frame().updateButton.isVisible());
    clock.advance(300ms);
    tap("updateButton");
    tapAndGoOn("updateButton");
    expectBusyWith(progress("7/7"));
    finishInstall();
    expectEndWith("UDMInstallComplete");
    EXPECT_EQ(server.requests().count(ARCHIVE), 1);
}

TEST_F(UpdateInstallTest, GoesOnWhenTheNetworkIsLostUnderItsPopUp)
{
    openUpdatePage();
    beginInstall();
    // The archive has already arrived by now, so the rest of the install needs no network. Only
    // the page under the pop-up reacts to the loss.
    server.serve("probe", "", Delivery::Dropped);
    comeToForeground();
    waitForLoads();
    EXPECT_FALSE(control("updateButton").isEnabled());
    EXPECT_EQ(text("message"), phrase("updateNoInternet"));
    expectBusyWith(progress("1/7"));

    finishInstall();
    expectEndWith("UDMInstallComplete");
    EXPECT_EQ(data->currentContentVersion(), NEW_EDITION.version);
}

TEST_F(UpdateInstallTest, AManagerRunsOnceAndRefusesASecondStart)
{
    startAndCheck();
    const auto manager = std::make_shared<UpdateDownloadManager>();
    QStringList endings;
    // Listens for both possible endings, so that a refused second start that reported anything,
    // success or error, would add to the list.
    const auto record = [&] { endings += manager->statusText; };
    const auto completed = manager->addEventListener(
        UpdateDownloadManager::UPDATE_DOWNLOAD_MANAGER_UPDATE_COMPLETE_EVENT, record);
    const auto failed =
        manager->addEventListener(UpdateDownloadManager::UPDATE_DOWNLOAD_MANAGER_ERROR_EVENT, record);
    manager->downloadUpdateDataZip();
    waitForLoads();
    finishInstall();
    ASSERT_EQ(endings, QStringList{phrase("UDMInstallComplete")});

    const Files installed = storedFiles();
    // The refusal is an exception thrown at once. No event, request or change to the files may
    // follow it.
    EXPECT_THROW(manager->downloadUpdateDataZip(), platform::Error);
    waitForLoads();
    finishInstall();
    EXPECT_EQ(endings.size(), 1);
    EXPECT_EQ(storedFiles(), installed);
    expectStored(NEW_EDITION.files(), NEW_EDITION.version);
    EXPECT_EQ(server.requests().count(ARCHIVE), 1);
}

TEST_F(UpdateInstallTest, EndsUnseenUnderACalculationWhichGoesOnWithTheOldPrinter)
{
    storeOldEdition();
    startAndCheck();
    tap({"launchBt", "updateButton"});
    beginInstall();
    // Closes the pop-up and leaves the update page, so the install ends with no page of its own.
    // It must neither open a pop-up nor move the user to the settings page.
    tap({"okButton", "backBtn"});
    finishInstall();
    EXPECT_EQ(page(), "ProductSelectPageView");
    EXPECT_EQ(popUp(), "");

    // The calculation started before the end keeps its printer, although the new files are already
    // in place. Back on the settings page, the new edition is used.
    calculate(0, 0, 0, 0);
    EXPECT_EQ(text("productName"), OLD_EDITION.printerName());
    tap({"gotoMenuBtn", "backBtn"});
    expectInUse(NEW_EDITION);
}

// The points at which the first run ends. Only the last of them may leave the new edition behind;
// the other two must leave the old one.
enum class Moment { AmongTheEntries, BeforeTheVersionIsSaved, AfterTheInstall };

class KilledInstallTest : public UpdateInstallTest, public testing::WithParamInterface<Moment> {};

TEST_P(KilledInstallTest, TheNextStartHasWholeDataWithItsVersion)
{
    inAnEarlierRun([this] {
        storeOldEdition();
        openUpdatePage();
        // SIGKILL cannot be caught, so the process ends with no chance to clean up. The files of
        // the new edition are on disk at this point, but the saved version is still the old one.
        const auto kill = data->addEventListener(
            ModelPropertyChangedEvent::PROPERTY_CHANGED, [](const ModelPropertyChangedEvent &change) {
                if (GetParam() == Moment::BeforeTheVersionIsSaved
                    && change.property == AppData::PROP_CURRENT_CONTENT_VERSION)
                    std::raise(SIGKILL);
            });
        beginInstall();
        // Four more pauses after the first entry make five of seven entries written when the run
        // ends.
        GetParam() == Moment::AmongTheEntries ? passPauses(4) : finishInstall();
    });
    const bool finished = GetParam() == Moment::AfterTheInstall;
    // Makes sure that the install was really interrupted. Without its working directory left
    // behind, the checks below would pass without having tested anything.
    ASSERT_TRUE(finished || !dataDirectory().entryList({"install-*"}).isEmpty());

    startAndCheck();
    const Edition &edition = finished ? NEW_EDITION : OLD_EDITION;
    // The location, the printers and the version must all come from one edition, and the last
    // check also requires the next start to have removed the leftover directory.
    EXPECT_EQ(text("locationText"), "Country " + edition.version);
    expectInUse(edition);
    expectStored(edition.files(), edition.version);
}

INSTANTIATE_TEST_SUITE_P(, KilledInstallTest,
                         testing::Values(Moment::AmongTheEntries, Moment::BeforeTheVersionIsSaved,
                                         Moment::AfterTheInstall));

} // namespace
