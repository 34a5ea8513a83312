/*
 * Runs a FileManager against a local server and checks its requests, records, groups and language
 * reloads. The fixture subscribes to both loader errors and to the file and group completion
 * events, and appends a short text for each to one list, heard. Tests start loads, wait in
 * finishLoading until the manager is idle and compare that list, so they check the order of events
 * as well as their content.
 */
#include "zentrel/filemanager/FileManager.h"

#include "support/DataServer.h"
#include "support/LogRecorder.h"
#include "support/ManualClock.h"
#include "support/Testing.h"
#include "zentrel/xmla/XMLAdapter.h"

namespace zentrel::filemanager {
namespace {

using namespace support;
using platform::Loader;
using platform::NamedTexts;
using testing::ElementsAre;
using testing::IsEmpty;

class FileManagerTest : public testing::Test, protected platform::Subscriber {
protected:
    FileManagerTest()
    {
        for (const QString name : {"a", "b", "en", "fr"})
            server.serve(name, "<" + name.toUtf8() + "/>");

        const auto failed = [this](const platform::LoadErrorEvent &error) {
            // Only the part after the last slash is kept, so expected texts do not depend on the
            // server's address.
            heard += error.type() + " " + error.url.section('/', -1);
        };
        listen(*manager, Loader::IO_ERROR, failed);
        listen(*manager, Loader::SECURITY_ERROR, failed);
        listen(*manager, FileManagerEvent::FILE_COMPLETE,
               [this](const FileManagerEvent &event) { heard += *event.fileProperties->file(); });
        listen(*manager, FileManagerEvent::FILE_GROUP_COMPLETE,
               [this](const FileManagerEvent &event) { heard += event.fileGroup->fileGroupName; });
    }

    QString url(const QString &name) const { return server.url() + name; }

    // Queues the files without starting them; loadQueue has to be called for that.
    FileGroupPtr groupOf(const QStringList &names)
    {
        FileGroupPtr group = manager->newFileGroup("group", "type");
        for (const QString &name : names)
            group->queueFile(url(name), "xml");
        return group;
    }

    QStringList finishLoading()
    {
        EXPECT_TRUE(waitUntil([this] { return !manager->isLoading(); }));
        // Hands over the list and empties it, so each call reports just the events since the
        // previous one.
        return std::exchange(heard, {});
    }

    DataServer server;
    LogRecorder log;
    std::shared_ptr<FileManager> manager = platform::create<FileManager>();
    QStringList heard;
};

TEST_F(FileManagerTest, FillsTheTokensOfATemplateOrSendsTheValuesAsVariables)
{
    const QString query = "a?x={{VALUE}}&y={{VALUE}}";
    // Without a VALUE token the values travel as request variables. With tokens, each is filled by
    // the parameter name before it, whatever the order given: y and x land in their own places. A
    // token without a value stays as it is, and the unmatched z is dropped. The whole name must
    // match, so y does not fill xy, and a token ahead of the "?" is not touched.
    const std::tuple<QString, NamedTexts, QString, QString> cases[] = {
        {"{{LANGUAGE}}/{{LANGUAGE}}.xml", {{"x", "1"}}, "fr/fr.xml", "x=1"},
        {query, {{"y", "2 &"}, {"x", "1"}}, "a?x=1&y=2 &", ""},
        {query, {{"y", "2"}, {"z", "3"}}, "a?x={{VALUE}}&y=2", ""},
        {"a.php?xy={{VALUE}}&y={{VALUE}}", {{"y", "2"}}, "a.php?xy={{VALUE}}&y=2", ""},
        {"x={{VALUE}}?x={{VALUE}}", {{"x", "1"}}, "x={{VALUE}}?x=1", ""}};
    for (const auto &[urlTemplate, values, processed, variables] : cases) {
        const platform::UrlRequest request = FileManager::createURLRequest(urlTemplate, "fr", values);
        EXPECT_EQ(request.url, processed);
        EXPECT_EQ(request.variables.toString(), variables);
    }
}

TEST_F(FileManagerTest, KeepsOneRecordPerUrlWithItsFirstRequestAndEveryOutcome)
{
    const auto adapter = std::make_shared<xmla::XMLAdapter>();
    // The first request fails because nothing is served under this name yet. The second finds the
    // same record by its URL, so its "zip" category and v=2 are ignored, and the reply goes to the
    // first adapter.
    manager->loadFile(url("late"), "xml", adapter, {}, NamedTexts{{"v", "1"}});
    EXPECT_THAT(manager->getStatusString(), HasText("loading: true"));
    EXPECT_THAT(finishLoading(), ElementsAre("ioError late"));

    server.serve("late", "<here/>");
    manager->loadFile(url("late"), "zip", {}, {}, NamedTexts{{"v", "2"}});
    finishLoading();
    EXPECT_EQ(adapter->xml().name, "here");
    EXPECT_THAT(server.requests(), ElementsAre("late?v=1", "late?v=1"));
    // The success does not clear the earlier error, so the record shows ready and error together.
    EXPECT_EQ(manager->getStatusString(),
              "url (processed): " + url("late") + " queuing: false loading: false ready: true error: true\n");
    EXPECT_EQ(manager->getFilesByAdapterType<utils::AbstractFileAdapter>().size(), 1U);
    EXPECT_THAT(manager->getFilesByCategory("zip"), IsEmpty());
}

// An adapter that cannot read the data does not stop completion: the event still carries the text,
// the record is ready without an error flag, and the failure goes to the log.
TEST_F(FileManagerTest, CompletesAFileThatItsAdapterRefuses)
{
    server.serve("a", "no XML");
    manager->loadFile(url("a"), "xml", std::make_shared<xmla::XMLAdapter>());
    EXPECT_THAT(finishLoading(), ElementsAre("no XML"));
    EXPECT_EQ(manager->getFileProperties(url("a"))->flags(), FileManagerFileProperties::FLAG_READY);
    EXPECT_EQ(log.lines().last(),
              "ERROR [FileManager] Error parsing " + url("a") + "\nFailed to convert file data to XML");
}

TEST_F(FileManagerTest, LoadsAGroupInOrderPastFailedFilesAndFailingListeners)
{
    // This listener throws at each completed file, yet the group still has to reach its last file.
    listen(*manager, FileManagerEvent::FILE_COMPLETE, [] { throw platform::Error("listener"); });
    const FileGroupPtr group = groupOf({"a", "missing", "b", "a"});
    group->queueFile("ftp://127.0.0.1/c", "xml");
    group->loadQueue();

    EXPECT_THAT(finishLoading(),
                ElementsAre("<a/>", "ioError missing", "<b/>", "<a/>", "securityError c", "group"));
    // The group counts a twice, while the manager keeps one record per URL and so has four. The
    // missing file and the refused ftp address make the two errors.
    EXPECT_EQ(group->numFiles(), 5);
    EXPECT_EQ(group->loadErrorCount(), 2);
    EXPECT_EQ(manager->numFiles(), 4);
    EXPECT_EQ(failureOf([&] { group->loadQueue(); }), "Queue is empty");
}

TEST_F(FileManagerTest, RunsASingleLoadBesideAGroupWithoutMovingTheGroupOn)
{
    ManualClock clock;
    server.serve("slow", "", DataServer::Delivery::Stalled);
    const FileGroupPtr group = groupOf({"slow", "a"});
    group->loadQueue();
    manager->loadFile(url("b"), "xml");
    // Waits until b is finished and the server has seen the stalled request, so that the clock is
    // not moved before that load is under way.
    ASSERT_TRUE(waitUntil([this] { return !heard.isEmpty() && server.requests().contains("slow"); }));
    EXPECT_EQ(manager->activeFileProperties(), group->files.front());
    EXPECT_EQ(failureOf([&] { group->loadQueue(); }), "File(s) already loading");

    // Moving the clock by the stall limit ends the hanging load at once. The error moves the group
    // on to a.
    clock.advance(Loader::STALL_LIMIT);
    EXPECT_THAT(finishLoading(), ElementsAre("<b/>", "ioError slow", "<a/>", "group"));
}

TEST_F(FileManagerTest, LoadsItsOwnQueueAndAGroupThatOutlivedAReset)
{
    manager->queueFile(url("a"), "xml");
    // Files queued on the manager itself load as a group called fileManager.
    manager->loadQueue();
    EXPECT_THAT(finishLoading(), ElementsAre("<a/>", "fileManager"));
    EXPECT_EQ(manager->numFiles(), 1);

    const FileGroupPtr group = groupOf({"b"});
    // The reset does not cut the group off from its manager, so it can still be loaded.
    manager->reset();
    group->loadQueue();
    EXPECT_THAT(finishLoading(), ElementsAre("<b/>", "group"));
    EXPECT_EQ(failureOf([] { FileManagerFileGroup("alone").queueFile("a", "xml"); }),
              "fileManager property has not been set");
}

TEST_F(FileManagerTest, ReloadsEachLanguageBoundTemplateOnceAndOnlyWhenIdle)
{
    manager->loadFile(url("a"), "xml");
    // No template with a LANGUAGE token is known yet, so nothing is reloaded and no group appears,
    // but the language is noted. The refused call for fr leaves it at it.
    manager->loadLanguage("it");
    manager->loadFile(url("{{LANGUAGE}}"), "xml", {}, "en", NamedTexts{{"v", "1"}});
    EXPECT_EQ(failureOf([this] { manager->loadLanguage("fr"); }), "File(s) already loading");
    EXPECT_EQ(manager->languageLoading(), "it");
    EXPECT_THAT(manager->fileGroups(), IsEmpty());
    finishLoading();

    // The template is loaded again under a new URL, and the v=1 given for en is not sent along.
    manager->loadLanguage("fr");
    EXPECT_THAT(finishLoading(), ElementsAre("<fr/>", "language_fr"));
    // There are now records for en and fr from one template, yet it is requested once. The en
    // record keeps its first request, so v=1 is sent again.
    manager->loadLanguage("en");
    EXPECT_THAT(finishLoading(), ElementsAre("<en/>", "language_en"));
    // Skips the two requests made by the single loads at the start.
    EXPECT_THAT(server.requests().mid(2), ElementsAre("fr", "en?v=1"));
    EXPECT_THAT(manager->getLoadedLanguages(), ElementsAre("en", "fr"));
    EXPECT_EQ(manager->fileGroups().at("language_fr")->getLanguage(), "fr");
}

} // namespace
} // namespace zentrel::filemanager
