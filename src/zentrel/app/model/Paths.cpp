/*
 * Keeps paths by key and swaps the protocol on the returned text, leaving the stored path as it
 * was.
 */
#include "zentrel/app/model/Paths.h"

#include "zentrel/utils/Constants.h"

namespace zentrel::app::model {

QString Paths::replaceProtocol(const QString &path, const QString &protocol)
{
    // Checked first, so with no protocol to force, a path beginning with "/" passes instead of
    // failing below.
    if (path.startsWith(protocol) || protocol.isEmpty())
        return path;
    if (path.startsWith('/'))
        throw platform::Error("Unable to force protocol on a server relative path");
    for (const QString &replaced : {utils::ProtocolConstants::HTTP, utils::ProtocolConstants::HTTPS}) {
        if (path.startsWith(replaced))
            return protocol + path.mid(replaced.size());
    }
    // Paths with neither prefix, such as relative ones, come back unchanged.
    return path;
}

std::optional<QString> Paths::getPathReplaceProtocol(const QString &key, const QString &protocol) const
{
    if (!m_paths.contains(key))
        return std::nullopt;
    return replaceProtocol(m_paths[key], protocol);
}

void Paths::setPath(const QString &key, const QString &path, bool mapThroughEnvironment)
{
    // An environment is needed even when the path is stored without mapping.
    if (!m_environment)
        throw platform::Error("IEnvironment class is not defined. Unable to map path location");
    m_paths[key] = mapThroughEnvironment ? m_environment->mapPath(path) : path;
}

} // namespace zentrel::app::model
