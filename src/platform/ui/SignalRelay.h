// Turns a signal that only QML knows by name into a call of a C++ function.
#pragma once

#include "platform/Error.h"

#include <QObject>

namespace platform::ui {

class SignalRelay : public QObject {
    Q_OBJECT

public:
    explicit SignalRelay(std::function<void()> handler) : m_handler(std::move(handler)) {}

    Q_SLOT void relay() { guarded(m_handler); }

private:
    std::function<void()> m_handler;
};

} // namespace platform::ui
