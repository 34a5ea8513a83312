/*
 * Collects events from the subscribed loggers, drops those under the level or refused by the
 * filter, and keeps the others as numbered lines in a bounded list. While the view is visible,
 * each new line publishes the whole list; while it is hidden, lines still gather until activate()
 * shows them.
 */
#include "zentrel/logging/LoggerTargetBase.h"

#include <QQuickWindow>

namespace zentrel::logging {

void LoggerTargetBase::construct()
{
    View::construct();
    init();
}

void LoggerTargetBase::init()
{
    m_formatter = std::make_shared<DefaultFormatter>();
    m_level = LogLevel::ALL;
    maxMessages = 1000;
    m_messageCount = 0;
    currentText.clear();
    activeOnError = false;
    m_messages.clear();
}

void LoggerTargetBase::positionCentre()
{
    if (window())
        setPosition({(window()->width() - width()) / 2, (window()->height() - height()) / 2});
}

void LoggerTargetBase::addLogger(ILogger *logger)
{
    // One subscription for each logger, or its events would be kept twice.
    if (logger && !m_loggers.contains(logger)) {
        m_loggers[logger] = logger->addEventListener(
            LogEvent::LOG, [this](const LogEvent &event) { logEventHandler(event); });
    }
}

void LoggerTargetBase::removeLogger(ILogger *logger)
{
    m_loggers.erase(logger);
}

bool LoggerTargetBase::isLoggable(const LogEvent &event) const
{
    return m_level <= event.level && (!m_messageFilter || m_messageFilter->isLoggable(event));
}

void LoggerTargetBase::activate()
{
    m_active = true;
    setVisible(true);
    publish(m_messages.join('\n'));
}

void LoggerTargetBase::deactivate()
{
    m_active = false;
    setVisible(false);
}

void LoggerTargetBase::logEventHandler(const LogEvent &event)
{
    if (!isLoggable(event))
        return;
    // Numbers start at 0 and run on when old lines go: with room for 1000, the line numbered 1000
    // pushes out number 0.
    storeMessage(QString::number(m_messageCount++) + m_formatter->format(event));
    if (isVisible())
        publish(m_messages.join('\n'));
}

void LoggerTargetBase::storeMessage(const QString &line)
{
    // A limit of 0 still keeps the newest line.
    if (m_messages.size() >= maxMessages && !m_messages.isEmpty())
        m_messages.removeFirst();
    m_messages.append(line);
}

} // namespace zentrel::logging
