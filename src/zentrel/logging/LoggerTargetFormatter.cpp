/*
 * Wraps a message in a font tag with the colour of its level, and marks errors and fatal messages
 * with a sign as well, so that they stand out by more than colour.
 */
#include "zentrel/logging/LoggerTargetFormatter.h"

namespace zentrel::logging {

QString LoggerTargetFormatter::coloured(const QString &colour, const QString &text)
{
    return "<font color=\"" + colour + "\">" + text + "</font>";
}

QString LoggerTargetFormatter::format(const LogEvent &event) const
{
    const QString &level = event.level.name();
    if (level == LogLevel::DEBUG.name())
        return coloured(colourDebug, " " + event.message);
    if (level == LogLevel::INFO.name())
        return coloured(colourInfo, " " + event.message);
    if (level == LogLevel::WARN.name())
        return coloured(colourWarn, " " + event.message);
    if (level == LogLevel::ERROR.name())
        return coloured(colourError, " ! " + event.message);
    if (level == LogLevel::FATAL.name())
        return coloured(colourFatal, " X " + event.message);
    // Reached for a level of another name, such as ALL: the message goes out bare.
    return event.message;
}

} // namespace zentrel::logging
