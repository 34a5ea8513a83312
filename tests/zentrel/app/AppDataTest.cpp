/*
 * Follows files through the app's data object: from the request, by way of adapter and processor,
 * to the event for a finished group. The fixture serves one small file, runs the app and then
 * empties journal and log, so that a test sees only its own entries. Loading is asynchronous: a
 * test starts it and calls finishLoading() before it looks at the outcome. The last two tests do
 * without the app and create the data object directly.
 */
#include "zentrel/app/SampleApp.h"

namespace sample {
namespace {

using namespace support;
using namespace zentrel::app::model;
using namespace zentrel::filemanager;
using testing::Contains;
using testing::ElementsAre;
using zentrel::utils::AbstractFileAdapter;

class NoteAdapter : public AbstractFileAdapter {};
// Derived from NoteAdapter, to show that a processor linked to the base class takes it too.
class ShortNoteAdapter : public NoteAdapter {};

// Each step throws its own text, so the log tells which steps ran and in what order. The first
// throws the content of the file, which shows that it was delivered.
class FailingProcessor : public FileProcessorBase {
    AdapterClass linkedClass() const override { return AdapterClass::of<NoteAdapter>(); }
    void process() override { throw platform::Error(*fileProperties().file()); }
    void updateAppFileState(IAppFileState &) override { throw platform::Error("two"); }
    void loadLogic() override { throw platform::Error("three"); }
};

class AppDataTest : public AppTest {
protected:
    AppDataTest()
    {
        // Has to be on the server before a test asks for it; "one" is the text that turns up in
        // the log of the failing processor.
        provide("note", "one");
        run();
        journal.clear();
        log.take();
    }

    const QString note = server.url() + "note";
};

TEST_F(AppDataTest, RunsEveryStepOfTheFirstMatchingProcessorEvenWhenTheyFail)
{
    data->addFileProcessor(std::make_shared<FailingProcessor>());
    // This one matches as well, yet three errors are logged and not six: only the first match is
    // used, and a step that fails does not keep the next from running.
    data->addFileProcessor(std::make_shared<FailingProcessor>());
    data->loadFile(note, "text", std::make_shared<ShortNoteAdapter>());
    finishLoading();

    const QString failed = "ERROR [FileManagerEventManager] Error with [class NoteAdapter] ";
    EXPECT_THAT(log.lines().filter("ERROR"),
                ElementsAre(failed + "processing. one", failed + "state updating. two",
                            failed + "load logic. three"));
}

TEST_F(AppDataTest, LogsAFileThatNoProcessorCanTake)
{
    data->loadFile(note, "text", std::make_shared<NoteAdapter>());
    data->loadFile(note + "?bare", "text");
    // Asked for last but reported first among the errors, because an empty address fails before
    // anything is fetched. The missing adapter is noticed only when the file is handled.
    data->loadFile("", "text");
    finishLoading();
    EXPECT_THAT(log.lines(), Contains(HasText("No IFileProcessor instance to handle loaded file")));
    EXPECT_THAT(log.lines().filter("ERROR"), ElementsAre(HasText("Unable to create URLRequest object"),
                                                         HasText("File does not have an adapter class")));
}

TEST_F(AppDataTest, AddsTheVersionToUrlVariablesButNotToAPlainTable)
{
    const platform::NamedTexts values{{"a", "1"}};
    // The type of the argument makes the difference: UrlVariables get autoVersion appended, while
    // the same pair in a plain table is sent as it is.
    data->loadFile(note + "1", "text", {}, {}, platform::UrlVariables{values});
    data->loadFile(note + "2", "text", {}, {}, values);
    finishLoading();
    // Starting the app makes requests of its own, so these two only have to be among them.
    EXPECT_THAT(server.requests(), testing::IsSupersetOf({"note1?a=1&autoVersion=v1.2", "note2?a=1"}));
}

TEST_F(AppDataTest, GivesTheAdapterOfAPathKeyOnceItsFileHasArrived)
{
    const auto adapter = std::make_shared<NoteAdapter>();
    // Three stages follow: a path without a file throws, a file on its way gives null, and one
    // that has arrived gives the very adapter passed in.
    data->paths().setPath("key", "note");
    EXPECT_THAT(failureOf([this] { data->getFileAdapterByPathKey("key"); }), HasText("does not exist"));
    data->loadFileByPathKey("key", "text", adapter);
    EXPECT_EQ(data->getFileAdapterByPathKey("key"), nullptr);
    finishLoading();
    EXPECT_EQ(data->getFileAdapterByPathKey("key"), adapter);
}

TEST_F(AppDataTest, RoutesEachCompletedGroupByItsType)
{
    for (const QString &type : {FileManager::FILE_GROUP_TYPE_PROJECT, QString("other")}) {
        // The type serves as the name too, which is why the project's group is found under its
        // type below.
        const FileGroupPtr group = data->fileManager().newFileGroup(type, type);
        group->queueFile(note, "text", std::make_shared<NoteAdapter>());
        group->loadQueue();
        finishLoading();
    }
    // Loads a language as well, which must leave no entry in the journal.
    data->fileManager().loadLanguage("en");
    finishLoading();

    EXPECT_THAT(journal, ElementsAre("projectLoaded fileGroupTypeProject", "groupComplete other"));
    EXPECT_EQ(data->projectFileGroupLoaded(), data->fileManager().fileGroups().at("fileGroupTypeProject"));
}

TEST_F(AppDataTest, SwitchesThePhrasesWithoutLoadingWhenTheLanguageIsSet)
{
    // Only switches and fetches nothing. The journal shows "hello" for fr here, where the
    // console's language command, which loads the file first, ends with "Salut".
    data->setLanguage("fr");
    EXPECT_FALSE(data->fileManager().isLoading());
    data->setLanguage("en");
    EXPECT_THAT(journal, ElementsAre("changeUILanguage hello", "changeUILanguage Hello"));
}

TEST(AppDataBaseTest, FailsWithoutAStoreOfTheAppsOwn)
{
    // The base class cannot be created by itself: it calls a function that a subclass has to
    // supply.
    EXPECT_EQ(failureOf([] { create<AppDataBase>(); }), "Function must be overridden in subclass");
}

TEST(AppDataBaseTest, KeepsWorkingAfterItsFirstHandleIsDropped)
{
    // The handle is dropped at once. What the first object set up must not vanish with it or get
    // in the way of the second.
    create<AppData>();
    const auto later = create<AppData>();
    later->addLock();
    // No app has run here, so the lock is the only flag set.
    EXPECT_EQ(later->flags(), Constants::FLAG_LOCKED);
    EXPECT_EQ(later->version() + " " + later->buildDateFormatted(), "0.1.0 Sat Jan 1 2000");
    EXPECT_NE(later->dataSet(), nullptr);
}

} // namespace
} // namespace sample
