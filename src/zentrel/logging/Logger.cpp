#include "zentrel/logging/Logger.h"

#include "platform/Clock.h"
#include "platform/Object.h"
#include "zentrel/logging/LogManager.h"

namespace zentrel::logging {

QString Logger::className() const
{
    return platform::shortClassName(m_name);
}

void Logger::log(const LogLevel &messageLevel, const QString &message, std::any provider)
{
    if (!s_enabled || !hasEventListener(LogEvent::LOG))
        return;
    dispatchEvent(LogEvent{platform::Event(LogEvent::LOG), platform::Clock::current().now(), m_name,
                           messageLevel, message, std::move(provider)});
}

ILogger &Logging::logger() const
{
    if (!m_logger)
        takeLogger();
    return *m_logger;
}

void Logging::takeLogger() const
{
    m_logger = &LogManager::getLogger(platform::qualifiedClassName(typeid(*this)));
}

QString Logging::tagged(const QString &message) const
{
    return "[" + logger().className() + "] " + message;
}

} // namespace zentrel::logging
