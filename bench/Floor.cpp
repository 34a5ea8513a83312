// The least that a Qt Quick program can be: a window that shows one word.
#include "Report.h"

#include <QQmlApplicationEngine>

int main(int argc, char **argv)
{
    const QGuiApplication qt(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(
        "import QtQuick\nWindow { width: 360; height: 640; visible: true; Text { text: 'Floor' } }");
    return bench::reportStart(dynamic_cast<QQuickWindow &>(*engine.rootObjects().constFirst()),
                              [] { return true; });
}
