// Fetches one file: one of the app's own by a relative address, or any by a file, http or https address.
#pragma once

#include "platform/Events.h"

#include <QByteArray>
#include <QUrl>

#include <chrono>
#include <optional>

namespace platform {

using NamedTexts = std::vector<std::pair<QString, QString>>;

// What a web request sends as its query.
struct UrlVariables {
    NamedTexts values;

    void set(const QString &name, const QString &value);
    // Percent-encoded name=value pairs, joined by "&".
    QString toString() const;
};

struct UrlRequest {
    QString url;
    UrlVariables variables = {};
    bool headOnly = false;
};

// The absolute form of an address. The app's own files get the scheme "qrc".
QUrl resolveAddress(const QString &address);
// The path by which QFile opens the address; none for an address that is not on this device.
std::optional<QString> localPath(const QUrl &url);

struct LoadProgressEvent : Event {
    qint64 bytesLoaded;
    qint64 bytesTotal; // -1 while unknown
};

struct LoadErrorEvent : Event {
    QString url;
    QString text;
};

// A load ends with exactly one of COMPLETE, IO_ERROR and SECURITY_ERROR, never before start() has
// returned. It runs to that end whether or not anyone holds the loader.
class Loader : public EventDispatcher {
public:
    static constexpr EventType<LoadProgressEvent> PROGRESS{u"progress"};
    static constexpr EventType<Event> COMPLETE{u"complete"};
    static constexpr EventType<LoadErrorEvent> IO_ERROR{u"ioError"};
    // An address of another scheme, a certificate that is not trusted, a redirect away from https.
    static constexpr EventType<LoadErrorEvent> SECURITY_ERROR{u"securityError"};

    // Either limit ends the load with IO_ERROR.
    static constexpr std::chrono::seconds STALL_LIMIT{30};
    static constexpr qint64 SIZE_LIMIT = qint64(256) << 20;

    static std::shared_ptr<Loader> start(const UrlRequest &request);
    // Loads of this address wait to begin until the handle dies, as on a device that is slow to read
    // them. Tests use it to see what callers do in the meantime.
    static Subscription holdBack(const QString &address);

    const QByteArray &data() const { return m_data; }
    // The status of the server's last answer; 0 when there was none.
    int httpStatus() const { return m_httpStatus; }

private:
    friend class Transfer;

    QByteArray m_data;
    int m_httpStatus = 0;
};

} // namespace platform
