// Holds the data of one loaded file. Subclasses give typed access to it.
#pragma once

#include "platform/Events.h"

#include <QByteArray>

#include <optional>

namespace zentrel::utils {

class AbstractFileAdapter : public platform::EventDispatcher {
public:
    explicit AbstractFileAdapter(std::optional<QByteArray> data = {}) : m_file(std::move(data)) {}

    // May refuse the data with an Error, and then keeps what it had.
    virtual void setFile(const QByteArray &data) { m_file = data; }
    const std::optional<QByteArray> &file() const { return m_file; }

private:
    std::optional<QByteArray> m_file;
};

} // namespace zentrel::utils
