// A small set of product data with one printer, to be published or laid out as installed.
#pragma once

#include "support/PageDriver.h"

namespace support {

struct Edition {
    QByteArray version;
    // Of the pictures, which take the place of two that ship with the app.
    QColor colour;

    QString printerName(const QString &language = "en") const { return "Printer " + version + language; }
    Files files() const;
    QByteArray versionFile() const { return "<update version='" + version + "'/>"; }
    void publishOn(DataServer &server, const QString &directory = {}) const;
};

inline const Edition OLD_EDITION{"1.2", Qt::red};
inline const Edition NEW_EDITION{"1.30", Qt::blue};

} // namespace support
