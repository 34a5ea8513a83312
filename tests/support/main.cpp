// Every test runs offscreen with a storage directory of its own, and fails on any warning: from Qt,
// from a layout, or from the guard of the event loop.
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>

#include <gmock/gmock.h>

// For the leak check: Qt's software renderer does not free the textures of a window that closes.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:QSGTexture::QSGTexture";
}

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);

    // A test may start itself again as an earlier run of the app, which then shares its storage.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::optional<QTemporaryDir> home;
    if (!qEnvironmentVariableIsSet("TAVISK_TEST_HOME"))
        qputenv("TAVISK_TEST_HOME", qPrintable(home.emplace().path()));
    qputenv("XDG_DATA_HOME", qgetenv("TAVISK_TEST_HOME") + "/data");
    qputenv("XDG_RUNTIME_DIR", qgetenv("TAVISK_TEST_HOME"));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        ADD_FAILURE() << "Qt reports: " << qPrintable(message);
    });

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("tavisk-cost-calc");
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    const int result = RUN_ALL_TESTS();

    // Qt's network thread tidies up after a request a moment after the app has let go of it. Were the
    // process to end before that, the leak check would find the thread's half of the request, so a test
    // that went on the network gives the thread that moment.
    if (application.findChild<QNetworkAccessManager *>())
        QTest::qWait(500);
    return result;
}
