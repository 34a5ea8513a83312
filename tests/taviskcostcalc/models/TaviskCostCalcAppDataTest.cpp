// The settings file, the load chain, and the choice between the app's own files and downloaded ones.
#include "services/locations/Locations.h"
#include "support/LogRecorder.h"
#include "support/PageDriver.h"
#include "taviskcostcalc/models/ProductsData.h"

#include <QRandomGenerator>

namespace taviskcostcalc::models {
namespace {

using namespace support;
using testing::AllOf;
using testing::Contains;

const QString SETTINGS = "UserData.xml";
const QString PRODUCTS = "products/products.xml";
const QString LOCATIONS = "products/locations.xml";
const QString PHRASES = "products/en_translations.xml";
const QString PICTURE = "assets/lumen13.svg";

const Files DOWNLOADS{
    {PRODUCTS, R"(<tvkProducts><tvkProduct textID="NEW001" inkPriceEuro="1"/></tvkProducts>)"},
    {LOCATIONS, R"(<tvkLocations><tvkLocation textID="NEW002" countryCode="GB"/></tvkLocations>)"},
    {PHRASES, R"(<translations language="en"><phrase id="NEW001">New</phrase></translations>)"},
    {PICTURE, "<svg/>"}};

// Starts the app on a prepared set of stored files and finds out which of them it took. Files and
// settings have to be stored before start(), because the choice between the copies is made while
// loading.
class TaviskCostCalcAppDataTest : public testing::Test, protected PageDriver {
protected:
    // The files of which the downloaded copy is in use.
    QStringList downloadsInUse() const
    {
        QStringList used;
        if (platform::create<ProductsData>()->products()->products().front()->textID() == "NEW001")
            used += PRODUCTS;
        // Works for a stored location of FR too: the downloaded list has only GB, on which the app
        // then falls back.
        if (data->getSelectedLocation()->textID() == "NEW002")
            used += LOCATIONS;
        if (phrase("NEW001") == "New")
            used += PHRASES;
        // A picture of the app's own keeps its path, while a downloaded one gets a different path.
        if (data->getImagePath(PICTURE) != PICTURE)
            used += PICTURE;
        return used;
    }

    QString settings() const
    {
        // Language, currency, location and content version in this order, as in "en|euro|GB|0".
        return QStringList{data->language(), data->selectedCurrency(), data->selectedLocation(),
                           data->currentContentVersion()}
            .join('|');
    }

    // Made together with the fixture and so before start(), which lets it catch what is logged
    // during the start.
    LogRecorder log;
};

// A start happens once in a process, so a table of starts needs a test for each row.
template <class Row>
class StartTable : public TaviskCostCalcAppDataTest, public testing::WithParamInterface<Row> {};

// The test framework accepts only letters, digits and underscores in these names, and they must
// differ within a table.
const auto rowName = [](const auto &row) { return std::string(row.param.name); };

TEST_F(TaviskCostCalcAppDataTest, WritesTheSettingsByteForByte)
{
    start();
    // A start alone writes nothing; the file comes into being with the first save.
    EXPECT_EQ(storedFiles(), Files());
    EXPECT_TRUE(data->writeUserData());
    // The whole text counts, including the word null for an update check that has not happened and
    // the space before the closing bracket.
    EXPECT_EQ(storedFiles()[SETTINGS],
              R"(<?xml version="1.0" encoding="utf-8"?>
<userData language="en" currency="euro" location="GB" lastUpdateCheck="null" contentVersion="0" >
</userData>)");

    // Three of the characters would break the attribute and are escaped. The > may stand as it is,
    // and the ü is written as UTF-8.
    data->setSelectedLocation("<\"ü&\">");
    data->writeUserData();
    EXPECT_THAT(storedFiles()[SETTINGS], HasText(R"( location="&lt;&quot;ü&amp;&quot;>" )"));
}

TEST_F(TaviskCostCalcAppDataTest, LogsAFailedWriteKeepsTheOldSettingsAndGoesOn)
{
    const Files before{{SETTINGS, settingsWith(R"(currency="pound" lastUpdateCheck="2011102410")")}};
    store(before);
    start();
    {
        // The disk is full only as long as this object lives, so the block has to end before the
        // next tap.
        const auto full = fillDisk(20);
        tap("curr2");
    }
    EXPECT_THAT(log.lines(), Contains(HasText("The settings were not saved")));
    // The old file must be whole, not cut off where the space ran out.
    EXPECT_EQ(storedFiles(), before);

    // The next save brings in the dollar as well, since the choice stayed in force in memory. The
    // date of the last check is carried through unchanged.
    tap("flag1");
    EXPECT_THAT(storedFiles()[SETTINGS],
                HasText(R"(language="fr" currency="dollar" location="GB" lastUpdateCheck="2011102410")"));
}

TEST_F(TaviskCostCalcAppDataTest, FormatsMoneyForEachCurrency)
{
    start();
    // Euro follows the amount, pound and dollar stand before it with a space. An unknown currency
    // has no sign, but the space remains.
    const std::pair<QString, QString> cases[] = {
        {"euro", "1,50€"}, {"pound", "£ 1,50"}, {"dollar", "$ 1,50"}, {"yen", " 1,50"}, {"", " 1,50"}};
    for (const auto &[currency, money] : cases) {
        data->setSelectedCurrency(currency);
        EXPECT_EQ(data->formatCurrency("1,50"), money);
    }
}

TEST_F(TaviskCostCalcAppDataTest, FallsBackOnBritainAndThenOnTheFirstLocation)
{
    start();
    data->setSelectedLocation("FR");
    // The id of a location is its position in the list. Of two entries for FR the first is taken.
    // Codes are case-sensitive, so "fr" does not count, and the fallback on GB takes the last such
    // entry, here position 3. Without GB it is position 0.
    const std::pair<QString, QString> cases[] = {
        {"GB FR FR", "1"}, {"DE GB fr GB IT", "3"}, {"DE IT", "0"}, {"", "none"}};
    for (const auto &[countries, position] : cases) {
        QString entries;
        // Skipping empty parts turns the empty text into an empty list instead of one location
        // without a code.
        for (int i = 0; const QString &code : countries.split(' ', Qt::SkipEmptyParts))
            entries += QString("<tvkLocation textID='%1' countryCode='%2'/>").arg(i++).arg(code);
        data->setLocations(
            services::locations::Locations::decode("<tvkLocations>" + entries.toUtf8() + "</tvkLocations>"));
        const auto location = data->getSelectedLocation();
        EXPECT_EQ(location ? location->textID().value() : "none", position) << qPrintable(countries);
    }
}

struct StoredSettings {
    const char *name;
    QByteArray attributes;
    // In the form that settings() returns.
    QString inForce;
    // Part of an expected log line; rows that leave it out check nothing in the log.
    QString logged = {};
};
using StoredSettingsTest = StartTable<StoredSettings>;

TEST_P(StoredSettingsTest, AreTakenOverAsFarAsTheyCanBeUsed)
{
    store({{SETTINGS, settingsWith(GetParam().attributes)}});
    // Italian is the language given to the start, so "it" in a result shows that the stored
    // language was not taken.
    start({360, 640}, {{{"language", "it"}}});
    EXPECT_EQ(settings(), GetParam().inForce);
    // An id on the screen would mean that the phrases of the language in force had not been
    // loaded.
    EXPECT_NE(text("launchTxt"), "launch");
    EXPECT_NE(text("locationText"), data->getSelectedLocation()->textID());
    if (!GetParam().logged.isEmpty()) {
        EXPECT_THAT(log.lines(), Contains(HasText(GetParam().logged)));
    }
}

// Values are judged one by one. A missing attribute gets its default and an unknown one is
// ignored. An empty language gives way to Italian, whereas empty currency, location and version
// are taken as they are. A language without phrases is replaced without losing the currency beside
// it.
INSTANTIATE_TEST_SUITE_P(
    , StoredSettingsTest,
    testing::ValuesIn<std::vector<StoredSettings>>(
        {{"All", R"(language="de" currency="dollar" location="US" contentVersion="1.1")", "de|dollar|US|1.1"},
         {"One", R"(currency="pound" colour="red")", "it|pound|GB|0"},
         {"EmptyTexts", R"(language="" currency="" location="" contentVersion="")", "it|||"},
         {"UnknownLanguage", R"(language="xx" currency="pound")", "it|pound|GB|0", "no phrases for 'xx'"},
         {"PathAsLanguage", R"(language="../products/de")", "it|euro|GB|0", "no phrases for '../"}}),
    rowName);

struct PathChoice {
    const char *name;
    QByteArray installedVersion;
    QStringList downloadsInUse;
    // The one download left out of the store; the others must still be used.
    QString missing = {};
};
using PathChoiceTest = StartTable<PathChoice>;

TEST_P(PathChoiceTest, TakesTheCopiesThatTheVersionsChoose)
{
    Files files = DOWNLOADS;
    files.remove(GetParam().missing);
    files[SETTINGS] = settingsWith("contentVersion='" + GetParam().installedVersion + "'");
    store(files);
    start();
    EXPECT_EQ(downloadsInUse(), GetParam().downloadsInUse);
}

// Versions compare as decimal numbers, so 1.2 is newer than 1.150. At an equal version, phrases
// and pictures come from the download but products and locations from the app. A version that is
// no number, such as 1.0.1, lets all downloads be used.
INSTANTIATE_TEST_SUITE_P(, PathChoiceTest,
                         testing::ValuesIn<std::vector<PathChoice>>(
                             {{"Older", "1.149", {}},
                              {"Equal", "1.150", {PHRASES, PICTURE}},
                              {"Newer", "1.2", {PRODUCTS, LOCATIONS, PHRASES, PICTURE}},
                              {"NoNumber", "1.0.1", {PRODUCTS, LOCATIONS, PHRASES, PICTURE}},
                              {"NewerWithoutProducts", "1.2", {LOCATIONS, PHRASES, PICTURE}, PRODUCTS},
                              {"NewerWithoutPicture", "1.2", {PRODUCTS, LOCATIONS, PHRASES}, PICTURE}}),
                         rowName);

struct Damage {
    const char *name;
    // Gets the intact content and returns the damaged one; the functions and the lambdas below
    // that capture nothing both fit this pointer.
    QByteArray (*inflict)(const QByteArray &whole);
};

QByteArray randomBytes(const QByteArray &)
{
    QByteArray bytes(4096, 0);
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    std::ranges::generate(bytes, [random = QRandomGenerator(7)]() mutable { return char(random()); });
    return bytes;
}

// Every value in the file becomes a thousand million letters.
QByteArray entityBomb(const QByteArray &whole)
{
    // e0 is one letter and each level repeats the one before it ten times, so e9 stands for 10 to
    // the power of 9 letters while the file itself stays small.
    QByteArray entities = "<!ENTITY e0 'x'>";
    for (int level = 1; level <= 9; ++level) {
        entities += "<!ENTITY e" + QByteArray::number(level) + " '"
                    + ("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "'>";
    }
    // Only values in double quotes are reached, so the content to be damaged has to use them.
    return "<!DOCTYPE bomb [" + entities + "]>" + QByteArray(whole).replace("=\"", "=\"&e9;");
}

QByteArray deepNesting(const QByteArray &whole)
{
    // Goes in just before the last closing tag, so the file remains well-formed and only its depth
    // is unusual.
    return QByteArray(whole).insert(whole.lastIndexOf("</"), QByteArray("<a>").repeated(200'000)
                                                                 + QByteArray("</a>").repeated(200'000));
}

const Damage DAMAGES[] = {
    {"Empty", [](const QByteArray &) { return QByteArray(); }},
    {"CutShort", [](const QByteArray &whole) { return whole.chopped(5); }},
    {"RandomBytes", randomBytes},
    {"EntityBomb", entityBomb},
    {"DeepNesting", deepNesting},
};
using DamagedFileTest = StartTable<std::tuple<QString, Damage>>;

TEST_P(DamagedFileTest, GivesWayToWhatTheAppShips)
{
    const auto &[file, damage] = GetParam();
    const Files whole{{SETTINGS, settingsWith(R"(currency="euro" location="FR" contentVersion="2")")}};
    store(whole);
    // Puts only the damaged file beside the settings, or in their place. No other download is
    // stored, which is why downloadsInUse() has to be empty below.
    store({{file, damage.inflict(whole.value(file, DOWNLOADS[file]))}});
    start();

    // Damaged settings are given up as a whole, down to the defaults. A damaged download leaves
    // the stored values in force.
    EXPECT_EQ(settings(), file == SETTINGS ? "en|euro|GB|0" : "en|euro|FR|2");
    EXPECT_EQ(downloadsInUse(), QStringList());
    EXPECT_THAT(
        log.lines(),
        Contains(AllOf(HasText("ERROR "), HasText(file == SETTINGS ? "The settings cannot be read" : file))));
    // Goes on to a complete calculation, to show that the app's own files have really taken over
    // and not merely that the start survived.
    tap("launchBt");
    calculate(0, 3, 0, 0);
    EXPECT_NE(text("productName"), "PRD001");
    EXPECT_EQ(text("barsContainer/5/_valueTxt"), "164,89€");
}

INSTANTIATE_TEST_SUITE_P(, DamagedFileTest,
                         testing::Combine(testing::Values(SETTINGS, PRODUCTS, LOCATIONS, PHRASES),
                                          testing::ValuesIn(DAMAGES)),
                         [](const auto &row) {
                             // The base name drops folder and extension, whose slash and dot a
                             // test name may not contain, as in products_CutShort.
                             return QFileInfo(std::get<0>(row.param)).baseName().toStdString() + "_"
                                    + std::get<1>(row.param).name;
                         });

TEST_F(TaviskCostCalcAppDataTest, TakesNoWebPageForADownloadedFile)
{
    // Well-formed, so parsing alone does not give it away; it has to be turned down for not being
    // the expected kind of document.
    const QByteArray webPage = "<html><body>Please log in</body></html>";
    store({{SETTINGS, settingsWith(R"(contentVersion="2")")},
           {PRODUCTS, webPage},
           {LOCATIONS, webPage},
           {"products/de_translations.xml", webPage}});
    start();
    EXPECT_EQ(downloadsInUse(), QStringList());

    // The German download is refused in the same way when it is needed later. The app's own German
    // phrases step in, and the switch still counts and is saved.
    tap("flag3");
    EXPECT_EQ(text("locationText"), "Vereinigtes Königreich");
    EXPECT_THAT(log.lines(), Contains(HasText("products/de_translations.xml")));
    EXPECT_THAT(storedFiles()[SETTINGS], HasText(R"(language="de")"));
}

TEST_F(TaviskCostCalcAppDataTest, NamesTheFileWhenItsOwnCopyFailsToo)
{
    // A language that has interface phrases, and no product phrases but a broken download.
    serveLibrary();
    // Makes xx pass as a language, so that the start gets as far as its product phrases. There the
    // download is broken and the app has no copy of its own.
    server.serve("library/translations/xx_translations.xml", R"(<translations language="xx"/>)");
    store({{SETTINGS, settingsWith(R"(contentVersion="2")")}, {"products/xx_translations.xml", "broken"}});
    start({360, 640}, {{{"rootURLLocal", server.url()}, {"language", "xx"}}});

    EXPECT_TRUE(control("noticeText").isVisible());
    EXPECT_THAT(text("noticeText"), HasText("library/products/xx_translations.xml"));
    // The start has ended with a notice, and must not seem to be still loading.
    EXPECT_FALSE(control("BusyAnimationView").isVisible());
}

} // namespace
} // namespace taviskcostcalc::models
