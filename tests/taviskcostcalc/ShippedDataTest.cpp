// Holds library/ and assets/ to the rules that the app relies on and does not check when it runs.
#include "platform/Files.h"
#include "platform/Xml.h"
#include "support/Testing.h"

#include <QDirIterator>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

#include <set>

namespace taviskcostcalc {
namespace {

using platform::XmlElement;
using testing::Contains;
using Texts = std::set<QString>;

// A language not listed here goes unchecked.
const QStringList LANGUAGES{"en", "fr", "it", "de", "es"};

XmlElement libraryFile(const QString &path)
{
    return platform::parseXml(platform::readFile(":/library/" + path));
}

// A lacking attribute fails the test but does not end it: the caller goes on with an empty text,
// so one run can report several faults.
QString valueOf(const XmlElement &element, const QString &attribute)
{
    const auto value = element.attribute(attribute);
    EXPECT_TRUE(value) << qPrintable(element.name + " lacks " + attribute);
    return value.value_or("");
}

bool matches(const QString &text, const QString &pattern)
{
    // The pattern has to cover the whole text. Unanchored, the six characters of a phrase id would
    // also be found within "PRD0012".
    return text.contains(QRegularExpression(QRegularExpression::anchoredPattern(pattern)));
}

// The element has this name and just these attributes, each of its form.
void expectForm(const XmlElement &element, const QString &name, const QMap<QString, QString> &patterns)
{
    EXPECT_EQ(element.name, name);
    // The equal count rules out extra attributes, since the loop below demands each expected one:
    // three expected, three there and all three found leaves no room for a fourth.
    EXPECT_EQ(element.attributes.size(), patterns.size()) << qPrintable(name);
    for (const QString &attribute : patterns.keys())
        EXPECT_PRED2(matches, valueOf(element, attribute), patterns[attribute]) << qPrintable(attribute);
}

void collect(const XmlElement &element, const QString &attribute, Texts &values)
{
    // Unlike in valueOf, an element without the attribute is no failure here, because the walk
    // passes elements of all kinds.
    if (const auto value = element.attribute(attribute))
        values.insert(*value);
    for (const XmlElement &child : element.children)
        collect(child, attribute, values);
}

Texts valuesIn(const QStringList &files, const QString &attribute)
{
    Texts values;
    for (const QString &file : files)
        collect(libraryFile("products/" + file), attribute, values);
    return values;
}

// The ids must be the exact set: a phrase too many fails just as one too few does, in each
// language.
void expectPhrases(const QString &directory, const Texts &ids)
{
    for (const QString &language : LANGUAGES) {
        SCOPED_TRACE(qPrintable(language));
        const XmlElement file = libraryFile(directory + language + "_translations.xml");
        EXPECT_EQ(valueOf(file, "language"), language);
        Texts found;
        for (const XmlElement &phrase : file.children) {
            const QString id = valueOf(phrase, "id");
            // Inserting into a set reports false for an id it already holds, and the comparison of
            // sets below could not show such a repeat.
            EXPECT_TRUE(found.insert(id).second) << qPrintable(id) << " is there twice";
            EXPECT_NE(phrase.text.trimmed(), "") << qPrintable(id);
        }
        EXPECT_THAT(found, testing::ContainerEq(ids));
    }
}

// The single words in quotes in every statement that looks a phrase up or hands its id on.
Texts phraseIdsInTheCode()
{
    // The match runs from the name to the next semicolon, across line breaks, so a statement that
    // hands on several ids yields them all.
    const QRegularExpression statement(R"(\b(phrase|getTranslation|fail|end|labels)[({][^;]*;)");
    // Takes "coverage" but not "no failure" or "a/b", as only letters, digits and underscores may
    // stand between the quotes. The pattern itself contains a bracket followed by a quote, hence
    // the longer delimiter of the raw string.
    const QRegularExpression word(R"re("([A-Za-z]\w+)")re");
    Texts ids;
    // Reads the sources themselves when the test runs, so they have to be at hand then.
    for (QDirIterator file(QFINDTESTDATA("../../src/taviskcostcalc"), {"*.cpp", "*.h"}, QDir::Files,
                           QDirIterator::Subdirectories);
         file.hasNext();) {
        for (const auto &use : statement.globalMatch(QString(platform::readFile(file.next())))) {
            for (const auto &id : word.globalMatch(use.captured()))
                ids.insert(id.captured(1));
        }
    }
    return ids;
}

TEST(ShippedDataTest, EveryLanguageHasJustThePhrasesThatTheCodeUses)
{
    Texts ids = phraseIdsInTheCode();
    // The scan sees only ids written out in full, so the numbered ones are added here. They are as
    // many as the flags in the formats of a product, 1 + 10.
    for (int number = 1; number <= 11; ++number)
        ids.insert("format" + QString::number(number));
    expectPhrases("translations/", ids);
}

TEST(ShippedDataTest, EveryLanguageHasJustThePhrasesThatTheDataNames)
{
    expectPhrases("products/", valuesIn({"products.xml", "locations.xml"}, "textID"));
}

TEST(ShippedDataTest, EveryNamedPictureCanBeRead)
{
    for (const auto &[attribute, directory] :
         {std::pair("photoURL", ":/assets/"), std::pair("imageURL", ":/assets/applicationImages/")}) {
        // Reading decodes the picture, so a damaged one fails as well as one that is not there.
        for (const QString &name : valuesIn({"products.xml"}, attribute))
            EXPECT_FALSE(QImageReader(directory + name).read().isNull()) << qPrintable(name);
    }
}

const QString PHRASE_ID = "[A-Za-z0-9]{6}";
// Just one dot and no slash, so a name cannot lead into another directory.
const QString FILE_NAME = R"([\w-]+\.\w+)";
// The lookahead asks for a digit other than 0 somewhere: "0.05" passes, "0.0" does not.
const QString NUMBER = R"((?=.*[1-9])\d+(\.\d+)?)"; // above 0

void expectSoundApplications(const XmlElement &applications)
{
    expectForm(applications, "tvkApplications", {});
    // Ends the check here when there are none, as the loop compares with the first application.
    ASSERT_FALSE(applications.children.empty());
    for (const XmlElement &application : applications.children) {
        expectForm(application, "tvkApplication",
                   {{"textID", PHRASE_ID}, {"imageURL", FILE_NAME}, {"coverage", NUMBER + "%"}});
        // Every application lists as many modes as the first. One without ink consumption is
        // entered as "-".
        EXPECT_EQ(application.children.size(), applications.children.front().children.size());
        // Anchoring wraps the pattern in a group, so the choice is between a lone "-" and a whole
        // number.
        for (const XmlElement &mode : application.children)
            expectForm(mode, "tvkMode", {{"textID", PHRASE_ID}, {"inkConsumption", "-|" + NUMBER}});
        EXPECT_TRUE(std::ranges::any_of(application.children, [](const XmlElement &mode) {
            return valueOf(mode, "inkConsumption") != "-";
        })) << "an application has no mode to print in";
    }
}

TEST(ShippedDataTest, TheProductsFollowTheRulesOfTheirFile)
{
    // A product may be tied to a country or to a region, so both kinds of code go into one set.
    Texts codes = valuesIn({"locations.xml"}, "countryCode");
    codes.merge(valuesIn({"locations.xml"}, "regionCode"));
    // Joined into a choice such as (GB|US). The codes need no escaping while they keep to the
    // capitals and underscores that the test of the locations demands.
    const QString code = "(" + QStringList(codes.begin(), codes.end()).join('|') + ")";
    const QString price = "(" + NUMBER + ")?";

    const XmlElement file = libraryFile("products/products.xml");
    expectForm(file, "tvkProducts", {});
    EXPECT_FALSE(file.children.empty());
    for (const XmlElement &product : file.children) {
        SCOPED_TRACE(qPrintable(valueOf(product, "textID")));
        // Prices and location may be empty, but the attributes must be there. The formats are 11
        // flags with at least one set: "0,0,1,0,0,0,0,0,0,0,0" passes, eleven zeros do not.
        expectForm(product, "tvkProduct",
                   {{"textID", PHRASE_ID},
                    {"photoURL", FILE_NAME},
                    {"inkPriceEuro", price},
                    {"inkPricePound", price},
                    {"inkPriceDollar", price},
                    {"inkCapacity", NUMBER},
                    {"colourCount", NUMBER},
                    {"location", "(" + code + "(," + code + ")*)?"},
                    {"formats", "(?=.*1)[01](,[01]){10}"}});
        // Must hold before the first child is taken.
        ASSERT_EQ(product.children.size(), 1);
        expectSoundApplications(product.children.front());
    }
}

TEST(ShippedDataTest, TheLocationsFollowTheRulesOfTheirFile)
{
    const XmlElement file = libraryFile("products/locations.xml");
    expectForm(file, "tvkLocations", {});
    for (const XmlElement &location : file.children) {
        expectForm(location, "tvkLocation",
                   {{"textID", PHRASE_ID}, {"regionCode", "[A-Z_]+"}, {"countryCode", "[A-Z]{2}"}});
    }
    const Texts countries = valuesIn({"locations.xml"}, "countryCode");
    // The set drops repeats, so it is as large as the file only when no country comes twice.
    EXPECT_EQ(countries.size(), file.children.size()) << "a country is there twice";
    EXPECT_THAT(countries, Contains("GB"));
}

} // namespace
} // namespace taviskcostcalc
