#include "platform/Number.h"

#include <QLocale>

#include <cmath>

namespace platform {
namespace {

// Takes the first character off the text when it is one of these.
bool skipOneOf(QStringView characters, QStringView &text)
{
    if (text.isEmpty() || !characters.contains(text.front()))
        return false;
    text = text.sliced(1);
    return true;
}

qsizetype skipDigits(QStringView &text)
{
    qsizetype count = 0;
    while (skipOneOf(u"0123456789", text))
        ++count;
    return count;
}

// Qt's own verdict would let "inf" and "nan" through, and refuse what is merely out of range.
bool isDecimal(QStringView text)
{
    skipOneOf(u"+-", text);
    qsizetype digits = skipDigits(text);
    if (skipOneOf(u".", text))
        digits += skipDigits(text);
    if (digits > 0 && skipOneOf(u"eE", text)) {
        skipOneOf(u"+-", text);
        digits = skipDigits(text);
    }
    return digits > 0 && text.isEmpty();
}

} // namespace

double readNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;
    return isDecimal(text) ? text.toDouble() : NAN;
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
