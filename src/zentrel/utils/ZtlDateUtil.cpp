/*
 * Swaps the first two fields by position alone: "25/12/2024" becomes "12/" + "25/" + "2024".
 * Whether the fields are numbers is not checked.
 */
#include "zentrel/utils/ZtlDateUtil.h"

#include "platform/Error.h"

namespace zentrel::utils {

QString ZtlDateUtil::reverseMonthAndDayValues(const QString &date)
{
    if (date.isEmpty())
        throw platform::Error("No date value supplied");
    if (date.size() < 6 || date[2] != '/' || date[5] != '/')
        throw platform::Error("'" + date
                              + "' is not a valid format. Please use either dd/mm/yyyy or mm/dd/yyyy");
    return date.mid(3, 3) + date.left(3) + date.mid(6);
}

} // namespace zentrel::utils
