// Operations on dates written as texts.
#pragma once

#include <QString>

namespace zentrel::utils {

struct ZtlDateUtil {
    // Turns "dd/mm/..." into "mm/dd/..." and back. Fails unless both slashes are in their places.
    static QString reverseMonthAndDayValues(const QString &date);
};

} // namespace zentrel::utils
