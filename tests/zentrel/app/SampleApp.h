// A small app on the framework whose hooks write a journal, and a fixture that starts it.
#pragma once

#include "debug/DebugViews.h"
#include "platform/Files.h"
#include "platform/ui/BusyIndicator.h"
#include "support/DataServer.h"
#include "support/LogRecorder.h"
#include "support/Stage.h"
#include "support/Testing.h"
#include "zentrel/app/extensions/flex/controller/FlexAppControllerBase.h"
#include "zentrel/app/model/fileprocessors/FileProcessors.h"
#include "zentrel/sharedobject/SharedObjectManager.h"

namespace sample {

using platform::create;
using platform::ui::View;
using zentrel::app::model::AppDataBase;
using Constants = zentrel::app::model::AppDataConstants;

// One list for the whole process, written by controllers and app data alike, so it shows the order
// of calls across objects. Exact comparisons need it cleared of earlier entries.
inline QStringList journal;

// Empties the journal while returning it, so that the next check sees only what came later.
inline QStringList takeJournal()
{
    return std::exchange(journal, {});
}

// The four extra values cover text, flag, number and integer, each stored under its name in the
// base class and converted when read.
class AppData : public AppDataBase {
public:
    using AppDataBase::addFileProcessor;
    using AppDataBase::AppDataBase;

    QString title() const { return getText("title"); }
    void setTitle(const QString &title) { setValue("title", title); }
    bool tracing() const { return getValue("tracing").toFlag(); }
    void setTracing(bool tracing) { setValue("tracing", tracing); }
    double ratio() const { return getValue("ratio").toNumber(); }
    void setRatio(double ratio) { setValue("ratio", ratio); }
    int copies() const { return getValue("copies").toInt(); }
    void setCopies(int copies) { setValue("copies", copies); }

    // The names listed here are those that configuration variables and host parameters can set. An
    // id outside the list is refused with an error, so a new value needs an entry here as well as
    // its accessors.
    zentrel::app::model::AppProperties properties() override
    {
        auto all = AppDataBase::properties();
        all.add("title", *this, &AppData::title, &AppData::setTitle);
        all.add("tracing", *this, &AppData::tracing, &AppData::setTracing);
        all.add("ratio", *this, &AppData::ratio, &AppData::setRatio);
        all.add("copies", *this, &AppData::copies, &AppData::setCopies);
        return all;
    }

protected:
    std::shared_ptr<zentrel::sharedobject::ISharedObjectManager> newSharedObjectManager() override
    {
        return std::make_shared<zentrel::sharedobject::SharedObjectManager>("sample");
    }

    void createFileProcessors() override
    {
        using namespace zentrel::app::model::fileprocessors;
        // One processor for each kind of file that a start loads: configuration, styles and
        // phrases.
        addFileProcessor(std::make_shared<ProcessorXMLConfig>());
        addFileProcessor(std::make_shared<ProcessorCSSStyles>());
        addFileProcessor(std::make_shared<ProcessorXMLTranslations>());
    }

    void updateApplicationDetails() override
    {
        setAppName("Sample");
        // The numbers appear in the log banner as version 1.2.3 and revision 45, and the first two
        // also in the version suffix of requests. The date text puts the day before the month.
        setBuildDetails(1, 2, 3, 45, "04/11/2011 10:00");
    }

    // Lets a test choose the wrapper's root through a host parameter.
    QString getWrapperRelativePath() override { return rootLoaderInfo().parameters["wrapperPath"]; }

    void allFilesLoaded() override
    {
        // Written before the base method runs, so whatever that call adds to the journal comes
        // after this entry.
        journal += "allFilesLoaded";
        AppDataBase::allFilesLoaded();
    }

    // Replaces the base method without calling it. The exact journals in StartUpTest hold no such
    // entry, so a start or a language change must not lead here.
    void projectLoaded(const zentrel::filemanager::FileGroupPtr &group) override
    {
        journal += "projectLoaded " + group->fileGroupName;
    }

    void
    appInternalData_fileGroupCompleteHandler(const zentrel::filemanager::FileManagerEvent &event) override
    {
        journal += "groupComplete " + event.fileGroup->fileGroupName;
    }
};

// Makes a controller base part of this app.
template <class Base>
class Controller : public Base {
public:
    using Base::appData;
    using Base::Base;
    using Base::childControllers;

protected:
    // Supplies the app data that the base classes demand; without this override, creating a
    // controller fails.
    std::shared_ptr<AppDataBase> newAppData() override { return create<AppData>(); }

    void configLoaded() override { journal += "configLoaded"; }
    void cssLoaded() override { journal += "cssLoaded"; }
    void changeUILanguage() override
    {
        // A phrase that is not loaded comes back as its id, so the entry tells whether
        // translations were there: "Hello" with the English file, "hello" without.
        journal += "changeUILanguage " + this->translations().getTranslation("hello");
    }
    void interactionActivated() override { journal += "interactionActivated"; }
};

class AppController : public Controller<zentrel::app::extensions::flex::controller::FlexAppControllerBase> {
public:
    using Controller::Controller;
    using Controller::orderChildren;

    // Read when the command line view is made, so a test that wants no console has to clear it
    // before then.
    bool hasConsole = true;

protected:
    std::unique_ptr<zentrel::logging::LoggerTarget> newLoggerTargetView() override
    {
        return create<debug::CustomLoggerTargetView>();
    }

    std::unique_ptr<zentrel::commandline::CommandLine> newCommandLineView() override
    {
        return hasConsole ? create<debug::CustomCommandLineView>() : nullptr;
    }

    std::unique_ptr<zentrel::filemanager::FileDataScreen> newFileDataScreenView() override
    {
        return create<debug::CustomFileDataScreenView>();
    }

    std::unique_ptr<View> newMouseBlockerView() override { return create<View>(); }
    std::unique_ptr<View> newBusyAnimationView() override { return create<platform::ui::BusyIndicator>(); }

    void stage_clickHandler(const platform::ui::PointerEvent &) override { journal += "click"; }
};

// These paths follow from the default library folder and the file names in configWith; the
// language code goes in front of phrases.xml, as in en_phrases.xml.
inline const QString CONFIG = "library/config.xml";
inline const QString STYLES = "library/look.css";
inline const QString ENGLISH = "library/translations/en_phrases.xml";
inline const QString FRENCH = "library/translations/fr_phrases.xml";

// The variables are pasted in as they are, so they must be complete XML elements. The style sheet
// has another name in the live context, which lets a test tell the contexts apart.
inline QByteArray configWith(const QByteArray &variables)
{
    return R"(<config><app><environment>
                  <fileName id="cssStyles" local="look.css" live="live.css"/>
                  <fileName id="translations" local="phrases.xml" live="phrases.xml"/>
              </environment><variables>)"
           + variables + "</variables></app></config>";
}

class AppTest : public testing::Test, protected platform::Subscriber {
protected:
    AppTest()
    {
        // Every test begins with a complete set of valid files and replaces just those it cares
        // about.
        provide(CONFIG, configWith(R"(<variable id="language" value="en"/>)"));
        provide(STYLES, "p { margin: 0 }");
        provide(ENGLISH, R"(<translations language="en"><phrase id="hello">Hello</phrase></translations>)");
        provide(FRENCH, R"(<translations language="fr"><phrase id="hello">Salut</phrase></translations>)");
    }

    // Both on the server and on disk.
    void provide(const QString &path, const QByteArray &content)
    {
        server.serve(path, content);
        platform::writeFile(platform::storageDirectory().filePath(path), content);
    }

    static QString diskUrl()
    {
        // The slash at the end is needed because a root and a path are joined without a separator.
        return QUrl::fromLocalFile(platform::storageDirectory().path() + "/").toString();
    }

    // The files come from the server unless the parameters name another root.
    void openWindow(QMap<QString, QString> parameters = {})
    {
        // The server steps in only when the key is absent: a root passed as empty text stays
        // empty.
        parameters.insert("rootURLLocal", parameters.value("rootURLLocal", server.url()));
        stage.emplace(QSize(800, 600), platform::HostRecord{parameters});
        // The window must be there before app->start, which fails for a container outside a
        // window.
        application->runIn(stage->window);
        root->setSize(application->size());
    }

    // Returns while the files are still loading, so a test can look at the state in between.
    void start(const QMap<QString, QString> &parameters = {})
    {
        openWindow(parameters);
        app->start(*application);
    }

    void finishLoading()
    {
        // A timeout marks the test as failed but does not end it, so later checks still run.
        EXPECT_TRUE(support::waitUntil([this] { return !data->fileManager().isLoading(); }));
    }

    void run(const QMap<QString, QString> &parameters = {})
    {
        start(parameters);
        finishLoading();
    }

    // Declared first, so it is there while the other members are made and outlives them.
    support::LogRecorder log;
    support::DataServer server;
    // Empty until openWindow, since the host parameters have to be known when it is made.
    std::optional<support::Stage> stage;
    std::unique_ptr<platform::ui::Application> application = create<platform::ui::Application>();
    std::unique_ptr<platform::ui::Component> root = create<platform::ui::Component>();
    // Made before app, which has to work on this instance: the tests follow the app's progress
    // through it.
    std::shared_ptr<AppData> data = create<AppData>();
    std::unique_ptr<AppController> app = create<AppController>(root.get());
};

} // namespace sample
