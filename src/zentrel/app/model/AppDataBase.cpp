/*
 * Keeps an app's central state in two places: the internal data does the work and holds the
 * services, while the model store holds the values that handles read and announce. init() builds
 * the internal data and then listens to it, so a new language, flag or lock goes to the internal
 * data first, comes back as an event and is then copied into the store. The same set-up watches
 * the file manager, to notice when the start-up's chain of files has stopped. Most other methods
 * pass their call on to the internal data.
 */
#include "zentrel/app/model/AppDataBase.h"

#include "zentrel/app/model/AppInternalData.h"
#include "zentrel/dataset/DataSet.h"
#include "zentrel/sharedobject/SharedObjectManager.h"

namespace zentrel::app::model {

using filemanager::FileManagerEvent;
using Constants = AppDataConstants;

namespace {

const QString MUST_OVERRIDE = "Function must be overridden in subclass";

} // namespace

void AppDataBase::init()
{
    Model::init();
    // These two come first: appInternalData() and appFileState() fetch them from the store and
    // dereference them without a test.
    setValue(PROP_APP_INTERNAL_DATA, newAppInternalData());
    setValue(PROP_APP_FILE_STATE, newAppFileState());

    const auto tables = newDataSet();
    configureDataSet(tables.get());
    // shared_from_this() needs a shared_ptr that already owns this object, so init() cannot run
    // from the constructor. The default newSharedObjectManager() throws, which ends init() here,
    // before a listener is set.
    appInternalData().init(std::static_pointer_cast<AppDataBase>(shared_from_this()), tables,
                           newSharedObjectManager());
    // Has to follow the internal data's init(), as addFileProcessor() hands processors straight to
    // it.
    createFileProcessors();

    listen(appInternalData(), FileManagerEvent::FILE_COMPLETE,
           [this](const FileManagerEvent &event) { appInternalData_fileCompleteHandler(event); });
    listen(appInternalData(), FileManagerEvent::FILE_GROUP_COMPLETE,
           [this](const FileManagerEvent &event) { appInternalData_fileGroupCompleteHandler(event); });
    mirrorInternalData();
    watchStartUpChain();
}

// The handlers read the current value from the internal data, not from the event. They hold that
// object by reference, so PROP_APP_INTERNAL_DATA must not be replaced once they are set.
void AppDataBase::mirrorInternalData()
{
    AppInternalData &internal = appInternalData();
    listen(internal, AppInternalDataEvent::LANGUAGE_CHANGED,
           [this, &internal] { setValue(Constants::PROP_LANGUAGE, internal.language()); });
    listen(internal, AppInternalDataEvent::FLAGS_CHANGED,
           [this, &internal] { setValue(Constants::PROP_FLAGS, internal.flags()); });
    listen(internal, AppInternalDataEvent::LOCK_COUNT_CHANGED,
           [this, &internal] { setValue(Constants::PROP_LOCK_COUNT, internal.lockCount()); });
    listen(internal, AppInternalDataEvent::PROJECT_LOADED, [this, &internal] {
        // The hook runs before the property is set: during projectLoaded() the new group is the
        // argument, while projectFileGroupLoaded() still gives the former one.
        projectLoaded(internal.projectFileGroupLoaded());
        setValue(Constants::PROP_PROJECT_FILE_GROUP_LOADED, internal.projectFileGroupLoaded());
    });
}

// Each file of the chain asks for the next. When one has ended and nothing is on its way, whether it
// never arrived or was of no use, the chain has stopped there.
void AppDataBase::watchStartUpChain()
{
    // Say the first file fails and nothing else is loading: the translations flag is unset and
    // isLoading() is false, so its url becomes failedStartUpFile(). Had another file been on its
    // way, this end would be passed over and the other file's end would decide. Once the flag is
    // set, a failed file no longer counts as a failed start-up.
    const auto fileEnded = [this](const QString &url) {
        if (!flagsSet(Constants::FLAG_MASTER_TRANSLATIONS_LOADED) && !fileManager().isLoading())
            failStartUp(url);
    };
    const auto onError = [fileEnded](const platform::LoadErrorEvent &error) { fileEnded(error.url); };

    listen(fileManager(), FileManagerEvent::FILE_COMPLETE,
           [fileEnded](const FileManagerEvent &event) { fileEnded(event.fileProperties->urlRequest().url); });
    listen(fileManager(), platform::Loader::IO_ERROR, onError);
    listen(fileManager(), platform::Loader::SECURITY_ERROR, onError);
}

// Writes the store directly, so the property change is the only signal; a second call replaces the
// file name.
void AppDataBase::failStartUp(const QString &file)
{
    setValue(Constants::PROP_FAILED_START_UP_FILE, file);
}

// Copies the current values in one go, which also picks up changes made before
// mirrorInternalData() was listening.
void AppDataBase::updateModel()
{
    setValue(Constants::PROP_LANGUAGE, appInternalData().language());
    setValue(Constants::PROP_PROTOCOL, paths().autoProtocol);
    setValue(Constants::PROP_FLAGS, appInternalData().flags());
    setValue(Constants::PROP_LOCK_COUNT, appInternalData().lockCount());
}

void AppDataBase::configureWrapper()
{
    // The default getWrapperRelativePath() throws, and as it is asked first, nothing has been
    // changed by then. The root URLs are set before the internal data configures the wrapper.
    const QString path = getWrapperRelativePath();
    logger().debug(tagged("Configuring wrapper relative path: " + path));
    environment().setEnvironmentRootURLs(path, path, path);
    appInternalData().configureWrapper();
}

// An entry with two accessors can be read and written by name, one with a getter alone only read.
// So flags and lockCount cannot be set by name, past the methods that change them.
AppProperties AppDataBase::properties()
{
    AppProperties all;
    all.add("language", *this, &AppDataBase::language, &AppDataBase::setLanguage);
    all.add("protocol", *this, &AppDataBase::protocol, &AppDataBase::setProtocol);
    all.add("appName", *this, &AppDataBase::appName, &AppDataBase::setAppName);
    all.add("dirLibrary", *this, &AppDataBase::dirLibrary, &AppDataBase::setDirLibrary);
    all.add("fileConfigXML", *this, &AppDataBase::fileConfigXML, &AppDataBase::setFileConfigXML);
    all.add("flags", *this, &AppDataBase::flags);
    all.add("lockCount", *this, &AppDataBase::lockCount);
    all.add("projectFileGroupLoaded", *this, &AppDataBase::projectFileGroupLoaded);
    all.add("major", *this, &AppDataBase::major);
    all.add("minor", *this, &AppDataBase::minor);
    all.add("build", *this, &AppDataBase::build);
    all.add("svnRevision", *this, &AppDataBase::svnRevision);
    all.add("version", *this, &AppDataBase::version);
    all.add("buildDateFormatted", *this, &AppDataBase::buildDateFormatted);
    all.add("appFactory", *this, &AppDataBase::appFactory);
    all.add("fileManager", *this, &AppDataBase::fileManager);
    all.add("paths", *this, &AppDataBase::paths);
    all.add("environment", *this, &AppDataBase::environment);
    all.add("translations", *this, &AppDataBase::translations);
    all.add("sharedObjectManager", *this, &AppDataBase::sharedObjectManager);
    all.add("rootLoaderInfo", *this, &AppDataBase::rootLoaderInfo);
    all.add("environmentContext", *this, &AppDataBase::environmentContext);
    all.add("rootURL", *this, &AppDataBase::rootURL);
    all.add("languageLoading", *this, &AppDataBase::languageLoading);
    all.add("dataSet", *this, &AppDataBase::dataSet);
    all.add("wrapper", *this, &AppDataBase::wrapper);
    return all;
}

void AppDataBase::loadFile(const QString &urlTemplate, const QString &category,
                           const filemanager::AdapterPtr &adapter, const QString &language,
                           const filemanager::FileParams &params)
{
    appInternalData().loadFile(urlTemplate, category, adapter, language, params);
}

void AppDataBase::loadFileByPathKey(const QString &key, const QString &category,
                                    const filemanager::AdapterPtr &adapter, const QString &language,
                                    const filemanager::FileParams &params)
{
    appInternalData().loadFileByPathKey(key, category, adapter, language, params);
}

filemanager::FilePtr AppDataBase::getFilePropertiesByPathKey(const QString &key) const
{
    // The lookup uses the current language, so after a change of language the same key can give
    // another file.
    return fileManager().getFileProperties(appInternalData().requirePath(key), language());
}

filemanager::AdapterPtr AppDataBase::getFileAdapterByPathKey(const QString &key) const
{
    const filemanager::FilePtr file = getFilePropertiesByPathKey(key);
    // file() is the test for arrival, so an adapter already set on a file that is still loading is
    // held back.
    return file->file() ? file->adapter() : nullptr;
}

void AppDataBase::setLanguage(const QString &language)
{
    // language() keeps the old value until LANGUAGE_CHANGED has brought the new one into the
    // store.
    appInternalData().setLanguage(language);
}

void AppDataBase::setProtocol(const QString &protocol)
{
    // Both places are written here, because mirrorInternalData() has no listener for the protocol.
    paths().autoProtocol = protocol;
    setValue(Constants::PROP_PROTOCOL, protocol);
}

filemanager::FileGroupPtr AppDataBase::projectFileGroupLoaded() const
{
    return getValue(Constants::PROP_PROJECT_FILE_GROUP_LOADED).toObject<filemanager::FileManagerFileGroup>();
}

AppInternalData &AppDataBase::appInternalData() const
{
    // Gives a mutable reference even from a const handle: const covers the handle, not the state
    // behind it.
    return *getValue(PROP_APP_INTERNAL_DATA).toObject<AppInternalData>();
}

IAppFileState &AppDataBase::appFileState() const
{
    return *getValue(PROP_APP_FILE_STATE).toObject<IAppFileState>();
}

// The hooks and factories, as they are until an app overrides them.

std::shared_ptr<AppInternalData> AppDataBase::newAppInternalData()
{
    return std::make_shared<AppInternalData>();
}

std::shared_ptr<IAppFileState> AppDataBase::newAppFileState()
{
    return std::make_shared<AppFileState>(*this);
}

std::shared_ptr<dataset::IDataSet> AppDataBase::newDataSet()
{
    return std::make_shared<dataset::DataSet>("default");
}

std::shared_ptr<sharedobject::ISharedObjectManager> AppDataBase::newSharedObjectManager()
{
    throw platform::Error(MUST_OVERRIDE);
}

void AppDataBase::updateApplicationDetails()
{
    throw platform::Error(MUST_OVERRIDE);
}

QString AppDataBase::getWrapperRelativePath()
{
    throw platform::Error(MUST_OVERRIDE);
}

void AppDataBase::setEnvironment(const xmla::config::XMLAEnvironment &environment)
{
    appInternalData().setEnvironment(environment);
}

void AppDataBase::setPaths()
{
    appInternalData().setPaths();
}

// The flag reaches controllers by way of FLAGS_CHANGED and the store, and there sets off
// configLoaded(). An override that leaves out this call leaves them without it.
void AppDataBase::setConfigLoaded()
{
    appInternalData().addFlags(Constants::FLAG_CONFIG_LOADED);
}

void AppDataBase::setCSSLoaded()
{
    appInternalData().addFlags(Constants::FLAG_CSS_LOADED);
}

// This flag also ends the watch of watchStartUpChain(). Without it, the next file to end with
// nothing else loading would be taken for a failed start-up.
void AppDataBase::setMasterTranslationsLoaded()
{
    appInternalData().addFlags(Constants::FLAG_MASTER_TRANSLATIONS_LOADED);
}

// The rest is handed on to the internal data.

void AppDataBase::addFileProcessor(std::shared_ptr<IFileProcessor> processor)
{
    appInternalData().addFileProcessor(std::move(processor));
}

void AppDataBase::setBuildDetails(int major, int minor, int build, int svnRevision, const QString &stamp)
{
    appInternalData().setBuildDetails(major, minor, build, svnRevision, stamp);
}

void AppDataBase::activateInteraction()
{
    appInternalData().activateInteraction();
}

// The count changes in the internal data; lockCount() reads the store's copy, which follows with
// LOCK_COUNT_CHANGED.
void AppDataBase::addLock()
{
    appInternalData().addLock();
}

void AppDataBase::removeLock()
{
    appInternalData().removeLock();
}

// Asks the internal data itself, while flags() reads the store's copy, which is behind until
// FLAGS_CHANGED has been handled.
bool AppDataBase::flagsSet(quint32 mask) const
{
    return appInternalData().flagsSet(mask);
}

int AppDataBase::major() const
{
    return appInternalData().buildDetails().major;
}

int AppDataBase::minor() const
{
    return appInternalData().buildDetails().minor;
}

int AppDataBase::build() const
{
    return appInternalData().buildDetails().build;
}

int AppDataBase::svnRevision() const
{
    return appInternalData().buildDetails().svnRevision;
}

QString AppDataBase::version() const
{
    return appInternalData().buildDetails().version();
}

QString AppDataBase::buildDateFormatted() const
{
    return appInternalData().buildDetails().buildDateFormatted();
}

QString AppDataBase::getEnvironmentContextRootURL() const
{
    return appInternalData().getEnvironmentContextRootURL();
}

std::shared_ptr<IAppFactory> AppDataBase::appFactory() const
{
    return appInternalData().appFactory();
}

filemanager::FileManager &AppDataBase::fileManager() const
{
    return appInternalData().fileManager();
}

Paths &AppDataBase::paths() const
{
    return appInternalData().paths();
}

IEnvironment &AppDataBase::environment() const
{
    return appInternalData().environment();
}

translations::ITranslator &AppDataBase::translations() const
{
    return appInternalData().translations();
}

std::shared_ptr<sharedobject::ISharedObjectManager> AppDataBase::sharedObjectManager() const
{
    return appInternalData().sharedObjectManager();
}

const platform::HostRecord &AppDataBase::rootLoaderInfo() const
{
    return appInternalData().rootLoaderInfo();
}

std::shared_ptr<dataset::DataSet> AppDataBase::dataSet() const
{
    // Null if an override of newDataSet() gives an IDataSet that is not a DataSet.
    return std::dynamic_pointer_cast<dataset::DataSet>(appInternalData().dataSet());
}

QString AppDataBase::appName() const
{
    return appInternalData().appName;
}

void AppDataBase::setAppName(const QString &name)
{
    // Set without setValue(), so unlike the language a new name is not announced as a property
    // change here.
    appInternalData().appName = name;
}

QString AppDataBase::dirLibrary() const
{
    return appInternalData().dirLibrary;
}

void AppDataBase::setDirLibrary(const QString &directory)
{
    appInternalData().dirLibrary = directory;
}

QString AppDataBase::fileConfigXML() const
{
    return appInternalData().fileConfigXML;
}

void AppDataBase::setFileConfigXML(const QString &fileName)
{
    appInternalData().fileConfigXML = fileName;
}

swfwrapper::IZentrelSWFWrapper *AppDataBase::wrapper() const
{
    return appInternalData().wrapper;
}

void AppDataBase::setWrapper(swfwrapper::IZentrelSWFWrapper *wrapper)
{
    // A bare pointer passes no ownership, so whoever owns the wrapper has to keep it alive while
    // it is set here.
    appInternalData().wrapper = wrapper;
}

} // namespace zentrel::app::model
