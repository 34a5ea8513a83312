/*
 * Starts the sample app and follows it through loading the configuration, the styles and the
 * phrases, up to the moment when interaction is allowed. Progress shows in the flags of the app
 * data: each finished step adds a bit, and a lock held from the start is released at the end. The
 * tests vary the source of the files, the host parameters and the contents, then compare journal,
 * log, server requests and flags. The last group breaks one file at a time and checks how far the
 * start gets.
 */
#include "zentrel/app/SampleApp.h"

namespace sample {
namespace {

using namespace support;
using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using zentrel::model::ModelPropertyChangedEvent;

class StartUpTest : public AppTest {
protected:
    // The same expectations hold for files on disk and on a server; the caller checks the requests
    // afterwards.
    void expectWholeStartFrom(const QString &rootUrl)
    {
        // Notes each property change in the journal, where it mixes with the hook entries and
        // shows which comes first.
        listen(*data, ModelPropertyChangedEvent::PROPERTY_CHANGED,
               [](const ModelPropertyChangedEvent &change) {
                   journal += change.property + "=" + change.newValue.toString();
               });
        start({{"rootURLLocal", rootUrl}});
        // Loading has begun but no file is in yet: bit 2 marks the running start and one lock is
        // held. The language is set already, and the configuration naming the same one brings no
        // second entry.
        EXPECT_EQ(takeJournal(), (QStringList{"language=\"en\"", "protocol=\"http://\"", "flags=0",
                                              "lockCount=0", "flags=2", "lockCount=1"}));
        EXPECT_TRUE(app->busyAnimationView()->isVisible());

        finishLoading();
        // The flags add up as 2 + 8 = 10 for the configuration, + 16 = 26 for the styles and + 32
        // = 58 for the phrases. Then 2 is taken off, which leaves 56, and once the lock is gone
        // 128 makes it 184.
        EXPECT_EQ(takeJournal(), (QStringList{"flags=10", "configLoaded", "flags=26", "cssLoaded", "flags=58",
                                              "changeUILanguage Hello", "allFilesLoaded", "flags=56",
                                              "lockCount=0", "flags=184", "interactionActivated"}));
        EXPECT_FALSE(app->busyAnimationView()->isVisible());

        data->fileManager().loadLanguage("fr");
        // The language changes only once its file has arrived, so until then the old one stays in
        // force.
        EXPECT_EQ(data->language(), "en");
        finishLoading();
        EXPECT_EQ(takeJournal(), (QStringList{"language=\"fr\"", "changeUILanguage Salut"}));
        EXPECT_THAT(log.lines().filter("ERROR"), IsEmpty());
    }
};

TEST_F(StartUpTest, RunsTheChainFromFilesAndThenReloadsTheLanguage)
{
    expectWholeStartFrom(diskUrl());
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(StartUpTest, RunsTheChainFromAServerAndThenReloadsTheLanguage)
{
    expectWholeStartFrom(server.url());
    const QString version = "?autoVersion=v1.2";
    // Files of the start carry the version suffix, the language loaded later does not.
    EXPECT_EQ(server.requests(),
              (QStringList{CONFIG + version, STYLES + version, ENGLISH + version, FRENCH}));
}

TEST_F(StartUpTest, ReadsTheAppsOwnLibraryWhenTheHostNamesNoRoot)
{
    // An empty root is passed on as it is, so the paths stay relative and the server is not used.
    run({{"rootURLLocal", ""}});
    EXPECT_EQ(data->flags(), 184U);
    EXPECT_EQ(data->getPath(Constants::PATH_KEY_XML_TRANSLATIONS),
              "library/translations/{{LANGUAGE}}_translations.xml");
    // An unknown phrase would come back as its own id, so a different text proves that the phrases
    // were loaded.
    EXPECT_NE(data->translations().getTranslation("launch"), "launch");
}

TEST_F(StartUpTest, OpensTheLogWithTheBanner)
{
    openWindow();
    // Drops what was logged while the window opened, which is why this test does not use start().
    log.take();
    app->start(*application);
    const QString rule = "INFO " + QString(40, '*');
    EXPECT_EQ(log.lines().mid(0, 7),
              (QStringList{rule, "INFO Zentrel RIA Framework", "INFO Application Name: Sample",
                           "INFO Version: 1.2.3", "INFO Build Date: Fri Nov 4 2011", "INFO SVN Revision: 45",
                           rule}));
    // The counts agree only if the log view received every line from the banner on.
    EXPECT_EQ(app->loggerTargetView()->messageCount(), log.lines().size());
}

TEST_F(StartUpTest, TakesContextRootLibraryAndLanguageFromTheHost)
{
    // Root, library and file name join to live/ + lib/ + config.xml. The configuration says "en",
    // but the language from the host wins.
    provide("live/lib/config.xml", configWith(R"(<variable id="language" value="en"/>)"));
    provide("live/lib/live.css", "");
    provide("live/lib/translations/de_phrases.xml",
            R"(<translations><phrase id="hello">Hallo</phrase></translations>)");

    run({{"environmentContext", "live"},
         {"rootURLLive", server.url() + "live/"},
         {"dirLibrary", "lib/"},
         {"language", "de"}});
    EXPECT_THAT(journal, IsSupersetOf({"changeUILanguage Hallo", "interactionActivated"}));
}

TEST_F(StartUpTest, FallsBackToTheLocalContextWithAWarning)
{
    // Context names are case-sensitive, so capitals are enough to make this one unknown.
    start({{"environmentContext", "LIVE"}});
    EXPECT_EQ(data->environmentContext(), "local");
    EXPECT_THAT(log.lines(),
                Contains("WARN [AppInternalData] 'LIVE' is not a recognised environment context. Valid "
                         "values are 'local', 'dev' and 'live'. Setting to default: local"));
}

TEST_F(StartUpTest, AssignsTheConfigurationsVariablesAndSkipsThoseItCannot)
{
    provide(CONFIG,
            configWith(R"(<variable id="ratio"/><variable id="flags" value="1"/><variable id="odd" value="1"/>
                                  <variable id="title" value="file"/><variable id="copies" value="3"/>
                                  <variable id="tracing" value="True"/>)"));
    // Starts as true so that the later false proves an assignment: the text "True" with a capital
    // does not count as set.
    data->setTracing(true);
    // A host value beats the file, as for title, but an empty one gives way to it, so copies
    // becomes 3. The ratio has no value in either place and is reported. A host parameter that the
    // configuration does not list, like appName, is ignored.
    run({{"title", "host"}, {"copies", ""}, {"appName", "not a variable"}});

    EXPECT_EQ(data->title(), "host");
    EXPECT_EQ(data->copies(), 3);
    EXPECT_FALSE(data->tracing());
    EXPECT_EQ(data->appName(), "Sample");
    EXPECT_EQ(data->flags(), 184U);
    const QString refused = "ERROR [ProcessorXMLConfig] Variable ";
    EXPECT_EQ(log.lines().filter("ERROR"),
              (QStringList{refused + "'ratio' not found. Check host page and XML defaults",
                           refused + "'flags' is not a property of the application data class",
                           refused + "'odd' is not a property of the application data class"}));
}

TEST_F(StartUpTest, LinksTheLaterPathsToALibraryThatTheConfigurationNames)
{
    provide(CONFIG, configWith(R"(<variable id="dirLibrary" value="other/"/>)"));
    run();
    // The configuration's own path was linked before its variables were read and keeps the old
    // library; the styles are linked afterwards. No file is provided under other/, as only the
    // paths matter here.
    EXPECT_EQ(data->getPath(Constants::PATH_KEY_XML_CONFIG), server.url() + CONFIG);
    EXPECT_EQ(data->getPath(Constants::PATH_KEY_CSS_STYLES), server.url() + "other/look.css");
}

class Wrapper : public QQuickItem, public zentrel::swfwrapper::IZentrelSWFWrapper {
    void loadSWF(const QString &) override {}
};

TEST_F(StartUpTest, TakesEveryRootFromAWrapperAtTheBottomOfTheWindow)
{
    openWindow({{"wrapperPath", diskUrl()}});
    Wrapper wrapper;
    wrapper.setParentItem(stage->window.contentItem());
    // The wrapper has to lie beneath everything else in the window before the app starts, hence
    // the separate steps instead of run().
    wrapper.stackBefore(stage->window.firstChild());
    app->start(*application);
    finishLoading();

    EXPECT_EQ(data->wrapper(), &wrapper);
    EXPECT_EQ(data->flags(), 184U);
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_THAT(log.lines(), Contains("INFO [AppController] 'Wrapper' app detected (App is 'offline')"));
    // The wrapper's root replaces that of each context, and also the server root that openWindow
    // had set for the local one.
    for (const QString context : {"dev", "live"}) {
        data->environment().setContext(context);
        EXPECT_EQ(data->rootURL(), diskUrl());
    }
}

TEST_F(StartUpTest, RefusesAContainerOffTheWindowAndASecondAppController)
{
    // No window was opened, so the start fails, but only after the container has been placed in
    // the application.
    EXPECT_EQ(failureOf([this] { app->start(*application); }),
              "The container.stage value has not been initalised. Unable to add stage related code");
    EXPECT_EQ(root->parentItem(), application.get());
    EXPECT_EQ(app->debugView(), nullptr);
    // The fixture already holds one app controller, so a second is refused.
    EXPECT_EQ(failureOf([] { create<AppController>(); }),
              "Only one instance of AppControllerBase is allowed per application");
}

TEST_F(StartUpTest, ActivatesInteractionOnlyOnce)
{
    run();
    EXPECT_THAT(failureOf([this] { data->activateInteraction(); }), HasText("Invalid second call"));
    // The refused call must not take off another lock, which would bring the count below zero.
    EXPECT_EQ(data->lockCount(), 0);
}

TEST_F(StartUpTest, GoesOnPastAStyleSheetWhateverItHolds)
{
    // The rule is never closed and its last byte is not valid UTF-8, yet the file arrives whole,
    // and that is enough for the start to go on.
    provide(STYLES, "p { \xff");
    run();
    EXPECT_EQ(data->flags(), 184U);
}

TEST_F(StartUpTest, ShowsNoNoticeForAFileThatFailsLater)
{
    run();
    // No Italian file is provided. Once the app has started, such a failure goes to the log and
    // puts no text on the screen.
    data->fileManager().loadLanguage("it");
    finishLoading();
    EXPECT_THAT(stage->textsIn(*root), IsEmpty());
    EXPECT_THAT(
        log.lines(),
        Contains("DEBUG [FileManagerEventManager] File group loaded. Files: 1 Successful: 0 Failed: 1"));
}

// One way to spoil a file of the start, with the flags at which the start then stops. Without
// content the file is missing altogether, which differs from an empty one.
struct BadFile {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    QString path;
    quint32 flagsReached;
    std::optional<QByteArray> content = {};
    DataServer::Delivery delivery = DataServer::Delivery::Whole;
};

// Keeps the bytes out of the names of the tests.
void PrintTo(const BadFile &file, std::ostream *out)
{
    *out << file.name;
}

std::vector<BadFile> badFiles()
{
    const QByteArray cutShort = "<root><app>";
    const QByteArray notUtf8 = "<root>caf\xe9</root>";
    const QByteArray withDtd = R"(<!DOCTYPE root [<!ENTITY a "b">]><root/>)";
    // Each opened element is closed again, so nothing but the nesting of 200,000 levels is wrong
    // with it.
    const QByteArray tooDeep = QByteArray("<a>").repeated(200'000) + QByteArray("</a>").repeated(200'000);
    // A missing configuration leaves 2, but one that arrives counts as 2 + 8 = 10 even if it
    // cannot be used. Phrases that cannot be read add nothing and leave 26, the sum after the
    // styles.
    return {{"ConfigMissing", CONFIG, 2},
            {"ConfigCutShort", CONFIG, 10, cutShort},
            {"ConfigNotUtf8", CONFIG, 10, notUtf8},
            {"ConfigWithDtd", CONFIG, 10, withDtd},
            {"ConfigTooDeep", CONFIG, 10, tooDeep},
            {"ConfigWithoutVariables", CONFIG, 10, "<config><app/></config>"},
            {"StylesMissing", STYLES, 10},
            {"StylesCutShort", STYLES, 10, "p { margin: 0 }", DataServer::Delivery::CutShort},
            {"PhrasesMissing", ENGLISH, 26},
            {"PhrasesCutShort", ENGLISH, 26, cutShort},
            {"PhrasesNotUtf8", ENGLISH, 26, notUtf8},
            {"PhrasesWithDtd", ENGLISH, 26, withDtd},
            {"PhrasesTooDeep", ENGLISH, 26, tooDeep}};
}

class FailedStartTest : public AppTest, public testing::WithParamInterface<BadFile> {};

TEST_P(FailedStartTest, StopsAndNamesTheFileInPlaceOfTheBusyAnimation)
{
    const BadFile &file = GetParam();
    // Changes only the server's copy; the good one on disk plays no part, since the root is the
    // server.
    if (file.content)
        server.serve(file.path, *file.content, file.delivery);
    else
        server.withdraw(file.path);
    run();

    EXPECT_THAT(stage->textsIn(*root), testing::ElementsAre(HasText(server.url() + file.path)));
    EXPECT_FALSE(app->busyAnimationView()->isVisible());
    EXPECT_EQ(data->flags(), file.flagsReached);
    // The lock of the start stays in place, so interaction is never activated.
    EXPECT_EQ(data->lockCount(), 1);
    // A failed file is asked for once and not tried again.
    EXPECT_EQ(server.requests().filter(file.path).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(BadFiles, FailedStartTest, testing::ValuesIn(badFiles()),
                         testing::PrintToStringParamName());

} // namespace
} // namespace sample
