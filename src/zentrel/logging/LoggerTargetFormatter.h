// Gives a line of the log window the colour and the marker of its level.
#pragma once

#include "zentrel/logging/ITarget.h"

namespace zentrel::logging {

class LoggerTargetFormatter : public platform::Object, public IFormatter {
public:
    static inline const QString COLOUR_ALL = "#FFFFFF";
    static inline const QString COLOUR_DEBUG = "#9999FF";
    static inline const QString COLOUR_INFO = "#00FF00";
    static inline const QString COLOUR_WARN = "#FFFF00";
    static inline const QString COLOUR_ERROR = "#FF0000";
    static inline const QString COLOUR_FATAL = "#000000";
    static inline const QString COLOUR_OFF = "#999999";

    static QString coloured(const QString &colour, const QString &text);

    // The message is not escaped: it may bring colours of its own.
    QString format(const LogEvent &event) const override;

    QString colourAll = COLOUR_ALL;
    QString colourDebug = COLOUR_DEBUG;
    QString colourInfo = COLOUR_INFO;
    QString colourWarn = COLOUR_WARN;
    QString colourError = COLOUR_ERROR;
    QString colourFatal = COLOUR_FATAL;
    QString colourOff = COLOUR_OFF;
};

} // namespace zentrel::logging
