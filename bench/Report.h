// How a measured process tells the benchmark its figures: one "name value" line each.
#pragma once

#include <QFile>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <functional>

namespace bench {

// On a clock that all processes share.
inline double nowInMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

inline double residentMiB()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArrayList words = status.readAll().simplified().split(' ');
    return words.value(words.indexOf("VmRSS:") + 1).toDouble() / 1024;
}

inline void report(const QString &name, double value)
{
    std::printf("%s %.3f\n", qPrintable(name), value);
}

// Runs the event loop and reports the moment of the first frame that is drawn once the window is ready,
// then the memory when all has come to rest, then the frames of an idle second.
inline int reportStart(QQuickWindow &window, const std::function<bool()> &isReady)
{
    using namespace std::chrono_literals;
    bool drawn = false;
    int frames = 0;
    QObject scope;

    QObject::connect(&window, &QQuickWindow::frameSwapped, &scope, [&] {
        ++frames;
        if (drawn || !isReady())
            return;
        drawn = true;
        report("drawnAt", nowInMs());
        QTimer::singleShot(500ms, &scope, [&] {
            report("memory", residentMiB());
            frames = 0;
        });
        QTimer::singleShot(1500ms, &scope, [&] {
            report("idleFrames", frames);
            QGuiApplication::quit();
        });
    });
    return QGuiApplication::exec();
}

} // namespace bench
