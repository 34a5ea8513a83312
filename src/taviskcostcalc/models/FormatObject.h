// One paper format.
#pragma once

#include <QString>

namespace taviskcostcalc::models {

struct FormatObject {
    QString name;
    // Millimetres, as in "148.5,105". Empty when the configuration does not give the format.
    QString widthHeight;
    // The phrase id of its display name.
    QString langCode;

    const QString &getWidthHeight() const { return widthHeight; }
};

} // namespace taviskcostcalc::models
