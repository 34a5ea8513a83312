/*
 * Carries out loads, each through a Transfer that fills the shared Loader and reports on it.
 * start() creates the Transfer, which begins later and then reads a local file, fetches over the
 * network or fails. Every path leads to end(), which lets go of the Loader and sends the outcome.
 * Addresses held back sit in a shared table, where their transfers wait until the handle releases
 * them. The application object must exist, since it is the parent of the transfers and of the
 * network manager.
 */
#include "platform/Loader.h"

#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <map>

namespace platform {

class Transfer;

namespace {

const QString TOO_LARGE = "The file is too large";

QNetworkAccessManager &network()
{
    // Made on first use and deleted with the application, its parent.
    static auto *const manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

bool isRefusal(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::SslHandshakeFailedError || error == QNetworkReply::InsecureRedirectError;
}

// The addresses held back, each with the loads that wait for it.
std::map<QString, std::vector<QPointer<Transfer>>> &heldBack()
{
    static std::map<QString, std::vector<QPointer<Transfer>>> held;
    return held;
}

} // namespace

// One running load. It belongs to the application and deletes itself when the load has ended.
class Transfer : public QObject {
public:
    // The deferred begin() gives the caller of start() time to add listeners before anything can
    // be sent.
    Transfer(QObject *parent, std::shared_ptr<Loader> loader, UrlRequest request)
        : QObject(parent)
        , m_loader(std::move(loader))
        , m_request(std::move(request))
        , m_pending(callLater([this] { begin(); }))
    {}

    // Runs again when a load that was held back is let go.
    void begin()
    {
        // The presence of the key is what holds a load back, even with no one waiting yet. It is
        // compared with the address as the request spells it, before resolving.
        if (const auto held = heldBack().find(m_request.url); held != heldBack().end()) {
            held->second.emplace_back(this);
            return;
        }
        const QUrl url = resolveAddress(m_request.url);
        if (const auto path = localPath(url))
            readLocal(*path);
        else if (url.scheme() == "http" || url.scheme() == "https")
            fetch(url);
        else
            fail(Loader::SECURITY_ERROR, "Addresses of this kind are not loaded");
    }

private:
    void readLocal(const QString &path)
    {
        // A missing file has size 0 here and passes on to readFile(), which reports it.
        if (QFileInfo(path).size() > Loader::SIZE_LIMIT)
            return fail(Loader::IO_ERROR, TOO_LARGE);
        try {
            m_loader->m_data = readFile(path);
        } catch (const Error &error) {
            return fail(Loader::IO_ERROR, error.message());
        }
        end(Event(Loader::COMPLETE));
    }

    void fetch(QUrl url)
    {
        // Variables are added to a query already in the address: "?a=1" with b=2 becomes
        // "a=1&b=2".
        if (!m_request.variables.values.empty())
            url.setQuery((url.hasQuery() ? url.query() + "&" : QString()) + m_request.variables.toString());
        const QNetworkRequest request(url);
        m_reply = m_request.headOnly ? network().head(request) : network().get(request);
        // Makes the reply die with this object instead of with the network manager.
        m_reply->setParent(this);

        connect(m_reply, &QNetworkReply::redirected, this, &Transfer::noteAnswer);
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &Transfer::noteAnswer);
        // Listeners run inside these two slots, and their exceptions must not travel into Qt.
        connect(m_reply, &QNetworkReply::readyRead, this, [this] { guarded([this] { receive(); }); });
        connect(m_reply, &QNetworkReply::finished, this, [this] { guarded([this] { finish(); }); });
        expectProgress();
    }

    void expectProgress()
    {
        // Assigning replaces the previous timer, so the limit applies to each silence and not to
        // the whole load: a slow download goes on as long as something arrives within every 30
        // seconds.
        m_pending = Clock::current().after(Loader::STALL_LIMIT,
                                           [this] { fail(Loader::IO_ERROR, "The server does not answer"); });
    }

    void noteAnswer()
    {
        // Without a status the attribute converts to 0, and the status noted earlier stays. After
        // a redirect, the later answer overwrites it.
        if (const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt())
            m_loader->m_httpStatus = status;
        expectProgress();
    }

    void receive()
    {
        m_loader->m_data += m_reply->readAll();
        // Checked on the bytes received, as the server may give no length or a wrong one. After
        // fail() m_loader is null, so the method must return at once.
        if (m_loader->m_data.size() > Loader::SIZE_LIMIT)
            return fail(Loader::IO_ERROR, TOO_LARGE);
        expectProgress();

        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        m_loader->dispatchEvent(LoadProgressEvent{Event(Loader::PROGRESS), m_loader->m_data.size(),
                                                  length.isValid() ? length.toLongLong() : -1});
    }

    void finish()
    {
        // Notes the final status before an error is reported, so that listeners can read
        // httpStatus() in the failure case too.
        noteAnswer();
        if (const QNetworkReply::NetworkError error = m_reply->error())
            return fail(isRefusal(error) ? Loader::SECURITY_ERROR : Loader::IO_ERROR, m_reply->errorString());
        m_loader->m_data += m_reply->readAll();
        end(Event(Loader::COMPLETE));
    }

    void fail(EventType<LoadErrorEvent> type, const QString &text)
    {
        end(LoadErrorEvent{Event(type), m_request.url, text});
    }

    void end(const Event &outcome)
    {
        // From here no timer or reply signal may reach this object, or a second outcome could
        // follow.
        m_pending.cancel();
        // Deleting the reply ends its request. abort() would make Qt warn about a failure already on its way.
        if (m_reply)
            m_reply->disconnect(this);
        // Deferred because end() can be running inside a signal of the reply, which is a child of
        // this object.
        deleteLater();
        // m_loader is emptied before listeners run, while the temporary pointer keeps the Loader
        // alive until the delivery is over, even if nobody else holds it.
        std::exchange(m_loader, nullptr)->dispatchEvent(outcome);
    }

    std::shared_ptr<Loader> m_loader;
    UrlRequest m_request;
    Subscription m_pending; // the deferred start, then the stall timer
    QNetworkReply *m_reply = nullptr;
};

void UrlVariables::set(const QString &name, const QString &value)
{
    // Removes every earlier value of that name and appends the new one: a=1, b=2 and then a=3 give
    // "b=2&a=3".
    std::erase_if(values, [&](const auto &variable) { return variable.first == name; });
    values.emplace_back(name, value);
}

QString UrlVariables::toString() const
{
    QByteArrayList pairs;
    // Names and values are encoded before joining, so an "&" inside a value becomes "%26" and does
    // not split the pair.
    for (const auto &[name, value] : values)
        pairs += QUrl::toPercentEncoding(name) + "=" + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

QUrl resolveAddress(const QString &address)
{
    // A relative "img/a.png" becomes "qrc:/img/a.png"; an address with its own scheme keeps it.
    return QUrl("qrc:/").resolved(QUrl(address));
}

std::optional<QString> localPath(const QUrl &url)
{
    // QFile knows resources by a leading colon: "qrc:/img/a.png" gives ":/img/a.png".
    if (url.scheme() == "qrc")
        return ":" + url.path();
    if (url.isLocalFile())
        return url.toLocalFile();
    return std::nullopt;
}

std::shared_ptr<Loader> Loader::start(const UrlRequest &request)
{
    auto loader = std::make_shared<Loader>();
    new Transfer(QCoreApplication::instance(), loader, request);
    return loader;
}

Subscription Loader::holdBack(const QString &address)
{
    heldBack().try_emplace(address);
    return Subscription([address] {
        // The entry leaves the table before the loads start again; otherwise begin() would find it
        // and park them once more.
        auto released = heldBack().extract(address);
        if (released.empty())
            return;
        for (const QPointer<Transfer> &waiting : released.mapped()) {
            // Each load restarts in its own later call, detached so that it outlives this loop.
            // The QPointer is null if the transfer has been deleted by then.
            callLater([waiting] {
                if (waiting)
                    waiting->begin();
            }).detach();
        }
    });
}

} // namespace platform
