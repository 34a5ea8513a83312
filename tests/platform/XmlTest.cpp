/*
 * Tests parsing XML into a tree of elements and writing it back as text. Tables pair short
 * documents with the text they must give or the reason for which they must be refused.
 */
#include "platform/Xml.h"

#include "support/Testing.h"

namespace platform {
namespace {

using namespace support;

TEST(XmlTest, ReadsElementsAndAttributesBehindAByteOrderMark)
{
    const XmlElement root =
        parseXml("\xef\xbb\xbf<?xml version='1.0' encoding='utf-8'?>\n"
                 "<!-- note --><list x:id='ü' empty=''>\n  <a/>\n  <b><c/></b>\n</list>\n");

    EXPECT_EQ(root.toString(), R"(<list x:id="ü" empty=""><a/><b><c/></b></list>)");
    // An empty attribute compares equal to an empty string, while a missing one gives nullopt.
    EXPECT_EQ(root.attribute(u"empty"), QString());
    EXPECT_EQ(root.attribute(u"missing"), std::nullopt);
}

TEST(XmlTest, DropsIndentationAndKeepsEveryOtherBlank)
{
    // Plain white space on its own is dropped as indentation, but blanks next to other text, in
    // CDATA or written as a character reference are kept.
    const std::pair<QByteArray, QString> cases[] = {
        {" \n\t", ""},        {" a &amp; b ", " a & b "},           {"&lt; &gt;", "< >"},
        {"&#160;", "\u00a0"}, {"\n  <![CDATA[ <b> ]]>\n", " <b> "}, {"<![CDATA[ ]]>", " "}};
    for (const auto &[content, text] : cases)
        EXPECT_EQ(parseXml("<a>" + content + "</a>").text, text);
}

TEST(XmlTest, ReadsBackWhatItWrites)
{
    // A parser turns a raw tab or line break in an attribute into a space, so these survive only
    // if written as character references. In text, "]]>" must not appear unescaped.
    const QString awkward = "<a href=\"x\">'&amp;' ]]> \t\n € 🖨";
    const XmlElement read = parseXml(XmlElement{"a", {{"b", awkward}}, {{"c"}}, awkward}.toString().toUtf8());

    EXPECT_EQ(read.attribute(u"b"), awkward);
    EXPECT_EQ(read.text, awkward);
    EXPECT_EQ(read.children.size(), 1);
}

TEST(XmlTest, RefusesBrokenTextWithAReason)
{
    // The zero bytes need an explicit length, as a plain C string would end before them. The two
    // UTF-8 cases hold a Latin-1 "ü" and a three-byte character that lacks its last byte. The last
    // case must be refused rather than exhaust the stack.
    const std::pair<QByteArray, QString> cases[] = {
        {"", "Line 1"},
        {"<a>\n<b>cut sh", "Line 2"},
        {"<a>\n\n</b>", "Line 3"},
        {"<a/><b/>", "Line 1"},
        {"<a/>rest", "Line 1"},
        {"<a/><!-- cut sh", "Line 1"},
        {"<a b='1' b='2'/>", "Line 1"},
        {"<a>&unknown;</a>", "Line 1"},
        {QByteArray("<a/>\0\0\0\0", 8), "Line 1"},
        {"<a>gr\xfcn</a>", "not UTF-8"},
        {"<a/>\xe2\x82", "not UTF-8"},
        {"<!DOCTYPE a [<!ENTITY e SYSTEM 'file:///etc/passwd'>]><a>&e;</a>", "DTD"},
        {QByteArray("<a>").repeated(200'000) + QByteArray("</a>").repeated(200'000), "nested too deeply"}};
    for (const auto &[data, reason] : cases)
        EXPECT_THAT(failureOf([&data = data] { parseXml(data); }), HasText(reason)) << data.left(40).data();
}

} // namespace
} // namespace platform
