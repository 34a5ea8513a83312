// The names and numbers that the app data, its processors and the controllers share.
#pragma once

#include <QRegularExpression>
#include <QString>

namespace zentrel::app::model {

// Groups the flag bits, configuration ids, path keys, property names and defaults as static
// members, so there is nothing to instantiate. The texts are inline so that this header can define
// them for many source files and still yield one object per name.
struct AppDataConstants {
    static constexpr quint32 FLAG_NONE = 0;
    // From here on the flags are single bits, each double the one before, so that several fit into
    // one quint32 mask: FLAG_LOCKED with FLAG_INTERACTIVE is 2 + 128 = 130. A new value that is
    // not an unused power of two would overlap another flag.
    static constexpr quint32 FLAG_ERROR = 1;
    static constexpr quint32 FLAG_LOCKED = 2;
    static constexpr quint32 FLAG_MOUSE_BLOCKER_ACTIVE = 4;
    static constexpr quint32 FLAG_CONFIG_LOADED = 8;
    static constexpr quint32 FLAG_CSS_LOADED = 16;
    static constexpr quint32 FLAG_MASTER_TRANSLATIONS_LOADED = 32;
    static constexpr quint32 FLAG_ALL_FILES_LOADED = 64;
    static constexpr quint32 FLAG_INTERACTIVE = 128;
    static constexpr quint32 FLAG_LOADING_LANGUAGE_FILES = 256;
    static constexpr quint32 FLAG_RESERVED_1 = 512;
    static constexpr quint32 FLAG_RESERVED_2 = 1024;
    static constexpr quint32 FLAG_RESERVED_3 = 2048;
    static constexpr quint32 FLAG_RESERVED_4 = 4096;
    static constexpr quint32 FLAG_RESERVED_5 = 8192;
    static constexpr quint32 FLAG_RESERVED_6 = 16384;
    static constexpr quint32 FLAG_RESERVED_7 = 32768;

    // Ids of the configuration's environment entries
    static inline const QString ENVIRONMENT_DIR_LIBRARY = "library";
    static inline const QString ENVIRONMENT_FILE_NAME_CSS_STYLES = "cssStyles";
    // AppInternalData::setPaths uses this text twice, as the id of the environment entry and as
    // the name of the directory below the library. Changing it moves both.
    static inline const QString ENVIRONMENT_FILE_NAME_TRANSLATIONS = "translations";
    static inline const QString ENVIRONMENT_DIR_PLIX_ASSETS = "plixAssets";
    static inline const QString ENVIRONMENT_FILE_NAME_PLIX = "plix";

    static inline const QString PATH_KEY_DIR_LIBRARY = "pathKeyDirLibrary";
    // AppInternalData::setConfigPath links this key and loadConfig looks it up. The other path
    // keys are linked in setPaths, once the environment is known.
    static inline const QString PATH_KEY_XML_CONFIG = "pathKeyXMLConfig";
    static inline const QString PATH_KEY_CSS_STYLES = "pathKeyCSSStyles";
    static inline const QString PATH_KEY_XML_TRANSLATIONS = "pathKeyXMLTranslations";

    // Keys of the model store and names of host start-up parameters
    static inline const QString PROP_FLAGS = "flags";
    static inline const QString PROP_PATHS = "paths";
    static inline const QString PROP_ENVIRONMENT = "environment";
    static inline const QString PROP_TRANSLATIONS = "translations";
    static inline const QString PROP_FILE_MANAGER = "fileManager";
    static inline const QString PROP_FLAG_MANAGER = "flagManager";
    static inline const QString PROP_INIT_DONE = "initDone";
    // readEmbeddedHostVariables looks the language up under this name in the host's parameters, so
    // a new text here changes what a host has to pass.
    static inline const QString PROP_LANGUAGE = "language";
    static inline const QString PROP_PROTOCOL = "protocol";
    static inline const QString PROP_ENVIRONMENT_CONTEXT = "environmentContext";
    static inline const QString PROP_ROOT_URL_LOCAL = "rootURLLocal";
    static inline const QString PROP_ROOT_URL_DEV = "rootURLDev";
    static inline const QString PROP_ROOT_URL_LIVE = "rootURLLive";
    static inline const QString PROP_DIR_LIBRARY = "dirLibrary";
    static inline const QString PROP_APP_URL = "appURL";
    static inline const QString PROP_LOCK_COUNT = "lockCount";
    static inline const QString PROP_DEFAULT_ROOT_URL = "defaultRootURL";
    static inline const QString PROP_DEFAULT_DIR_LIBRARY = "defaultDirLibrary";
    static inline const QString PROP_DEFAULT_FILE_CONFIG_XML = "defaultFileConfigXML";
    static inline const QString PROP_ROOT_LOADER_INFO = "rootLoaderInfo";
    static inline const QString PROP_PROJECT_FILE_GROUP_LOADED = "projectFileGroupLoaded";
    static inline const QString PROP_FAILED_START_UP_FILE = "failedStartUpFile";

    static inline const QString DEFAULT_APP_NAME = "Unknown Application";
    // Used when the host names no context, and also when it names one that the environment does
    // not recognise.
    static inline const QString DEFAULT_ENVIRONMENT_CONTEXT = "local";
    static inline const QString DEFAULT_ROOT_URL;
    // The slash at the end matters: paths are made by plain joining, so "library/" and
    // "config.xml" become "library/config.xml".
    static inline const QString DEFAULT_DIR_LIBRARY = "library/";
    static inline const QString DEFAULT_FILE_CONFIG_XML = "config.xml";
};

struct ModelConstants {
    static inline const QString XML_DOCTYPE = R"(<?xml version="1.0" encoding="utf-8"?>)";

    // The pattern has no anchors, so a match may lie anywhere in the text, inside "languages" for
    // one.
    static inline const QRegularExpression REGEX_LANGUAGE{"language"};
    static inline const QRegularExpression REGEX_DOT_JPG{".jpg"};
    static inline const QRegularExpression REGEX_DOT_PNG{".png"};
    static inline const QRegularExpression REGEX_HTTP_COLON_SLASH_SLASH{"http://"};
    static inline const QRegularExpression REGEX_HTTPS_COLON_SLASH_SLASH{"https://"};
};

} // namespace zentrel::app::model
