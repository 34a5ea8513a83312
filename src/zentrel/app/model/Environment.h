// Where files come from: a root URL, directories and file names for each of "local", "dev" and "live".
#pragma once

#include "zentrel/logging/Logger.h"
#include "zentrel/utils/ContextLookup.h"
#include "zentrel/xmla/config/XMLAConfig.h"

namespace zentrel::app::model {

class IEnvironment : public virtual utils::IContextLookup {
public:
    virtual void setEnvironment(const xmla::config::XMLAEnvironment &environment) = 0;
    virtual void setEnvironmentRootURLs(const QString &local, const QString &dev, const QString &live) = 0;
    // Puts the current root URL in front of a relative path.
    virtual QString mapPath(const QString &path) const = 0;
};

class Environment final : public utils::ContextLookup, public IEnvironment, public logging::Logging {
public:
    static inline const QString ENVIRONMENT_CONTEXT_LOCAL = "local";
    static inline const QString ENVIRONMENT_CONTEXT_DEV = "dev";
    static inline const QString ENVIRONMENT_CONTEXT_LIVE = "live";
    static inline const QString ENVIRONMENT_ROOT_URL = "rootURL";

    Environment();

    // Logs a failure instead of raising it.
    void setValue(const QString &key, const QString &context, const zentrel::model::Value &value) override;
    void setEnvironment(const xmla::config::XMLAEnvironment &environment) override;
    void setEnvironmentRootURLs(const QString &local, const QString &dev, const QString &live) override;
    QString mapPath(const QString &path) const override;
};

} // namespace zentrel::app::model
