/*
 * Swapping day and month is a matter of position only, and text that lacks two characters and a
 * slash, twice over, is refused with a message.
 */
#include "zentrel/utils/ZtlDateUtil.h"

#include "support/Testing.h"

namespace zentrel::utils {
namespace {

TEST(ZtlDateUtilTest, SwapsTheFirstTwoPartsAndKeepsTheRest)
{
    EXPECT_EQ(ZtlDateUtil::reverseMonthAndDayValues("25/03/2024 09:40"), "03/25/2024 09:40");
    // Letters pass and nothing need follow the second slash, since the parts are not checked as
    // numbers.
    EXPECT_EQ(ZtlDateUtil::reverseMonthAndDayValues("ab/cd/"), "cd/ab/");
}

TEST(ZtlDateUtilTest, RefusesOtherForms)
{
    const auto failureFor = [](const QString &date) {
        return support::failureOf([&] { ZtlDateUtil::reverseMonthAndDayValues(date); });
    };
    EXPECT_EQ(failureFor(""), "No date value supplied");
    for (const QString date : {"5/03/2024", "25/3/2024", "25-03/2024", "25/03"})
        EXPECT_EQ(failureFor(date),
                  "'" + date + "' is not a valid format. Please use either dd/mm/yyyy or mm/dd/yyyy");
}

} // namespace
} // namespace zentrel::utils
