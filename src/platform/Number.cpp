#include "platform/Number.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace platform {

double readNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;

    // Qt's own verdict would let "inf" and "nan" through, and refuse what is merely out of range.
    static const QRegularExpression decimal(R"(^[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$)");
    return text.contains(decimal) ? text.toDouble() : NAN;
}

QString numberText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    return QString::number(number, 'f', QLocale::FloatingPointShortest);
}

qint32 toInt32(double number)
{
    constexpr double RANGE = 4294967296.0;
    return std::isfinite(number) ? qint32(qint64(std::fmod(number, RANGE))) : 0;
}

} // namespace platform
