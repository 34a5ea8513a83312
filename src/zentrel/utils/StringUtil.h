// Small operations on texts: padding, trimming, key-value lists, markup filters.
#pragma once

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace zentrel::utils {

using OptionalText = std::optional<QString>;
using KeyValueList = std::vector<std::pair<QString, OptionalText>>;

struct StringUtil {
    static constexpr int ASCII_TAB = 9;
    static constexpr int ASCII_LF = 10;
    static constexpr int ASCII_CR = 13;

    static QString rpad(const QString &text, int width);
    // The dots count towards the maximum.
    static QString truncate(const QString &text, int maximumLength);

    // These take off blanks and control characters, but no other white space.
    static QString trim(const QString &text) { return ltrim(rtrim(text)); }
    static QString ltrim(const QString &text);
    static QString rtrim(const QString &text);

    static bool stringsAreEqual(const QString &a, const QString &b, bool caseSensitive);
    static bool beginsWith(const QString &text, const QString &prefix);
    static bool endsWith(const QString &text, const QString &suffix);

    static QString replace(QString text, const QString &find, const QString &replacement);
    static QString remove(const QString &text, const QString &part) { return replace(text, part, {}); }
    static QString stripASCII(QString text, int code);

    static bool isNullOrEmpty(const OptionalText &text) { return !text || text->isEmpty(); }
    static bool stringHasValue(const OptionalText &text) { return !isNullOrEmpty(text); }
    static QString validString(const OptionalText &text) { return text.value_or(QString()); }

    // Nothing is escaped. A key without a value stands alone, with no pair delimiter.
    static QString convertKeyValueArrayToString(const KeyValueList &pairs, const QString &groupDelimiter,
                                                const QString &pairDelimiter);
    static KeyValueList convertKeyValueStringToArray(const QString &text, const QString &groupDelimiter,
                                                     const QString &pairDelimiter);
    // The key's last value that is not empty; failing that, its first.
    static OptionalText getValueFromEncodedStringByKey(const QString &text, const QString &key,
                                                       const QString &groupDelimiter,
                                                       const QString &pairDelimiter);

    static QString stripHTML(const QString &text);
    // Keeps a tag, attributes and all, when one of the patterns matches its whole name, case included.
    // Without patterns it keeps the simple formatting tags.
    static QString cleanHTML(const QString &text, const QStringList &allowedNames = {});

    static QString getClassName(const QString &fullClassName);
    // Joins the values that are not empty with ", ". The leading text plays no part.
    static QString concatWithDelimeter(const QString &leadingText, const std::vector<OptionalText> &values);
};

} // namespace zentrel::utils
