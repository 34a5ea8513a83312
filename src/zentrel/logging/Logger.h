// Levels, log events and the named loggers that raise them.
#pragma once

#include "platform/Events.h"

#include <QDateTime>

#include <any>

namespace zentrel::logging {

class LogLevel {
public:
    static const LogLevel ALL, DEBUG, INFO, WARN, ERROR, FATAL, OFF;

    LogLevel(QString name, double value) : m_name(std::move(name)), m_value(value) {}

    const QString &name() const { return m_name; }
    double valueOf() const { return m_value; }
    QString toString() const { return "Level '" + m_name + "'"; }

    bool operator==(const LogLevel &other) const { return m_value == other.m_value; }
    std::partial_ordering operator<=>(const LogLevel &other) const { return m_value <=> other.m_value; }

private:
    QString m_name;
    double m_value;
};

inline const LogLevel LogLevel::ALL{"ALL", -2147483648.0};
inline const LogLevel LogLevel::DEBUG{"DEBUG", 10000};
inline const LogLevel LogLevel::INFO{"INFO", 20000};
inline const LogLevel LogLevel::WARN{"WARN", 30000};
inline const LogLevel LogLevel::ERROR{"ERROR", 40000};
inline const LogLevel LogLevel::FATAL{"FATAL", 50000};
inline const LogLevel LogLevel::OFF{"OFF", 2147483647.0};

struct LogEvent : platform::Event {
    static constexpr platform::EventType<LogEvent> LOG{u"log"};

    QDateTime date;
    QString loggerName;
    LogLevel level;
    QString message;
    std::any provider = {};
};

class ILogger : public platform::EventDispatcher {
public:
    virtual const QString &name() const = 0;
    virtual QString className() const = 0;

    void debug(const QString &message) { log(LogLevel::DEBUG, message, {}); }
    void info(const QString &message) { log(LogLevel::INFO, message, {}); }
    void warn(const QString &message) { log(LogLevel::WARN, message, {}); }
    void error(const QString &message) { log(LogLevel::ERROR, message, {}); }
    void fatal(const QString &message) { log(LogLevel::FATAL, message, {}); }
    virtual void log(const LogLevel &level, const QString &message, std::any provider = {}) = 0;
};

class IMessageFilter {
public:
    virtual ~IMessageFilter() = default;

    virtual bool isLoggable(const LogEvent &event) const = 0;
};

// Hands each message to the targets that listen to it at that moment, and keeps nothing.
class Logger : public ILogger {
public:
    explicit Logger(QString name) : m_name(std::move(name)) {}

    const QString &name() const override { return m_name; }
    QString className() const override;
    void log(const LogLevel &messageLevel, const QString &message, std::any provider = {}) override;

    // Kept for whoever wants them; the filtering is the targets' work.
    LogLevel level = LogLevel::ALL;
    std::shared_ptr<IMessageFilter> messageFilter;

private:
    friend class LogManager;

    static inline bool s_enabled = true;

    QString m_name;
};

// The base of every class that logs. Its logger bears the full name of the most derived class, and
// is taken once, when the object is made: a target detached from it stays detached, and a target's
// later filters reach only the loggers of objects made afterwards.
class Logging {
public:
    virtual ~Logging() = default;

    ILogger &logger() const;

protected:
    // Run where the most derived class is known: in construct() for a class made in two steps, else in
    // the constructor of the class that completes the object. Until then a message goes out under the
    // name of the class being constructed; a holder that never runs it keeps the logger of its first
    // message.
    void takeLogger() const;
    // The message behind the usual "[ClassName] ".
    QString tagged(const QString &message) const;

private:
    mutable ILogger *m_logger = nullptr;
};

} // namespace zentrel::logging
