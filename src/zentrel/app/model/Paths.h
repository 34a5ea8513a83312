// Links path keys to paths. A path is mapped when it is linked; the protocol is forced when it is read.
#pragma once

#include "zentrel/app/model/Environment.h"

namespace zentrel::app::model {

class Paths {
public:
    explicit Paths(const IEnvironment *environment, QString protocol = {})
        : autoProtocol(std::move(protocol))
        , m_environment(environment)
    {}

    // Swaps a leading "http://" or "https://". Fails on a path that begins with "/".
    static QString replaceProtocol(const QString &path, const QString &protocol);

    // Both give none for a key that was never linked.
    std::optional<QString> getPath(const QString &key) const
    {
        return getPathReplaceProtocol(key, autoProtocol);
    }
    std::optional<QString> getPathReplaceProtocol(const QString &key, const QString &protocol) const;
    void setPath(const QString &key, const QString &path, bool mapThroughEnvironment = true);

    QString autoProtocol;

private:
    const IEnvironment *m_environment;
    QHash<QString, QString> m_paths;
};

} // namespace zentrel::app::model
