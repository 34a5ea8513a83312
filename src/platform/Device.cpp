/*
 * Turns Qt's change to the active application state into an ACTIVATE event and reads system and
 * locale from Qt. The first instance() call connects to qGuiApp, so the application object must
 * exist by then.
 */
#include "platform/Device.h"

#include "platform/Error.h"

#include <QGuiApplication>
#include <QLocale>

namespace platform {

Device::Device()
{
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            guarded([this] { dispatchEvent(ACTIVATE); });
    });
}

Device &Device::instance()
{
    static Device device;
    return device;
}

QString Device::versionString()
{
    return QSysInfo::productType().toUpper() + " " + QSysInfo::productVersion();
}

QString Device::defaultLocale()
{
    return QLocale().name();
}

} // namespace platform
