/*
 * Stores directories, file names and root URLs once per context, and builds full paths from the
 * root. Both bulk setters write through setValue(), so one refused value is logged and the rest
 * still go in. mapPath() reads the root at call time, so its answer follows later changes.
 */
#include "zentrel/app/model/Environment.h"

#include "zentrel/utils/Constants.h"

namespace zentrel::app::model {

Environment::Environment()
{
    // The logger is taken first because setting the root URLs ends in setValue(), which logs.
    takeLogger();
    addContext(ENVIRONMENT_CONTEXT_LOCAL);
    addContext(ENVIRONMENT_CONTEXT_DEV);
    addContext(ENVIRONMENT_CONTEXT_LIVE);
    setEnvironmentRootURLs("", "", "");
}

void Environment::setValue(const QString &key, const QString &context, const zentrel::model::Value &value)
{
    try {
        ContextLookup::setValue(key, context, value);
        const QString text = value.toText().value_or(value.toString());
        logger().debug(tagged("&gt;&gt; " + context + " '" + key + "' = " + text));
    } catch (const platform::Error &failure) {
        logger().error(tagged("Environment Error - " + failure.message()));
    }
}

void Environment::setEnvironment(const xmla::config::XMLAEnvironment &environment)
{
    logger().info(tagged("Setting Environment properties"));
    for (const QString &context : recognisedContexts()) {
        // Attributes are read outside the try block of setValue(), so an error raised by the
        // reading leaves this method, and the values stored so far stay.
        for (const auto &directory : environment.directoryAll())
            setValue(directory.id(), context, directory.getAttributeValue(context));
        for (const auto &fileName : environment.fileNameAll())
            setValue(fileName.id(), context, fileName.getAttributeValue(context));
    }
    logger().info(tagged("Environment properties set"));
}

void Environment::setEnvironmentRootURLs(const QString &local, const QString &dev, const QString &live)
{
    setValue(ENVIRONMENT_ROOT_URL, ENVIRONMENT_CONTEXT_LOCAL, local);
    setValue(ENVIRONMENT_ROOT_URL, ENVIRONMENT_CONTEXT_DEV, dev);
    setValue(ENVIRONMENT_ROOT_URL, ENVIRONMENT_CONTEXT_LIVE, live);
}

QString Environment::mapPath(const QString &path) const
{
    using Protocol = utils::ProtocolConstants;
    const bool absolute = path.startsWith('/') || path.startsWith(Protocol::HTTP)
                          || path.startsWith(Protocol::HTTPS) || path.startsWith(Protocol::FTP);
    const QString root = getText(ENVIRONMENT_ROOT_URL);
    // No separator is added: root "assets/" and path "a.xml" give "assets/a.xml", while "/a.xml"
    // comes back as it is.
    return absolute || root == "null" ? path : root + path;
}

} // namespace zentrel::app::model
