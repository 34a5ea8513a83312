#include "platform/Number.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace platform {

double readNumber(QStringView text)
{
    text = text.trimmed();
    if (text.isEmpty())
        return 0;

    // Qt would also take "inf", "nan" and look-alike signs.
    const auto belongsInNumber = [](QChar c) { return QStringView(u"0123456789+-.eE").contains(c); };
    if (!std::all_of(text.begin(), text.end(), belongsInNumber))
        return NAN;

    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    return isNumber || std::isinf(number) ? number : NAN;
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
