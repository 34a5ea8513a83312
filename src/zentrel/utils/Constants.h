// The URL schemes and the language codes that the framework knows by name.
#pragma once

#include <QString>

namespace zentrel::utils {

// Each scheme carries its "://", so a constant can be put straight in front of a host or compared
// with the start of an address.
struct ProtocolConstants {
    static inline const QString HTTP = "http://";
    static inline const QString HTTPS = "https://";
    static inline const QString FTP = "ftp://";
};

// The codes have two forms: a bare language, or a language and an upper-case region joined by an
// underscore. They are plain texts, so "fr" and "fr_FR" are different keys.
struct LanguageConstants {
    static inline const QString EN = "en";
    static inline const QString FR = "fr";
    static inline const QString IT = "it";
    static inline const QString DE = "de";
    static inline const QString ES = "es";
    static inline const QString BR = "br";
    static inline const QString PT = "pt";
    static inline const QString RS = "rs";
    static inline const QString EN_GB = "en_GB";
    static inline const QString FR_FR = "fr_FR";
    static inline const QString NL_NL = "nl_NL";
    static inline const QString IT_IT = "it_IT";
    static inline const QString SV_SE = "sv_SE";
};

} // namespace zentrel::utils
