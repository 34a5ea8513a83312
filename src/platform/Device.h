// What the device and the host tell the app about themselves.
#pragma once

#include "platform/Events.h"

#include <QMap>

namespace platform {

// The record that the host hands to the app when it starts.
struct HostRecord {
    QMap<QString, QString> parameters;
    // The base address for deep links into a host page; empty where there is no such page.
    QString deepLinkBase = {};
};

class Device : public EventDispatcher {
public:
    // Sent each time the app comes to the foreground.
    static constexpr EventType<Event> ACTIVATE{u"activate"};

    static Device &instance();

    // The operating system in capitals, a blank and its version: "ANDROID 14".
    static QString versionString();
    static QString defaultLocale();

private:
    Device();
};

} // namespace platform
