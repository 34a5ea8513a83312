// Notes what every logger says while it exists, each message behind its level: "WARN [Class] text".
#pragma once

#include "zentrel/logging/LogManager.h"
#include "zentrel/logging/LoggerTargetBase.h"

namespace support {

class LogRecorder {
public:
    LogRecorder()
    {
        m_target->setLoggerFilters({"*"});
        m_registration = zentrel::logging::LogManager::addTarget(m_target.get());
    }

    const QStringList &lines() const { return m_target->lines; }
    // The lines since the last call.
    QStringList take() { return std::exchange(m_target->lines, {}); }

private:
    struct Target : zentrel::logging::LoggerTargetBase {
        using LoggerTargetBase::LoggerTargetBase;

        void logEventHandler(const zentrel::logging::LogEvent &event) override
        {
            lines += event.level.name() + " " + event.message;
        }

        QStringList lines;
    };

    std::unique_ptr<Target> m_target = platform::create<Target>();
    platform::Subscription m_registration;
};

} // namespace support
