// The base of log targets: keeps the newest lines, numbered and formatted, and shows them if it can.
#pragma once

#include "platform/ui/View.h"
#include "zentrel/logging/ITarget.h"

#include <map>

namespace zentrel::logging {

class LoggerTargetBase : public platform::ui::View, public ILoggerTarget, public display::IDynamicLayout {
public:
    using View::View;

    virtual void init();
    void positionCentre();

    void addLogger(ILogger *logger) override;
    void removeLogger(ILogger *logger) override;
    bool isLoggable(const LogEvent &event) const override;

    void activate() override;
    void deactivate() override;
    bool active() const override { return m_active; }

    void resize(int, int) override {}
    int padding() const override { return 5; }

    void setMessageFilter(std::shared_ptr<IMessageFilter> filter) override { m_messageFilter = filter; }
    std::shared_ptr<IMessageFilter> messageFilter() const override { return m_messageFilter; }
    void setLoggerFilters(const QStringList &filters) override { m_loggerFilters = filters; }
    const QStringList &loggerFilters() const override { return m_loggerFilters; }
    void setFormatter(std::shared_ptr<IFormatter> formatter) override { m_formatter = formatter; }
    std::shared_ptr<IFormatter> formatter() const override { return m_formatter; }
    void setLevel(const LogLevel &level) override { m_level = level; }
    const LogLevel &level() const override { return m_level; }

    // The number that the next kept line gets.
    int messageCount() const { return m_messageCount; }

    int maxMessages = 0;
    QString currentText;
    bool activeOnError = false;

protected:
    void construct() override;

    virtual void logEventHandler(const LogEvent &event);
    void storeMessage(const QString &line);
    // Shows all kept lines, joined by line feeds. Not called while the target is hidden.
    virtual void publish(const QString &) {}

    const QStringList &messages() const { return m_messages; }

private:
    std::shared_ptr<IMessageFilter> m_messageFilter;
    QStringList m_loggerFilters;
    std::shared_ptr<IFormatter> m_formatter;
    LogLevel m_level = LogLevel::ALL;
    bool m_active = false;
    int m_messageCount = 0;
    QStringList m_messages;
    std::map<const ILogger *, platform::Subscription> m_loggers;
};

// Keeps lines and shows nothing.
class TraceTarget : public LoggerTargetBase {
public:
    using LoggerTargetBase::LoggerTargetBase;
};

} // namespace zentrel::logging
