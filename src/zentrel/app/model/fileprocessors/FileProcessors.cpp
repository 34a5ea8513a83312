/*
 * Applies the start-up files to the app data, one processor for each adapter class. The
 * configuration fills the environment, the properties and the paths; the translations fill the
 * phrase table. FileManagerEventManager calls process(), updateAppFileState() and loadLogic() in
 * turn and goes on after a platform::Error, so a later step must not count on the earlier one
 * having succeeded.
 */
#include "zentrel/app/model/fileprocessors/FileProcessors.h"

#include "zentrel/app/model/AppDataBase.h"
#include "zentrel/css/CSSFileAdapter.h"

namespace zentrel::app::model::fileprocessors {

using filemanager::FileManagerFileType;
using xmla::config::XMLAConfig;
using xmla::translations::XMLATranslations;

AdapterClass ProcessorXMLConfig::linkedClass() const
{
    return AdapterClass::of<XMLAConfig>();
}

void ProcessorXMLConfig::process()
{
    const auto app = adapter<XMLAConfig>().app();
    AppStartUp startUp(appData());
    try {
        startUp.setEnvironment(app.environment());
    } catch (const platform::Error &) {
        // Without a usable element the environment keeps what it had.
    }

    for (const auto &variable : app.variables().variableAll()) {
        // A variable without a value from either source is passed over, and its property keeps
        // what it had.
        if (const auto value = valueOf(variable))
            assign(variable.id(), *value);
    }
    // Comes last because a path is mapped when it is linked, with the root URL of that moment.
    startUp.setPaths();
}

std::optional<QString> ProcessorXMLConfig::valueOf(const xmla::config::XMLAVariable &variable) const
{
    const QString subject = "Variable '" + variable.id() + "' ";
    const QString fromHost = appData().rootLoaderInfo().parameters.value(variable.id());
    // A parameter of the host page wins over the XML default; an empty one counts as missing.
    if (!fromHost.isEmpty()) {
        logger().debug(tagged(subject + "found in page: " + fromHost));
        return fromHost;
    }
    try {
        logger().debug(tagged(subject + "found in XML: " + variable.value()));
        return variable.value();
    } catch (const platform::Error &) {
        logger().error(tagged(subject + "not found. Check host page and XML defaults"));
        return std::nullopt;
    }
}

void ProcessorXMLConfig::assign(const QString &id, const QString &value)
{
    // An error from read() or write() ends here, so one unknown id does not stop the remaining
    // variables.
    try {
        const AppProperties properties = appData().properties();
        // For a flag only the exact text "true" stays; "1" or "TRUE" is written as "false". Other
        // properties take the value unchanged.
        const bool meansFalse = properties.read(id).isFlag() && value != "true";
        properties.write(id, meansFalse ? "false" : value);
    } catch (const platform::Error &) {
        logger().error(tagged("Variable '" + id + "' is not a property of the application data class"));
    }
}

void ProcessorXMLConfig::updateAppFileState(IAppFileState &fileState)
{
    fileState.setConfigLoaded();
}

void ProcessorXMLConfig::loadLogic()
{
    appData().loadFileByPathKey(AppDataConstants::PATH_KEY_CSS_STYLES, FileManagerFileType::CSS,
                                std::make_shared<css::CSSFileAdapter>());
}

AdapterClass ProcessorCSSStyles::linkedClass() const
{
    return AdapterClass::of<css::CSSFileAdapter>();
}

void ProcessorCSSStyles::updateAppFileState(IAppFileState &fileState)
{
    fileState.setCSSLoaded();
}

void ProcessorCSSStyles::loadLogic()
{
    appData().loadFileByPathKey(AppDataConstants::PATH_KEY_XML_TRANSLATIONS, FileManagerFileType::XML,
                                std::make_shared<XMLATranslations>(), appData().language());
}

AdapterClass ProcessorXMLTranslations::linkedClass() const
{
    return AdapterClass::of<XMLATranslations>();
}

void ProcessorXMLTranslations::process()
{
    const auto &file = adapter<XMLATranslations>();
    const QString language = file.language();
    translations::ITranslator &phrases = appData().translations();
    // A language not yet known is added as a context before its phrases go in; an empty language
    // adds none.
    if (!language.isEmpty() && !phrases.contextRecognised(language))
        phrases.addContext(language);
    phrases.populateLanguage(file, language);
}

void ProcessorXMLTranslations::updateAppFileState(IAppFileState &fileState)
{
    // After a first file that is no XML the app would have nothing but phrase ids to show.
    const bool readable = adapter<XMLATranslations>().hasElement();
    // Later translation files still add their phrases in process(), but stop here once the flag is
    // set, so that start-up does not end a second time.
    if (!readable || appData().flagsSet(AppDataConstants::FLAG_MASTER_TRANSLATIONS_LOADED))
        return;
    fileState.setMasterTranslationsLoaded();
    fileState.allFilesLoaded();
}

} // namespace zentrel::app::model::fileprocessors
