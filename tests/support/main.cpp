// Every test runs offscreen with a storage directory of its own, and fails on any warning: from Qt,
// from a layout, or from the guard of the event loop.
#include <QGuiApplication>
#include <QNetworkProxy>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);

    const QTemporaryDir home;
    qputenv("XDG_DATA_HOME", qPrintable(home.filePath("data")));
    qputenv("XDG_RUNTIME_DIR", qPrintable(home.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &message) {
        ADD_FAILURE() << "Qt reports: " << qPrintable(message);
    });

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("tavisk-cost-calc");
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    return RUN_ALL_TESTS();
}
