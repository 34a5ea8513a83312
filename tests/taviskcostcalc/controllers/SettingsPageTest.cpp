/*
 * Drives the settings page by taps and compares what it shows with the values in data and with the
 * stored UserData.xml. A switch of language has to load phrases first, so two tests delay those
 * loads, one with a stalled server and one with platform::Loader::holdBack(), and check that
 * labels and file change only once the language tapped last is in. Tests that need settings of
 * their own call store() before start(), because the start reads them.
 */
#include "support/PageDriver.h"

namespace taviskcostcalc::controllers {
namespace {

using namespace support;

class SettingsPageTest : public testing::Test, protected PageDriver {
protected:
    // The names of the flags and currency buttons that show as chosen.
    QString marked() const
    {
        // Flags come first, then currencies, as in "flag3 curr2". A mark that was not taken away
        // from an earlier choice would appear as an extra name, so comparing the whole text also
        // proves that the old mark is gone.
        QStringList names;
        for (const QString flag : {"flag0", "flag1", "flag2", "flag3", "flag4"}) {
            if (control(flag + "/dropShadow").opacity() > 0)
                names += flag;
        }
        for (const QString button : {"curr0", "curr1", "curr2"}) {
            if (control(button + "/glow").isVisible())
                names += button;
        }
        return names.join(' ');
    }

    void expectLanguage(const QString &language) const
    {
        EXPECT_EQ(data->language(), language);
        EXPECT_EQ(text("pageTitle"), phrase("costCalculator"));
        EXPECT_EQ(text("updateButtonText"), phrase("updateManagerButtonNormal"));
        EXPECT_EQ(text("locationText"), phrase("LOC0" + data->selectedLocation()));
        // The comparison above would also hold if the label and phrase() both gave back the bare
        // id, so this asks for a real name.
        EXPECT_THAT(text("locationText"), testing::Not(HasText("LOC0")));
        EXPECT_THAT(storedFiles()["UserData.xml"], HasText("language=\"" + language + "\""));
    }

    QStringList locationNames() const { return control("list").property("model").toStringList(); }
    // A position in locationNames(), which shows the same list.
    int selectedEntry() const { return control("list").property("currentIndex").toInt(); }
};

TEST_F(SettingsPageTest, ShowsTheSameChoicesAfterARestart)
{
    // The app can start only once in a process, so the choices are made in a run of their own. The
    // start below has to find them in what that run stored.
    inAnEarlierRun([this] {
        start();
        tap({"flag3", "curr2"});
        chooseLocation("US");
    });
    start();
    EXPECT_EQ(marked(), "flag3 curr2");
    EXPECT_EQ(data->selectedLocation(), "US");
    expectLanguage("de");

    tap("launchBt");
    EXPECT_THAT(texts("productsContainer", "productName"),
                testing::AllOf(testing::Contains(phrase("PRD013")), // sold in America, for dollars
                               testing::Not(testing::Contains(phrase("PRD010")))));
}

TEST_F(SettingsPageTest, MarksAndSavesEachChoice)
{
    // No button stands for yen. The first one shows as chosen, yet the stored value stays in force
    // until a button is tapped.
    store({{"UserData.xml", settingsWith(R"(currency="yen")")}});
    start();
    EXPECT_EQ(marked(), "flag0 curr0");
    EXPECT_EQ(data->selectedCurrency(), "yen");

    for (int i = 0; const QString currency : {"euro", "pound", "dollar"}) {
        const QString button = "curr" + QString::number(i++);
        tap(button);
        EXPECT_EQ(marked(), "flag0 " + button);
        EXPECT_THAT(storedFiles()["UserData.xml"], HasText("currency=\"" + currency + "\""));
    }
    // The loop above ended with the dollar, so curr2 has to stay marked through all the language
    // changes.
    for (int i = 0; const QString language : {"en", "fr", "it", "de", "es"}) {
        const QString flag = "flag" + QString::number(i++);
        tap(flag);
        EXPECT_EQ(marked(), flag + " curr2");
        expectLanguage(language);
    }
}

TEST_F(SettingsPageTest, LetsTheLastFlagWinThatIsTappedDuringALoad)
{
    serveLibrary();
    // French never finishes arriving, so the taps on Italian and German fall into a load that is
    // still running.
    server.serve("library/translations/fr_translations.xml", "", DataServer::Delivery::Stalled);
    start({360, 640}, {{{"rootURLLocal", server.url()}}});
    const QString titleBefore = text("pageTitle");

    tap({"flag1", "flag2", "flag3"});
    // The mark follows the tap at once, while the labels and the settings file wait for the end of
    // the load.
    EXPECT_EQ(marked(), "flag3 curr0");
    EXPECT_EQ(text("pageTitle"), titleBefore);
    EXPECT_EQ(storedFiles(), Files());

    // Lets the French load give up, after which German is loaded. Italian was overtaken by a later
    // tap before its turn came, so its file is not even requested.
    clock.advance(platform::Loader::STALL_LIMIT);
    ASSERT_TRUE(waitUntil([] { return !storedFiles().isEmpty(); }));
    expectLanguage("de");
    EXPECT_THAT(server.requests(), testing::Not(testing::Contains(HasText("it_translations"))));
}

TEST_F(SettingsPageTest, EndsASwitchOnlyWithThePhrasesOfItsOwnLanguage)
{
    start();
    const auto holdBack = [](const QString &language) {
        return platform::Loader::holdBack(AppData::PROD_TRANS1 + language + AppData::PROD_TRANS2);
    };
    // Each file is held until its subscription is cancelled, which lets the test choose the order
    // of arrival: French, German, Italian.
    platform::Subscription french = holdBack("fr");
    platform::Subscription italian = holdBack("it");
    platform::Subscription german = holdBack("de");
    const QStringList before{text("pageTitle"), text("locationText")};
    tap({"flag1", "flag2", "flag3"});

    french.cancel(); // in while German is still on its way
    rest();
    EXPECT_EQ(marked(), "flag3 curr0");
    EXPECT_EQ((QStringList{text("pageTitle"), text("locationText")}), before);
    EXPECT_EQ(storedFiles(), Files());

    german.cancel();
    rest();
    expectLanguage("de");

    italian.cancel(); // in after German
    rest();
    EXPECT_EQ(marked(), "flag3 curr0");
    // Compares with a fixed German name, because expectLanguage() takes its phrases from the app
    // and would not notice if label and phrases had both turned Italian.
    EXPECT_EQ(text("locationText"), QString("Vereinigtes Königreich"));
    expectLanguage("de");
}

TEST_F(SettingsPageTest, ListsTheLocationsInTheOrderOfTheLanguageAndOpensAtTheChosenOne)
{
    start();
    tap({"flag3", "locationSelect"});
    const QStringList names = locationNames();
    // The order follows the rules of the language: Ä sorts like A, so Ägypten precedes
    // Argentinien, and Ö like O, so Österreich follows Norwegen. By character codes both would
    // come after Z.
    EXPECT_EQ(names.first(2), (QStringList{"Ägypten", "Argentinien"}));
    EXPECT_EQ(names.value(names.indexOf("Norwegen") + 1), "Österreich");
    EXPECT_EQ(names.value(selectedEntry()), phrase("LOC0GB"));
    EXPECT_THAT(stage->textsIn(control("list")), testing::Contains(phrase("LOC0GB")));
}

TEST_F(SettingsPageTest, KeepsTheChosenLocationInViewWhenTheDeviceIsTurned)
{
    start();
    tap("locationSelect");
    // The sizes alternate between wide and tall, so each step after the first is a turn, first at
    // phone size and then at tablet size.
    for (const QSize size : {QSize(640, 360), QSize(360, 640), QSize(1024, 768), QSize(768, 1024)}) {
        resize(size);
        rest();
        EXPECT_THAT(stage->textsIn(control("list")), testing::Contains(phrase("LOC0GB")))
            << size.width() << "x" << size.height();
    }
}

TEST_F(SettingsPageTest, ProposesTheFirstLocationInPlaceOfAnUnknownOne)
{
    store({{"UserData.xml", settingsWith(R"(location="ZZ")")}});
    start();
    EXPECT_EQ(text("locationText"), phrase("LOC0GB"));
    // Confirms without touching the list. For the unknown code the label falls back on Britain,
    // but the list stands at its first entry, so AR is what gets stored.
    tap({"locationSelect", "doneButton"});
    EXPECT_EQ(text("locationText"), phrase("LOC0AR"));
    EXPECT_THAT(storedFiles()["UserData.xml"], HasText(R"(location="AR")"));
}

TEST_F(SettingsPageTest, ScrollsBackToTheTopWhenAPhoneIsTurnedSideways)
{
    start({360, 400});
    stage->drag(Stage::centreOf(control("scrllr")), {0, -100});
    // Without a real scroll beforehand, the position 0 expected after the turn would say nothing.
    ASSERT_GT(control("scrllr").property("contentY").toReal(), 0);
    resize({560, 260});
    rest();
    EXPECT_EQ(control("scrllr").property("contentY").toReal(), 0);
    EXPECT_FALSE(control("scrllr").property("interactive").toBool());
}

TEST_F(SettingsPageTest, WorksWithoutAnyLocation)
{
    // Version 2 is newer than the content the app ships, so the stored list of locations is used,
    // and it is empty. The pop-up must then close without a choice and without writing the
    // settings.
    const Files files{{"UserData.xml", settingsWith(R"(contentVersion="2")")},
                      {"products/locations.xml", "<tvkLocations/>"}};
    store(files);
    start();
    tap({"locationSelect", "doneButton", "launchBt"});
    EXPECT_EQ(page(), "ProductSelectPageView");
    EXPECT_EQ(storedFiles(), files);
}

} // namespace
} // namespace taviskcostcalc::controllers
