/*
 * Checks how paths are resolved: an environment keeps one value per context and puts the root of
 * the current context in front of relative paths, and Paths stores named paths that it maps
 * through that environment. Mapping happens when a path is stored and the protocol is replaced
 * when it is read, so the order of the calls decides the result.
 */
#include "zentrel/app/model/Paths.h"

#include "support/LogRecorder.h"
#include "support/Testing.h"

namespace zentrel::app::model {
namespace {

using namespace support;

TEST(EnvironmentTest, PutsTheRootInFrontOfRelativePathsOnly)
{
    // Root and path are joined without a separator, so "root" gives "roota.xml" and a root needs
    // its own slash. An empty or "null" root adds nothing. Schemes are matched in lower case only,
    // so the last path counts as relative.
    const std::tuple<QString, QString, QString> cases[] = {{"", "a.xml", "a.xml"},
                                                           {"null", "a.xml", "a.xml"},
                                                           {"root", "a.xml", "roota.xml"},
                                                           {"root/", "/a.xml", "/a.xml"},
                                                           {"root/", "http://a", "http://a"},
                                                           {"root/", "https://a", "https://a"},
                                                           {"root/", "ftp://a", "ftp://a"},
                                                           {"root/", "HTTP://a", "root/HTTP://a"}};
    Environment environment;
    for (const auto &[root, path, mapped] : cases) {
        environment.setEnvironmentRootURLs(root, "dev/", "live/");
        EXPECT_EQ(environment.mapPath(path), mapped);
    }
}

TEST(EnvironmentTest, KeepsEachContextsValueWithLaterEntriesWinning)
{
    xmla::config::XMLAEnvironment element;
    element.setFile(
        R"(<environment><fileName id="a" local="file"/><directory id="a" local="folder" dev="folder"/>
                       <directory id="b" dev="there"/><root id="c" local="unread"/></environment>)");
    Environment environment;
    environment.setEnvironment(element);

    // The file name wins although the directory with the same id stands after it in the XML: file
    // names are taken up after directories.
    EXPECT_EQ(environment.getText("a"), "file");
    // An entry without a value for the current context reads as empty text, while the root element
    // is not read and leaves its id unset.
    EXPECT_EQ(environment.getValue("b").toText(), "");
    EXPECT_TRUE(environment.getValue("c").isUnset());
    environment.setContext("dev");
    EXPECT_EQ(environment.getText("b"), "there");
}

TEST(EnvironmentTest, LogsAValueForAnUnknownContextAndDropsIt)
{
    Environment environment;
    const LogRecorder log;
    // The second argument is the context. The value is not kept, even for a later switch to that
    // same name.
    environment.setValue("a", "test", "b");
    EXPECT_EQ(
        log.lines(),
        QStringList{"ERROR [Environment] Environment Error - ContextLookup - test not a recognised context"});
    environment.setContext("test");
    EXPECT_TRUE(environment.getValue("a").isUnset());
}

TEST(PathsTest, ForcesTheProtocolOnWebAddressesOnly)
{
    // Only a leading web protocol is replaced; the one inside the first path stays.
    const std::tuple<QString, QString, QString> cases[] = {
        {"http://a/http://", "https://", "https://a/http://"},
        {"https://a", "http://", "http://a"},
        {"ftp://a", "http://", "ftp://a"},
        {"a.xml", "https://", "a.xml"},
        {"/a.xml", "", "/a.xml"}};
    for (const auto &[path, protocol, forced] : cases)
        EXPECT_EQ(Paths::replaceProtocol(path, protocol), forced);
    // A path that starts with a slash names no host to put a protocol in front of, so only an
    // empty protocol is accepted.
    EXPECT_EQ(failureOf([] { Paths::replaceProtocol("/a.xml", "http://"); }),
              "Unable to force protocol on a server relative path");
}

TEST(PathsTest, MapsAPathWhenItIsLinkedAndForcesTheProtocolWhenItIsRead)
{
    Environment environment;
    environment.setEnvironmentRootURLs("http://local/", "http://dev/", "");
    Paths paths(&environment);
    paths.setPath("mapped", "a");
    paths.setPath("plain", "a", false);
    // Too late for "mapped", which already holds the local root, whereas the protocol set next
    // still applies to it.
    environment.setContext("dev");
    paths.autoProtocol = "https://";

    EXPECT_EQ(paths.getPath("mapped"), "https://local/a");
    EXPECT_EQ(paths.getPath("plain"), "a");
    EXPECT_EQ(paths.getPath("unlinked"), std::nullopt);
    EXPECT_THAT(failureOf([] { Paths(nullptr).setPath("a", "b", false); }),
                HasText("IEnvironment class is not defined"));
}

} // namespace
} // namespace zentrel::app::model
