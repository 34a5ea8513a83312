/*
 * Drives the app data through start-up and keeps its shared state: flags, lock count, language,
 * environment and paths. Call init first, then hand over the references, read the host's
 * variables, set the config path and load the config; the environment must be set before the
 * remaining paths are built. Events from the file manager go to the file processors first and then
 * on to this object's listeners, some of them turned into a language or project event. State is
 * changed before the matching event is sent, so listeners read the new value.
 */
#include "zentrel/app/model/AppInternalData.h"

#include "platform/Clock.h"
#include "platform/Number.h"
#include "zentrel/utils/Constants.h"
#include "zentrel/utils/ZtlDateUtil.h"

namespace zentrel::app::model {

using filemanager::FileManager;
using filemanager::FileManagerEvent;
using platform::Error;
using Constants = AppDataConstants;

namespace {

QString inSeconds(std::chrono::milliseconds time)
{
    return platform::numberText(std::chrono::duration<double>(time).count()) + " seconds";
}

} // namespace

void AppInternalData::init(std::shared_ptr<AppDataBase> parent, std::shared_ptr<dataset::IDataSet> dataSet,
                           std::shared_ptr<sharedobject::ISharedObjectManager> sharedObjectManager)
{
    // m_parent doubles as the mark that init has run, so the parent must not be null. A second run
    // would add the listeners again and handle file events twice.
    if (m_parent)
        throw Error("AppInternalData.init() - Function must only be called once");
    m_parent = std::move(parent);
    m_dataSet = std::move(dataSet);
    m_sharedObjectManager = std::move(sharedObjectManager);
    // Built from m_parent because the move above has emptied the parameter. addFileProcessor uses
    // this object, so it has to wait for init.
    m_fileEvents = std::make_unique<FileManagerEventManager>(*m_parent);

    // The processors run before the event is passed on, so what they change is in place when this
    // object's listeners hear of the file.
    listen(*m_fileManager, FileManagerEvent::FILE_COMPLETE, [this](const FileManagerEvent &event) {
        m_fileEvents->processFileCompleteEvent(event);
        dispatchEvent(event);
    });
    listen(*m_fileManager, FileManagerEvent::FILE_GROUP_COMPLETE,
           [this](const FileManagerEvent &event) { fileManager_fileGroupCompleteHandler(event); });
}

void AppInternalData::addFileProcessor(std::shared_ptr<IFileProcessor> processor)
{
    m_fileEvents->addFileProcessor(std::move(processor));
}

void AppInternalData::setBuildDetails(int major, int minor, int build, int svnRevision, const QString &stamp)
{
    m_buildDetails = {major, minor, build, svnRevision, m_buildDetails.date};
    // "24/11/2011 10:00" is split at the space, its date turned into "11/24/2011", and the time
    // joined on again to fit the pattern below. A stamp that does not fit leaves an invalid date,
    // which formats as empty text.
    const QString monthFirst = utils::ZtlDateUtil::reverseMonthAndDayValues(stamp.section(' ', 0, 0));
    m_buildDetails.date =
        QDateTime::fromString(monthFirst + " " + stamp.section(' ', 1, 1), "MM/dd/yyyy h:mm");
}

void AppInternalData::setReferences(std::shared_ptr<IAppFactory> appFactory,
                                    const platform::HostRecord &rootLoaderInfo)
{
    m_appFactory = std::move(appFactory);
    m_rootLoaderInfo = rootLoaderInfo;
}

// Works on the record stored by setReferences, and has to run before setConfigPath, which uses the
// library directory read here.
void AppInternalData::readEmbeddedHostVariables()
{
    const auto parameter = [this](const QString &name, const QString &whenMissing = {}) {
        const QString value = m_rootLoaderInfo.parameters.value(name);
        return value.isEmpty() ? whenMissing : value;
    };

    setLanguage(parameter(Constants::PROP_LANGUAGE, utils::LanguageConstants::EN));
    m_paths.autoProtocol = parameter(Constants::PROP_PROTOCOL, utils::ProtocolConstants::HTTP);
    m_environment.setEnvironmentRootURLs(parameter(Constants::PROP_ROOT_URL_LOCAL),
                                         parameter(Constants::PROP_ROOT_URL_DEV),
                                         parameter(Constants::PROP_ROOT_URL_LIVE));
    m_environment.setContext(chooseEnvironmentContext(parameter(Constants::PROP_ENVIRONMENT_CONTEXT)));
    logger().debug(tagged("root URL: " + getEnvironmentContextRootURL()));
    // The fallback is the present value, so a directory the app set beforehand survives when the
    // host passes none.
    dirLibrary = parameter(Constants::PROP_DIR_LIBRARY, dirLibrary);
}

// Falls back to the default instead of failing, with a warning if a context was given but not
// recognised.
QString AppInternalData::chooseEnvironmentContext(const QString &asked) const
{
    const QString &fallback = Constants::DEFAULT_ENVIRONMENT_CONTEXT;
    if (asked.isEmpty()) {
        logger().debug(tagged("Using default environment context: " + fallback));
        return fallback;
    }
    if (!m_environment.contextRecognised(asked)) {
        logger().warn(
            tagged("'" + asked + "' is not a recognised environment context. "
                   + "Valid values are 'local', 'dev' and 'live'. Setting to default: " + fallback));
        return fallback;
    }
    logger().debug(tagged("Setting environment context to '" + asked + "'"));
    return asked;
}

void AppInternalData::updateModel()
{
    throw Error("This function is implemented to comply with IAppStartUp but should never be called");
}

// Must precede loadConfig, which throws if the key has no path. The parts are joined without
// separators: "app/", "library/" and "config.xml" give "app/library/config.xml".
void AppInternalData::setConfigPath()
{
    const QString path = appURL + dirLibrary + fileConfigXML;
    logger().debug(tagged("config.xml URL: " + path));
    m_paths.setPath(Constants::PATH_KEY_XML_CONFIG, path);
}

void AppInternalData::loadConfig()
{
    m_timeFileLoadStart = platform::Clock::current().uptime();
    logger().info(tagged("Loading config @ " + inSeconds(m_timeFileLoadStart)));
    addLock();
    loadFileByPathKey(Constants::PATH_KEY_XML_CONFIG, filemanager::FileManagerFileType::XML,
                      std::make_shared<xmla::config::XMLAConfig>());
}

void AppInternalData::setEnvironment(const xmla::config::XMLAEnvironment &environment)
{
    m_environment.setEnvironment(environment);
}

void AppInternalData::setPaths()
{
    logger().debug(tagged("Linking path keys to paths"));
    const QString &translations = Constants::ENVIRONMENT_FILE_NAME_TRANSLATIONS;
    m_paths.setPath(Constants::PATH_KEY_DIR_LIBRARY, dirLibrary);
    m_paths.setPath(Constants::PATH_KEY_CSS_STYLES,
                    dirLibrary + m_environment.getText(Constants::ENVIRONMENT_FILE_NAME_CSS_STYLES));
    // The language token stays in the path in place of a language, so the link need not change
    // with the language. With the entry text "texts.xml" the path is "library/translations/", the
    // token, then "_texts.xml".
    m_paths.setPath(Constants::PATH_KEY_XML_TRANSLATIONS, dirLibrary + translations + "/"
                                                              + FileManager::LANGUAGE_TOKEN + "_"
                                                              + m_environment.getText(translations));
}

void AppInternalData::loadFile(const QString &urlTemplate, const QString &category,
                               const filemanager::AdapterPtr &adapter, const QString &language,
                               filemanager::FileParams params)
{
    logger().debug(tagged("Loading: " + urlTemplate));
    // A major version of 0, the initial value, adds nothing. Otherwise version 2.5 sets
    // autoVersion to "v2.5", and absent parameters are first replaced by an empty set to hold it.
    // Parameters of another kind stay as they are.
    if (m_buildDetails.major != 0) {
        if (std::holds_alternative<std::monostate>(params))
            params = platform::UrlVariables();
        if (auto *variables = std::get_if<platform::UrlVariables>(&params))
            variables->set("autoVersion",
                           QString("v%1.%2").arg(m_buildDetails.major).arg(m_buildDetails.minor));
    }
    try {
        m_fileManager->loadFile(urlTemplate, category, adapter, language, params);
    } catch (const Error &failure) {
        logger().error(tagged("File load error " + urlTemplate + "\n" + failure.message()));
    }
}

// An unlinked key throws through to the caller, because the lookup happens outside loadFile's try
// block. An Error from the file manager ends in the log, and the caller gets no sign of it.
void AppInternalData::loadFileByPathKey(const QString &key, const QString &category,
                                        const filemanager::AdapterPtr &adapter, const QString &language,
                                        const filemanager::FileParams &params)
{
    loadFile(requirePath(key), category, adapter, language, params);
}

QString AppInternalData::requirePath(const QString &key) const
{
    if (const auto path = m_paths.getPath(key))
        return *path;
    throw Error("No path is linked to '" + key + "'");
}

void AppInternalData::addLock()
{
    ++m_lockCount;
    addFlags(Constants::FLAG_LOCKED);
    logger().info(tagged("^#^#^#^#^#^LOCKED^#^#^#^#^#^"));
    announce(AppInternalDataEvent::LOCK_COUNT_CHANGED);
}

// The flag goes when the count reaches 0: after two addLock calls the first removal leaves 1 and
// the lock stays, the second unlocks. Calls must match addLock one for one.
void AppInternalData::removeLock()
{
    if (--m_lockCount <= 0) {
        logger().info(tagged("-#-#-#-#-#-UNLOCKED-#-#-#-#-#-"));
        removeFlags(Constants::FLAG_LOCKED);
    }
    announce(AppInternalDataEvent::LOCK_COUNT_CHANGED);
}

void AppInternalData::activateInteraction()
{
    if (flagsSet(Constants::FLAG_INTERACTIVE)) {
        logger().error(tagged("Invalid second call to activateInteraction"));
        throw Error("Invalid second call to activateInteraction. "
                    "Check calls to main Model class and from FileProcessor class");
    }
    m_timeInteractionActivated = platform::Clock::current().uptime();
    logger().info(tagged("Activating interaction @ " + inSeconds(m_timeInteractionActivated)));
    // The lock goes before FLAG_INTERACTIVE is added, so listeners to the events sent by
    // removeLock still find the app not interactive.
    removeLock();
    addFlags(Constants::FLAG_INTERACTIVE);
}

// Announces even if the mask changes no bit, so a listener cannot take the event as proof of a
// change.
void AppInternalData::addFlags(quint32 mask)
{
    m_flags.addFlags(mask);
    announce(AppInternalDataEvent::FLAGS_CHANGED);
}

void AppInternalData::removeFlags(quint32 mask)
{
    m_flags.removeFlags(mask);
    announce(AppInternalDataEvent::FLAGS_CHANGED);
}

void AppInternalData::toggleFlags(quint32 mask)
{
    m_flags.toggleFlags(mask);
    announce(AppInternalDataEvent::FLAGS_CHANGED);
}

QString AppInternalData::getEnvironmentContextRootURL() const
{
    return m_environment.getText(Environment::ENVIRONMENT_ROOT_URL);
}

void AppInternalData::setLanguage(const QString &language)
{
    m_language = language;
    // The translations switch before the event goes out, so a listener that fetches texts again
    // works with the new context.
    m_translations.setContext(language);
    announce(AppInternalDataEvent::LANGUAGE_CHANGED);
}

void AppInternalData::projectLoaded(const filemanager::FileGroupPtr &group)
{
    m_projectFileGroupLoaded = group;
    announce(AppInternalDataEvent::PROJECT_LOADED);
}

// Language and project groups are not passed on as they came: they go to overridable hooks, whose
// versions in this class announce LANGUAGE_CHANGED or PROJECT_LOADED. Other groups are dispatched
// unchanged.
void AppInternalData::fileManager_fileGroupCompleteHandler(const FileManagerEvent &event)
{
    m_fileEvents->processFileGroupCompleteEvent(event);
    const QString &type = event.fileGroup->fileGroupType;
    if (type == FileManager::FILE_GROUP_TYPE_LANGUAGE)
        languageLoaded(m_fileManager->languageLoading());
    else if (type == FileManager::FILE_GROUP_TYPE_PROJECT)
        projectLoaded(event.fileGroup);
    else
        dispatchEvent(event);
}

void AppInternalData::announce(AppInternalDataEvent::Type type) const
{
    dispatchEvent(AppInternalDataEvent{platform::Event(type)});
}

} // namespace zentrel::app::model
