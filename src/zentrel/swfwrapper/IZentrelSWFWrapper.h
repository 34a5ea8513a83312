// A host shell inside which the app runs offline. It is recognised as the window's first child.
#pragma once

#include <QString>

namespace zentrel::swfwrapper {

class IZentrelSWFWrapper {
public:
    virtual ~IZentrelSWFWrapper() = default;

    virtual void loadSWF(const QString &url) = 0;
};

} // namespace zentrel::swfwrapper
