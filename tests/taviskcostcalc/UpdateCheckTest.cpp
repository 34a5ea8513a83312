// The update check, seen from the frame, the update page, the server and the settings file. The clock
// starts at 09:40 on 5 March 2024.
#include "support/Edition.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using namespace support;
using Delivery = DataServer::Delivery;

// Prefix for the addresses used in test mode. The ordinary update.xml keeps its own count, so a
// request sent to the wrong one of the two shows up.
const QString TEST_DIRECTORY = "apptest/TaviskCostCalcData/";

class UpdateCheckTest : public testing::Test, protected PageDriver {
protected:
    UpdateCheckTest() { NEW_EDITION.publishOn(server); }

    void startAndCheck(const platform::HostRecord &host = {})
    {
        launch({360, 640}, host);
        waitForLoads();
        rest();
    }

    // The clock moves before the activation, because the check that the activation sets off
    // compares the current hour with the stored stamp.
    void comeBackAfter(std::chrono::milliseconds absence)
    {
        clock.advance(absence);
        comeToForeground();
        waitForLoads();
    }

    // Only the answer to the probe changes. update.xml stays on the server, so a missing request
    // for it shows that the app itself held back.
    void setOnline(bool online) { server.serve("probe", "", online ? Delivery::Whole : Delivery::Dropped); }
    qsizetype checks() const { return server.requests().count("update.xml"); }
    // Gives an empty array as long as no settings file is stored, which the test of failed checks
    // relies on.
    static QByteArray settings() { return storedFiles().value("UserData.xml"); }

    // Expects one of the two known labels first, so that an empty or wrong text is not taken for
    // "no update".
    bool offersUpdate() const
    {
        const QString label = text("updateButtonText");
        EXPECT_THAT(label, testing::AnyOf("Update Available", "Update Manager"));
        return label == "Update Available";
    }
};

TEST_F(UpdateCheckTest, OffersOnlyAVersionAboveBothTheShippedAndTheInstalledOne)
{
    // Versions compare as decimal numbers: 1.2 beats the shipped 1.15, and 1.16 does not beat an
    // installed 1.2. An installed version that is no number counts as none, and an offered one
    // that is no number, or is absent, offers nothing. The name of the root element plays no part.
    const struct {
        QString installed;
        QByteArray attribute;
        bool offered;
    } cases[] = {{"0", "version='1.16'", true},    {"0", "version='1.15'", false},
                 {"0", "version='1.2'", true},     {"0", "", false},
                 {"1.2", "version='1.21'", true},  {"1.2", "version='1.16'", false},
                 {"junk", "version='1.16'", true}, {"0", "version='soon'", false}};
    startAndCheck();
    for (const auto &[installed, attribute, offered] : cases) {
        SCOPED_TRACE(qPrintable(installed + " against " + attribute));
        data->setCurrentContentVersion(installed);
        server.serve("update.xml", "<anyName " + attribute + "/>");
        const QByteArray before = settings();
        // A whole hour puts every case past the hourly limit. It also changes the hour in the
        // stamp, so the settings must differ even when nothing is offered.
        comeBackAfter(1h);
        EXPECT_EQ(offersUpdate(), offered);
        EXPECT_NE(settings(), before) << "The check has left no stamp";
    }
}

TEST_F(UpdateCheckTest, AsksOncePerClockHourAndStampsWithMonthsFromZero)
{
    startAndCheck({{{"operationMode", "test"}}}); // not a variable of the shipped configuration
    EXPECT_FALSE(control("testWarning").isVisible());
    EXPECT_TRUE(offersUpdate());
    // Year, month from zero, day and hour: 5 March, 09:40 gives 2024 02 05 09.
    EXPECT_THAT(settings(), HasText("lastUpdateCheck=\"2024020509\""));

    // Capitals do not switch on test mode: the ordinary address goes on being counted. At 09:59
    // the hour is still that of the stamp; at 10:00 a check is due, though only 20 minutes have
    // passed. A day later the hour is 10 again, and the day in the stamp makes the difference.
    data->setOperationMode("TEST");
    comeBackAfter(19min);
    EXPECT_EQ(checks(), 1);
    comeBackAfter(1min);
    EXPECT_EQ(checks(), 2);
    comeBackAfter(24h);
    EXPECT_EQ(checks(), 3);

    comeBackAfter(std::chrono::milliseconds(clock.now().msecsTo({{2024, 12, 31}, {23, 5}})));
    EXPECT_THAT(settings(), HasText("lastUpdateCheck=\"2024113123\""));
}

TEST_F(UpdateCheckTest, TheHourlyLimitOutlastsARestart)
{
    inAnEarlierRun([this] { startAndCheck(); });
    startAndCheck();
    EXPECT_EQ(checks(), 0);
}

TEST_F(UpdateCheckTest, TestModeWarnsAndAsksTheTestServerEveryTimeButOneAtATime)
{
    const auto testChecks = [this] { return server.requests().count(TEST_DIRECTORY + "update.xml"); };
    NEW_EDITION.publishOn(server, TEST_DIRECTORY);
    launch();
    // Set before the first loads are awaited. Otherwise the first check would go to the ordinary
    // address and the last expectation, no request there, would fail.
    data->setOperationMode("test");
    waitForLoads();
    EXPECT_TRUE(control("testWarning").isVisible());
    EXPECT_TRUE(offersUpdate());

    const qsizetype before = testChecks();
    comeBackAfter(1s);
    EXPECT_EQ(testChecks(), before + 1);
    // Three activations with no answer awaited between them lead to a single request, as a check
    // that is under way keeps others from starting.
    for (int i = 0; i < 3; ++i)
        platform::Device::instance().dispatchEvent(platform::Device::ACTIVATE);
    waitForLoads();
    EXPECT_EQ(testChecks(), before + 2);

    // The first tap opens the update page from the frame; the second hits the page's own button of
    // that name and starts the download.
    tap("updateButton");
    tap("updateButton");
    waitForLoads();
    EXPECT_TRUE(server.requests().contains(TEST_DIRECTORY + "updatedata.zip"));
    EXPECT_EQ(checks(), 0);
}

TEST_F(UpdateCheckTest, AFailedCheckIsLoggedLeavesNoStampAndFreesTheNextOne)
{
    server.withdraw("update.xml");
    startAndCheck();
    // Just one second passes between the rounds, all within one clock hour. A stamp left by a
    // failed check would therefore suppress the next request.
    for (const Delivery delivery : {Delivery::Whole, Delivery::CutShort, Delivery::Dropped}) {
        server.serve("update.xml", "Please sign in first", delivery);
        const qsizetype before = checks();
        comeBackAfter(1s);
        EXPECT_GT(checks(), before);
    }
    EXPECT_EQ(settings(), "");
    EXPECT_FALSE(offersUpdate());

    NEW_EDITION.publishOn(server);
    comeBackAfter(1s);
    EXPECT_TRUE(offersUpdate());

    // A failure after a success does not take back the update already found.
    server.withdraw("update.xml");
    comeBackAfter(1h);
    EXPECT_TRUE(offersUpdate());
    QTest::keyClick(&stage->window, '1', Qt::ShiftModifier);
    rest();
    EXPECT_THAT(stage->textsIn(control("CustomLoggerTargetView")).join(' '), HasText("update check failed"));
}

TEST_F(UpdateCheckTest, ThePageFollowsTheNetworkAndTheCheckWaitsForIt)
{
    startAndCheck();
    tap("updateButton");
    EXPECT_EQ(text("message"), phrase("updateAvailable"));

    // Lost while the app was away, past the hour: the activation itself must find out.
    const QByteArray before = settings();
    setOnline(false);
    comeBackAfter(1h);
    EXPECT_FALSE(offersUpdate());
    EXPECT_EQ(checks(), 1);
    EXPECT_EQ(settings(), before);
    EXPECT_EQ(text("message"), phrase("updateNoInternet"));
    tap("updateButton");
    EXPECT_EQ(popUp(), "");

    setOnline(true);
    // No activation here: the monitor's next probe finds the network again, and that alone sets
    // off the overdue check.
    clock.advance(platform::ReachabilityMonitor::OFFLINE_INTERVAL);
    waitForLoads();
    EXPECT_EQ(checks(), 2);
    EXPECT_TRUE(offersUpdate());
    EXPECT_NE(text("message"), phrase("updateNoInternet"));
    tap("updateButton");
    EXPECT_EQ(popUp(), "MessagePopup");
}

TEST_F(UpdateCheckTest, NoCheckStartsBeforeTheStoredSettingsAreInPlace)
{
    store(
        {{"UserData.xml", settingsWith("language='de' currency='pound' location='FR' contentVersion='2'")}});
    serveLibrary();
    // The probe is answered at once; the app's own files take one round trip after another.
    launch({360, 640}, {{{"rootURLLocal", server.url()}}});
    ASSERT_TRUE(waitUntil([this] { return data->urlMonitor()->available(); }));
    // The test means something only if the network is known to be there while the stored language
    // is not yet read.
    ASSERT_NE(data->language(), "de");
    comeToForeground();
    waitForLoads();

    const QStringList &requests = server.requests();
    EXPECT_GT(requests.indexOf("update.xml"), requests.indexOf(QRegularExpression(".*de_translations.*")));
    // A stamp saved too early would go into the file along with values other than the stored ones,
    // so all of them are compared.
    EXPECT_THAT(settings(), HasText(R"(language="de" currency="pound" location="FR" )"
                                    R"(lastUpdateCheck="2024020509" contentVersion="2")"));
}

} // namespace
