// Failures as exceptions that carry a text, and the one guard that keeps them out of Qt's event loop.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace platform {

class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()) {}

    QString message() const { return what(); }
};

// Runs work that Qt's event loop asked for. A failure is reported on standard error and ends there.
void guarded(const std::function<void()> &work) noexcept;

} // namespace platform
