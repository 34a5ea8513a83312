// What the framework and every app on it have in common.
#pragma once

#include <QString>

namespace zentrel::app {

struct AppConstants {
    static inline const QString FRAMEWORK_TITLE = "Zentrel RIA Framework";
};

// Whatever an app wants its app data to keep for it from the start.
class IAppFactory {
public:
    virtual ~IAppFactory() = default;
};

} // namespace zentrel::app
