// Keeps the loggers and the targets, and joins each target to the loggers that its filters name.
#pragma once

#include "platform/Error.h"
#include "zentrel/logging/ITarget.h"

#include <map>

namespace zentrel::logging {

class LogManager {
public:
    static LogManager &instance();

    static ILogger &getLogger(const QString &name);
    // The handle must not outlive the target. Null is ignored.
    static platform::Subscription addTarget(ITarget *target);

    static std::unique_ptr<IMessageFilter> createFilterByName(const QString &className);
    static std::unique_ptr<IFormatter> createFormatterByName(const QString &className);
    static std::unique_ptr<ITarget> createTargetByName(const QString &className);

    void enableLogging() { Logger::s_enabled = true; }
    void disableLogging() { Logger::s_enabled = false; }
    ITarget &getDefaultTarget();

private:
    LogManager() = default;

    std::map<QString, Logger> m_loggers;
    std::vector<ITarget *> m_targets;
    ITarget *m_defaultTarget = nullptr;
};

class LoggingError : public platform::Error {
public:
    using Error::Error;

    QString toString() const { return "[Error] " + message(); }
};

struct IllegalArgumentError : LoggingError {
    explicit IllegalArgumentError(const QString &name)
        : LoggingError("Argument '" + name + "' is not a valid argument for this function.")
    {}
};

struct ClassNotFoundError : LoggingError {
    explicit ClassNotFoundError(const QString &name) : LoggingError("Could not find class '" + name + "'") {}
};

struct InvalidMessageFilterError : LoggingError {
    explicit InvalidMessageFilterError(const QString &name)
        : LoggingError("'" + name + "' is not a valid Filter")
    {}
};

struct InvalidFormatterError : LoggingError {
    explicit InvalidFormatterError(const QString &name)
        : LoggingError("'" + name + "' is not a valid Formatter")
    {}
};

struct InvalidTargetError : LoggingError {
    explicit InvalidTargetError(const QString &name) : LoggingError("'" + name + "' is not a valid Target") {}
};

} // namespace zentrel::logging
