#include "zentrel/filemanager/FileManager.h"

#include "platform/Error.h"

namespace zentrel::filemanager {

using platform::Error;
using platform::Event;
using platform::Loader;
using platform::LoadErrorEvent;

namespace {

std::vector<FileManager *> &registeredManagers()
{
    static std::vector<FileManager *> managers;
    return managers;
}

platform::NamedTexts valuesOf(const FileParams &params)
{
    if (const auto *variables = std::get_if<platform::UrlVariables>(&params))
        return variables->values;
    if (const auto *table = std::get_if<platform::NamedTexts>(&params))
        return *table;
    return {};
}

} // namespace

FileManager::FileManager(platform::Creation)
    : FileManagerFileGroup(FILE_MANAGER, FILE_GROUP_TYPE_MASTER, this)
{}

FileManager::~FileManager()
{
    std::erase(registeredManagers(), this);
}

void FileManager::construct()
{
    takeLogger();
    registeredManagers().push_back(this);
    classEvents().dispatchEvent(FileManagerEvent{Event(FileManagerEvent::FILE_MANAGER_REGISTERED), this});
}

const std::vector<FileManager *> &FileManager::fileManagers()
{
    return registeredManagers();
}

platform::EventDispatcher &FileManager::classEvents()
{
    static platform::EventDispatcher events;
    return events;
}

platform::UrlRequest FileManager::createURLRequest(const QString &urlTemplate, const QString &language,
                                                   const FileParams &params)
{
    QString url = QString(urlTemplate).replace(LANGUAGE_TOKEN, language);
    const qsizetype query = url.indexOf('?');
    if (query < 0)
        return {url, {valuesOf(params)}};

    // A name counts only where a parameter begins: "y" is not the end of "xy".
    const auto parameterOf = [&url, query](const QString &name) {
        qsizetype at = url.indexOf(name + "=", query + 1);
        while (at >= 0 && url[at - 1] != '?' && url[at - 1] != '&')
            at = url.indexOf(name + "=", at + 1);
        return at;
    };
    for (const auto &[name, value] : valuesOf(params)) {
        const qsizetype parameter = parameterOf(name);
        const qsizetype token = parameter < 0 ? -1 : url.indexOf(VALUE_TOKEN, parameter);
        if (token >= 0)
            url.replace(token, VALUE_TOKEN.size(), value);
    }
    return {url};
}

FilePtr FileManager::createFileProperties(const QString &urlTemplate, const QString &category,
                                          const AdapterPtr &adapter, const QString &language,
                                          const FileParams &params)
{
    return files.emplace_back(
        std::make_shared<FileManagerFileProperties>(urlTemplate, category, adapter, language, params));
}

FilePtr FileManager::findOrCreateFile(const QString &urlTemplate, const QString &category,
                                      const AdapterPtr &adapter, const QString &language,
                                      const FileParams &params)
{
    const FilePtr known = findFile(createURLRequest(urlTemplate, language, params).url);
    return known ? known : createFileProperties(urlTemplate, category, adapter, language, params);
}

void FileManager::loadFile(const QString &urlTemplate, const QString &category, const AdapterPtr &adapter,
                           const QString &language, const FileParams &params)
{
    if (urlTemplate.isEmpty())
        throw Error("Unable to create URLRequest object for " + urlTemplate);

    const FilePtr file = findOrCreateFile(urlTemplate, category, adapter, language, params);
    addFlags(FLAG_LOADING);
    file->addFlags(FileManagerFileProperties::FLAG_LOADING);

    const auto started = Loader::start(file->urlRequest());
    Loader *loader = started.get();
    const QString format = file->category() == FileManagerFileType::ZIP ? "binary" : "text";
    logger().debug(tagged("Data format set to '" + format + "'"));

    RunningLoad &load = m_runningLoads[loader] = {file, {}};
    const auto on = [&](auto type, auto listener) {
        load.listeners.push_back(loader->addEventListener(type, listener));
    };
    on(Loader::PROGRESS, [this](const Event &progress) { dispatchEvent(progress); });
    on(Loader::COMPLETE, [this, loader] { loader_completeHandler(*loader); });
    on(Loader::IO_ERROR, [this, loader](const LoadErrorEvent &error) {
        loader_errorHandler(*loader, error, "File load error:");
    });
    on(Loader::SECURITY_ERROR, [this, loader](const LoadErrorEvent &error) {
        loader_errorHandler(*loader, error, "File security error:");
    });
}

FileGroupPtr FileManager::newFileGroup(const QString &name, const QString &type)
{
    return m_fileGroups[name] = std::make_shared<FileManagerFileGroup>(name, type, this);
}

void FileManager::loadFileGroup(const FileGroupPtr &group)
{
    requireIdle();
    if (group->queue().empty())
        throw Error("Queue is empty");
    m_activeGroup = group;
    addFlags(FLAG_LOADING_GROUP);
    loadNextFile();
}

void FileManager::loadLanguage(const QString &language)
{
    QStringList templates;
    Files languageBound;
    for (const FilePtr &file : files) {
        if (!file->language().isEmpty() && !templates.contains(file->urlTemplate())) {
            templates += file->urlTemplate();
            languageBound.push_back(file);
        }
    }

    if (!languageBound.empty())
        requireIdle();
    m_languageLoading = language;
    if (languageBound.empty())
        return;

    const FileGroupPtr group = newFileGroup("language_" + language, FILE_GROUP_TYPE_LANGUAGE);
    for (const FilePtr &file : languageBound)
        group->queueFile(file->urlTemplate(), file->category(), file->adapter(), language);
    loadFileGroup(group);
}

QStringList FileManager::getLoadedLanguages() const
{
    QStringList languages;
    for (const FilePtr &file : files) {
        if (!file->language().isEmpty() && !languages.contains(file->language()))
            languages += file->language();
    }
    return languages;
}

void FileManager::requireIdle() const
{
    if (isLoading())
        throw Error("File(s) already loading");
}

void FileManager::loadNextFile()
{
    std::deque<FilePtr> &waiting = m_activeGroup->m_queue;
    if (waiting.empty()) {
        removeFlags(FLAG_LOADING_GROUP);
        dispatchEvent(FileManagerEvent{Event(FileManagerEvent::FILE_GROUP_COMPLETE), this, nullptr,
                                       std::exchange(m_activeGroup, nullptr)});
        return;
    }

    const FileManagerFileProperties &next = *waiting.front();
    // After a reset() the master list no longer holds the queued record, and a new one is loaded.
    m_activeFileProperties =
        findOrCreateFile(next.urlTemplate(), next.category(), next.adapter(), next.language(), next.params());
    loadFile(next.urlTemplate(), next.category(), next.adapter(), next.language(), next.params());
    waiting.pop_front();
}

void FileManager::loader_completeHandler(const Loader &loader)
{
    const FilePtr file = endLoad(loader);
    try {
        file->setFileData(loader.data());
    } catch (const Error &refusal) {
        logger().error(tagged("Error parsing " + file->urlRequest().url + "\n" + refusal.message()));
    }
    file->loadComplete(true);
    announceEnd(file, FileManagerEvent{Event(FileManagerEvent::FILE_COMPLETE), this, file});
}

void FileManager::loader_errorHandler(const Loader &loader, const LoadErrorEvent &error,
                                      const QString &heading)
{
    const FilePtr file = endLoad(loader);
    file->loadComplete(false);
    logger().error(tagged(heading + "\n" + file->urlRequest().url + "\n" + error.text));
    announceEnd(file, error);
}

FilePtr FileManager::endLoad(const Loader &loader)
{
    const auto load = m_runningLoads.extract(&loader);
    if (!load)
        throw Error("activeFileProperties property does not contain a FileManagerFileProperties object");
    if (m_runningLoads.empty())
        removeFlags(FLAG_LOADING);
    return load.mapped().file;
}

void FileManager::announceEnd(const FilePtr &file, const Event &outcome)
{
    const bool groupWasWaiting = file == m_activeFileProperties;
    if (groupWasWaiting)
        m_activeFileProperties = nullptr;

    // A listener that fails must not leave the group, and with it every later one, waiting for good.
    try {
        dispatchEvent(outcome);
    } catch (const Error &failure) {
        logger().error(tagged("Error handling " + file->urlRequest().url + "\n" + failure.message()));
    }
    if (groupWasWaiting)
        loadNextFile();
}

} // namespace zentrel::filemanager
