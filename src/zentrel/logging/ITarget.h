// What receives log events, and what turns them into lines.
#pragma once

#include "platform/Object.h"
#include "zentrel/display/DisplayInterfaces.h"
#include "zentrel/logging/Logger.h"

#include <QStringList>

namespace zentrel::logging {

class IFormatter {
public:
    virtual ~IFormatter() = default;

    virtual QString format(const LogEvent &event) const = 0;

    QString toString() const { return "[object " + platform::qualifiedClassName(typeid(*this)) + "]"; }
};

class DefaultFormatter : public platform::Object, public IFormatter {
public:
    QString format(const LogEvent &event) const override { return event.message; }
};

class ITarget : public display::IActivatable {
public:
    virtual void setMessageFilter(std::shared_ptr<IMessageFilter> filter) = 0;
    virtual std::shared_ptr<IMessageFilter> messageFilter() const = 0;
    virtual void setLoggerFilters(const QStringList &filters) = 0;
    virtual const QStringList &loggerFilters() const = 0;
    virtual void setFormatter(std::shared_ptr<IFormatter> formatter) = 0;
    virtual std::shared_ptr<IFormatter> formatter() const = 0;
    virtual void setLevel(const LogLevel &level) = 0;
    virtual const LogLevel &level() const = 0;

    // Both ignore null. A logger that is added twice is still heard once.
    virtual void addLogger(ILogger *logger) = 0;
    virtual void removeLogger(ILogger *logger) = 0;
    virtual bool isLoggable(const LogEvent &event) const = 0;
};

class ILoggerTarget : public ITarget {};

} // namespace zentrel::logging
