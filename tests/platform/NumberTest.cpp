/*
 * Tests turning text into numbers, numbers into text, and doubles into 32-bit integers, each with
 * a table of cases.
 */
#include "platform/Number.h"

#include "support/Testing.h"

#include <QLocale>

#include <cmath>

namespace platform {
namespace {

TEST(NumberTest, ReadsDecimalTextsAndNothingElseWhateverTheLocale)
{
    // German writes a decimal comma, so a reader that followed the locale would take "1,5" for a
    // number and misread "1.500".
    QLocale::setDefault(QLocale::German);
    const std::pair<QString, double> cases[] = {
        {"1.500", 1.5},      {" -2e3\n", -2000},    {"+.5", 0.5}, {"5.", 5},
        {"007", 7},          {"1E+2", 100},         {"", 0},      {" \t", 0},
        {"1e999", INFINITY}, {"-1e999", -INFINITY}, {"1e-999", 0}};
    for (const auto &[text, number] : cases)
        EXPECT_EQ(readNumber(text), number) << qPrintable(text);

    // Texts such as "1e999e" make sure that a number out of range still has its tail checked.
    for (const QString text : {"1,5", "1 000", "12px", "0x10", "inf", "−1", ".", "-", "1e", "e5", "1.2.3",
                               "--1", "1e999e", "1e-999-", ".e5", "1e+", "1e1.5", "١"})
        EXPECT_TRUE(std::isnan(readNumber(text))) << qPrintable(text);
}

TEST(NumberTest, WritesTheShortestText)
{
    // The sum of 0.1 and 0.2 is not the double nearest to 0.3, so it takes 17 digits to tell them
    // apart.
    const std::pair<double, QString> cases[] = {
        {3, "3"},    {-0.25, "-0.25"}, {1e6, "1000000"},        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"}, {NAN, "NaN"},     {-INFINITY, "-Infinity"}};
    for (const auto &[number, text] : cases)
        EXPECT_EQ(numberText(number), text);
}

TEST(NumberTest, CutsAndWrapsIntoThirtyTwoBits)
{
    // The fraction is cut towards zero and the rest wraps modulo 2^32: 2^31 becomes the lowest
    // value, -(2^32 + 1) becomes -1, and 1e300, a multiple of 2^32, becomes 0.
    const std::pair<double, qint32> cases[] = {
        {2.9, 2}, {-2.9, -2},   {2147483648.0, INT32_MIN}, {-4294967297.0, -1}, {1e300, 0},
        {NAN, 0}, {INFINITY, 0}};
    for (const auto &[number, whole] : cases)
        EXPECT_EQ(toInt32(number), whole) << number;
}

} // namespace
} // namespace platform
