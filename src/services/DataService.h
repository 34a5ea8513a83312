// Reads one XML file into a new tree of records. It neither caches, logs nor tries again.
#pragma once

#include "platform/Call.h"
#include "valueObjects/Record.h"

namespace services {

// Fails on a file that is not well-formed, or whose root element is not the entity's.
valueObjects::RecordPtr decodeRoot(const valueObjects::Entity &entity, const QByteArray &data);

template <class Root>
class DataService : public platform::Object {
public:
    using Result = std::shared_ptr<Root>;

    static Result decode(const QByteArray &data)
    {
        return std::static_pointer_cast<Root>(decodeRoot(Root::ENTITY, data));
    }

    void setFileURL(const QString &url) { m_url = url; }
    // The call needs nothing more of the service, which may be dropped or pointed elsewhere meanwhile.
    std::shared_ptr<platform::Call<Result>> getData() const
    {
        return platform::loadAndDecode<Result>(m_url, decode);
    }

protected:
    DataService(platform::Creation, QString url) : m_url(std::move(url)) {}

    void construct() override { preInitializeService(); }
    // Where a subclass adjusts the service before its first use.
    virtual void preInitializeService() {}

private:
    QString m_url;
};

} // namespace services
