// What stands behind AppDataBase: the framework's services, the start-up steps, the flags and the busy
// lock. Only the classes of this folder see it.
#pragma once

#include "zentrel/app/model/AppDataBase.h"
#include "zentrel/app/model/FileManagerEventManager.h"

namespace zentrel::app::model {

// The events carry a type and no new value; a listener asks the app data for the current state.
struct AppInternalDataEvent : platform::Event {
    using Type = platform::EventType<AppInternalDataEvent>;
    static constexpr Type LANGUAGE_CHANGED{u"AppInternaDataEvent_languageChanged"};
    static constexpr Type FLAGS_CHANGED{u"AppInternaDataEvent_flagsChanged"};
    static constexpr Type LOCK_COUNT_CHANGED{u"AppInternaDataEvent_lockCountChanged"};
    static constexpr Type PROJECT_LOADED{u"AppInternaDataEvent_projectLoaded"};

    QString toString() const
    {
        // The three attributes are fixed texts rather than values read from the event.
        return describe("AppInternalDataEvent",
                        {{"bubbles", "false"}, {"cancelable", "false"}, {"eventPhase", "atTarget"}});
    }
};

// The initial values stand until setBuildDetails is called. Their major version of 0 is what keeps
// loadFile from adding a version to its requests.
struct BuildDetails {
    int major = 0;
    int minor = 1;
    int build = 0;
    int svnRevision = 0;
    // A valid date from the start, 1 January 2000 at midnight, so the functions below have
    // something to format before a stamp is set.
    QDateTime date{{2000, 1, 1}, {0, 0}};

    // 2, 5 and 13 give "2.5.13"; svnRevision is left out.
    QString version() const { return QString("%1.%2.%3").arg(major).arg(minor).arg(build); }
    // In English, whatever the language.
    QString buildDay() const { return date.toString("ddd"); }
    QString buildMonth() const { return date.toString("MMM"); }
    QString buildDate() const { return date.toString("d"); }
    QString buildYear() const { return date.toString("yyyy"); }
    // The stamp "24/11/2011 10:00" gives "Thu Nov 24 2011".
    QString buildDateFormatted() const { return date.toString("ddd MMM d yyyy"); }
};

class IAppInternalData : public platform::EventDispatcher {
public:
    virtual AppDataBase &parent() const = 0;
};

// Implements the start-up steps and the flags in one object, so that both announce through one
// dispatcher. It is built in two stages: the constructor leaves the parent and the file event
// manager empty, and init fills them and starts listening to the file manager.
class AppInternalData : public IAppInternalData,
                        public IAppStartUp,
                        public utils::IFlagManager,
                        public logging::Logging,
                        private platform::Subscriber {
public:
    AppInternalData() { takeLogger(); }

    // Keeps the parent alive: its hooks and listeners serve the whole run.
    void init(std::shared_ptr<AppDataBase> parent, std::shared_ptr<dataset::IDataSet> dataSet = {},
              std::shared_ptr<sharedobject::ISharedObjectManager> sharedObjectManager = {});
    void addFileProcessor(std::shared_ptr<IFileProcessor> processor);
    // The stamp reads like "24/11/2011 10:00".
    void setBuildDetails(int major, int minor, int build, int svnRevision, const QString &stamp);

    void setReferences(std::shared_ptr<IAppFactory> appFactory,
                       const platform::HostRecord &rootLoaderInfo) override;
    // Does nothing here; AppStartUp calls it just before the app data's function of the same name.
    void updateApplicationDetails() override {}
    void readEmbeddedHostVariables() override;
    void updateModel() override;
    // AppStartUp sends this step to the app data instead, so the empty body merely satisfies the
    // interface.
    void configureWrapper() override {}
    void setConfigPath() override;
    void loadConfig() override;
    void setEnvironment(const xmla::config::XMLAEnvironment &environment) override;
    void setPaths() override;

    void loadFile(const QString &urlTemplate, const QString &category,
                  const filemanager::AdapterPtr &adapter = {}, const QString &language = {},
                  filemanager::FileParams params = {});
    void loadFileByPathKey(const QString &key, const QString &category,
                           const filemanager::AdapterPtr &adapter = {}, const QString &language = {},
                           const filemanager::FileParams &params = {});
    // Fails for a key that was never linked.
    QString requirePath(const QString &key) const;

    // Locks nest: addLock sets the locked flag, and removeLock clears it once the count is back to
    // 0.
    void addLock();
    void removeLock();
    void activateInteraction();

    void addFlags(quint32 mask) override;
    void removeFlags(quint32 mask) override;
    void toggleFlags(quint32 mask) override;
    bool flagsSet(quint32 mask) const override { return m_flags.flagsSet(mask); }
    quint32 flags() const override { return m_flags.flags(); }

    // Valid after init; before that there is no object behind the pointer.
    AppDataBase &parent() const override { return *m_parent; }
    const BuildDetails &buildDetails() const { return m_buildDetails; }
    const std::shared_ptr<IAppFactory> &appFactory() const { return m_appFactory; }
    const platform::HostRecord &rootLoaderInfo() const { return m_rootLoaderInfo; }
    const std::shared_ptr<dataset::IDataSet> &dataSet() const { return m_dataSet; }
    const auto &sharedObjectManager() const { return m_sharedObjectManager; }
    filemanager::FileManager &fileManager() { return *m_fileManager; }
    IEnvironment &environment() { return m_environment; }
    Paths &paths() { return m_paths; }
    translations::ITranslator &translations() { return m_translations; }
    QString getEnvironmentContextRootURL() const;
    const QString &language() const { return m_language; }
    void setLanguage(const QString &language);
    int lockCount() const { return m_lockCount; }
    std::chrono::milliseconds timeFileLoadStart() const { return m_timeFileLoadStart; }
    std::chrono::milliseconds timeInteractionActivated() const { return m_timeInteractionActivated; }
    const filemanager::FileGroupPtr &projectFileGroupLoaded() const { return m_projectFileGroupLoaded; }

    QString appName = AppDataConstants::DEFAULT_APP_NAME;
    // Joined in front of dirLibrary and fileConfigXML without a separator, so a non-empty value
    // has to end in a slash. Changes made after setConfigPath do not reach the path already
    // linked.
    QString appURL;
    QString dirLibrary = AppDataConstants::DEFAULT_DIR_LIBRARY;
    QString fileConfigXML = AppDataConstants::DEFAULT_FILE_CONFIG_XML;
    // Not owned: this class does not delete it. Null until set from outside.
    swfwrapper::IZentrelSWFWrapper *wrapper = nullptr;

protected:
    // An override that calls neither this version nor setLanguage leaves the language as it was
    // and LANGUAGE_CHANGED unsent.
    virtual void languageLoaded(const QString &language) { setLanguage(language); }
    virtual void projectLoaded(const filemanager::FileGroupPtr &group);

private:
    QString chooseEnvironmentContext(const QString &asked) const;
    void fileManager_fileGroupCompleteHandler(const filemanager::FileManagerEvent &event);
    void announce(AppInternalDataEvent::Type type) const;

    std::shared_ptr<AppDataBase> m_parent;
    // Created in init with a reference to the parent. Standing after m_parent, it is destroyed
    // before it.
    std::unique_ptr<IFileManagerEventManager> m_fileEvents;
    std::shared_ptr<IAppFactory> m_appFactory;
    std::shared_ptr<dataset::IDataSet> m_dataSet;
    std::shared_ptr<sharedobject::ISharedObjectManager> m_sharedObjectManager;
    BuildDetails m_buildDetails;
    utils::FlagManager m_flags;
    std::shared_ptr<filemanager::FileManager> m_fileManager = platform::create<filemanager::FileManager>();
    Environment m_environment;
    // Receives the address of m_environment, which is declared first so that it is built before
    // the paths and outlives them.
    Paths m_paths{&m_environment};
    translations::Translations m_translations;
    platform::HostRecord m_rootLoaderInfo;
    QString m_language;
    int m_lockCount = 0;
    // Uptimes, not times of day, and 0 until the step has run. With 1200 here and 3700 below,
    // getting from loading to interaction took 2500 ms.
    std::chrono::milliseconds m_timeFileLoadStart{0};
    std::chrono::milliseconds m_timeInteractionActivated{0};
    // Empty until a project file group completes.
    filemanager::FileGroupPtr m_projectFileGroupLoaded;
};

} // namespace zentrel::app::model
