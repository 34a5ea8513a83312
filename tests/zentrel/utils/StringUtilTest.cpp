/*
 * Each string helper is called with short inputs, chosen mostly for their edges: empty or missing
 * values, overlapping matches, limits that are too small and tags that look alike.
 */
#include "zentrel/utils/StringUtil.h"

#include "support/Testing.h"

namespace zentrel::utils {
namespace {

using std::nullopt;

TEST(StringUtilTest, PadsShortensAndTrims)
{
    EXPECT_EQ(StringUtil::rpad("ab", 4), "ab  ");
    EXPECT_EQ(StringUtil::rpad("abc", 2), "abc");
    EXPECT_EQ(StringUtil::truncate("0123456789", 10), "0123456789");
    EXPECT_EQ(StringUtil::truncate("0123456789", 8), "01234...");
    // The dots are never shortened, so the result can be longer than the limit: 3 characters for a
    // limit of 2.
    EXPECT_EQ(StringUtil::truncate("0123456789", 2), "...");
    EXPECT_EQ(StringUtil::trim(" \t\r\n"), "");
    // The control character goes along with the plain spaces, but a no-break space stays.
    EXPECT_EQ(StringUtil::trim("\x01 \u00a0a b\u00a0\n"), "\u00a0a b\u00a0");
    EXPECT_EQ(StringUtil::ltrim(" a "), "a ");
    EXPECT_EQ(StringUtil::rtrim(" a "), " a");
}

TEST(StringUtilTest, Compares)
{
    EXPECT_TRUE(StringUtil::stringsAreEqual("Grün", "GRÜN", false));
    EXPECT_FALSE(StringUtil::stringsAreEqual("Grün", "GRÜN", true));
    EXPECT_TRUE(StringUtil::beginsWith("abc", "ab"));
    EXPECT_TRUE(StringUtil::beginsWith({}, ""));
    EXPECT_FALSE(StringUtil::beginsWith("ab", "abc"));
    EXPECT_TRUE(StringUtil::endsWith("abc", "bc"));
    EXPECT_TRUE(StringUtil::endsWith({}, ""));
    EXPECT_FALSE(StringUtil::endsWith("bc", "abc"));
}

TEST(StringUtilTest, ReplacesRemovesAndJoins)
{
    // Matches are taken from the left without overlap, and the text put in is not searched again.
    EXPECT_EQ(StringUtil::replace("aaa", "aa", "b"), "ba");
    EXPECT_EQ(StringUtil::replace("a-a", "a", "aa"), "aa-aa");
    EXPECT_EQ(StringUtil::replace("abc", "", "x"), "abc");
    // Taking out the middle "ab" forms a new one, which stays because there is only one pass.
    EXPECT_EQ(StringUtil::remove("aabb", "ab"), "ab");
    EXPECT_EQ(StringUtil::stripASCII("a\tb\n\tc", StringUtil::ASCII_TAB), "ab\nc");
    EXPECT_EQ(StringUtil::concatWithDelimeter("-", {nullopt, "a", "", "b"}), "a, b");
}

TEST(StringUtilTest, PacksAndUnpacksKeyValueLists)
{
    const KeyValueList pairs = {{"a", "1"}, {"b", nullopt}, {"c", ""}};
    // The delimiter ".*" is taken literally and not as a pattern. A key without a value is written
    // without "=", which keeps it apart from one whose value is empty.
    EXPECT_EQ(StringUtil::convertKeyValueArrayToString(pairs, ".*", "="), "a=1.*b.*c=");
    EXPECT_EQ(StringUtil::convertKeyValueStringToArray("a=1=dropped.*b.*c=", ".*", "="), pairs);
    EXPECT_EQ(StringUtil::convertKeyValueStringToArray("", "&", "="), (KeyValueList{{"", nullopt}}));

    // Each entry pairs a text with the value expected for k. The first k found stands until a
    // later one has a value that is not empty, so "k=1&k=2&k=" gives 2.
    const KeyValueList valuesOfK = {
        {"k=1&k=2&k=&j=3", "2"}, {"k=&k", ""}, {"k&k=", nullopt}, {"j=k", nullopt}};
    for (const auto &[text, value] : valuesOfK)
        EXPECT_EQ(StringUtil::getValueFromEncodedStringByKey(text, "k", "&", "="), value) << qPrintable(text);
}

TEST(StringUtilTest, KeepsOnlyTagsWhoseWholeNameIsAllowed)
{
    const std::pair<QString, QString> cases[] = {
        {"1 > 0 <b>x</b><br/><a\nhref='y'> <", "1 > 0 <b>x</b><br/><a\nhref='y'> <"},
        {"<B>x</B>", "x"},
        {"<iframe><input><body>x</body>", "x"},
        {"<script <b>x<b<script>", "x"},
        {QString("<x>").repeated(2000) + "<script>y", "y"}};
    for (const auto &[text, cleaned] : cases)
        EXPECT_EQ(StringUtil::cleanHTML(text), cleaned);

    EXPECT_EQ(StringUtil::cleanHTML("<b><em><embed></h1>", {"em", "h1"}), "<em></h1>");
    EXPECT_EQ(StringUtil::stripHTML("a > <b\n>b</b> < c"), "a > b < c");
}

} // namespace
} // namespace zentrel::utils
