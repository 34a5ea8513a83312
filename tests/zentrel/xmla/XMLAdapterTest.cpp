/*
 * XML is loaded into an adapter and read through lookups by child name and attribute, first
 * directly and then through the typed configuration classes built on it. Files are refused unless
 * they give one root element, and lookups fail when several children match.
 */
#include "support/Testing.h"
#include "zentrel/xmla/config/XMLAConfig.h"

namespace zentrel::xmla {
namespace {

using namespace support;

TEST(XMLAdapterTest, UnwrapsARootNamedXmlAndKeepsItsElementWhenRefusingAFile)
{
    XMLAdapter adapter;
    adapter.setFile("<xml> <!-- note --> <config>kept</config> </xml>");

    const QString notOneRoot = "XML file is empty or contains more than one root node";
    // Text beside an element counts as a second node, whereas the blanks and the note in the first
    // file did not.
    const std::pair<QByteArray, QString> cases[] = {{"<xml/>", notOneRoot},
                                                    {"<xml><a/><b/></xml>", notOneRoot},
                                                    {"<xml><a/>text</xml>", notOneRoot},
                                                    {"", "Failed to convert file data to XML"}};
    for (const auto &refused : cases) {
        EXPECT_EQ(failureOf([&] { adapter.setFile(refused.first); }), refused.second);
        // A refused file must leave the earlier element in place, so the adapter may change only
        // once loading has succeeded.
        EXPECT_EQ(adapter.text(), "kept");
    }
}

TEST(XMLAdapterTest, FindsOneChildOrNoneAndRefusesSeveral)
{
    XMLAdapter list;
    list.setFile(R"(<list><a id="1" v="x"/><a id="2"/><b id="2" v="y"/><c/></list>)");

    EXPECT_EQ(list.getChildAttributeValueByAttributeValue("id", "1", "v"), "x");
    EXPECT_EQ(list.getChildAttributeValueByNameAndAttributeValue("b", "id", "2", "v"), "y");
    // A child that lacks the wanted attribute gives an empty string, but a missing child, as with
    // id 3 below, is an error.
    EXPECT_EQ(list.getChildAttributeValueByNameAndAttributeValue("a", "id", "2", "v"), "");
    EXPECT_EQ(list.getChildByName("A"), nullptr);
    // The child c has no id at all, and that does not match an empty one.
    EXPECT_EQ(list.getChildByAttributeValue("id", ""), nullptr);
    EXPECT_EQ(failureOf([&] { list.getChildByName("a"); }), "Node has multiple children named 'a'");
    EXPECT_EQ(failureOf([&] { list.getChildByAttributeValue("id", "2"); }),
              "Multiple children found with 'id' attribute value of '2'");
    EXPECT_THROW(list.getChildAttributeValueByAttributeValue("id", "3", "v"), platform::Error);
}

TEST(XMLAdapterTest, ReadsAConfigurationThroughChildrenThatOutliveTheirFile)
{
    config::XMLAConfig file;
    file.setFile(
        R"(<config><app><variables><variable id="a" value=""/><variable id="b"/></variables></app></config>)");
    EXPECT_THROW(file.app().environment().directoryAll(), platform::Error);
    const auto variables = file.app().variables();
    // Loading another file must not disturb the variables already taken from the first.
    file.setFile("<config/>");

    EXPECT_EQ(variables.variable("id", "a").value(), "");
    EXPECT_THROW(variables.variable("id", "b").value(), platform::Error);
    // With an empty value the lookup goes by name alone and so meets both variables.
    EXPECT_EQ(failureOf([&] { variables.variable("id", ""); }),
              "Node has multiple children named 'variable'");
}

} // namespace
} // namespace zentrel::xmla
