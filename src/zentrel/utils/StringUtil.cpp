/*
 * Implements the text helpers without any shared state: each works on its arguments alone. Both
 * trimming functions rest on one test for visible characters, and both markup filters run the same
 * tag scanner with a different rule for what to keep. A lookup by key first splits the whole text
 * into pairs and then searches those.
 */
#include "zentrel/utils/StringUtil.h"

#include "platform/Object.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>

namespace zentrel::utils {
namespace {

bool isVisible(QChar character)
{
    return character.unicode() > ' ';
}

// A tag runs from a "<" to the next ">".
QString filterTags(const QString &text, const std::function<bool(const QString &tag)> &keep)
{
    QString result;
    for (qsizetype position = 0;;) {
        const qsizetype open = text.indexOf('<', position);
        const qsizetype close = open < 0 ? -1 : text.indexOf('>', open);
        // True both when no "<" is left and when one is never closed. The rest then goes out as it
        // is, so "a < b" survives.
        if (close < 0)
            return result + text.mid(position);

        result += text.mid(position, open - position);
        if (const QString tag = text.mid(open, close - open + 1); keep(tag))
            result += tag;
        position = close + 1;
    }
}

} // namespace

QString StringUtil::rpad(const QString &text, int width)
{
    return text.leftJustified(width);
}

QString StringUtil::truncate(const QString &text, int maximumLength)
{
    // With a maximum of 8, "calculation" becomes "calcu...". The bound of 3 keeps the length from
    // going negative, for which left() would give the whole text.
    return text.size() <= maximumLength ? text : text.left(std::max(maximumLength, 3) - 3) + "...";
}

QString StringUtil::ltrim(const QString &text)
{
    // The distance from the first visible character to the end is the number to keep. With nothing
    // visible it is 0, which gives an empty text.
    return text.last(text.end() - std::find_if(text.begin(), text.end(), isVisible));
}

QString StringUtil::rtrim(const QString &text)
{
    return text.first(text.rend() - std::find_if(text.rbegin(), text.rend(), isVisible));
}

bool StringUtil::stringsAreEqual(const QString &a, const QString &b, bool caseSensitive)
{
    // Upper-casing may lengthen a text: "ß" becomes "SS", so "straße" equals "STRASSE" when case
    // does not matter.
    return caseSensitive ? a == b : a.toUpper() == b.toUpper();
}

// Not startsWith(), for which a null text does not begin with the empty one.
bool StringUtil::beginsWith(const QString &text, const QString &prefix)
{
    return text.left(prefix.size()) == prefix;
}

bool StringUtil::endsWith(const QString &text, const QString &suffix)
{
    // Compares contents for the same reason as beginsWith(): a null text ends with the empty one.
    return text.right(suffix.size()) == suffix;
}

QString StringUtil::replace(QString text, const QString &find, const QString &replacement)
{
    // Given an empty text to find, Qt would insert the replacement around every character.
    return find.isEmpty() ? text : text.replace(find, replacement);
}

QString StringUtil::stripASCII(QString text, int code)
{
    return text.removeIf([code](QChar character) { return character.unicode() == code; });
}

QString StringUtil::convertKeyValueArrayToString(const KeyValueList &pairs, const QString &groupDelimiter,
                                                 const QString &pairDelimiter)
{
    QString text;
    for (const auto &[key, value] : pairs) {
        if (!text.isEmpty())
            text += groupDelimiter;
        text += value ? key + pairDelimiter + *value : key;
    }
    return text;
}

KeyValueList StringUtil::convertKeyValueStringToArray(const QString &text, const QString &groupDelimiter,
                                                      const QString &pairDelimiter)
{
    KeyValueList pairs;
    for (const QString &piece : text.split(groupDelimiter)) {
        // There is at least one part, even for an empty piece, so parts[0] exists. An empty text
        // thus gives one pair with an empty key and no value.
        const QStringList parts = piece.split(pairDelimiter);
        pairs.emplace_back(parts[0], parts.size() > 1 ? OptionalText(parts[1]) : std::nullopt);
    }
    return pairs;
}

OptionalText StringUtil::getValueFromEncodedStringByKey(const QString &text, const QString &key,
                                                        const QString &groupDelimiter,
                                                        const QString &pairDelimiter)
{
    const KeyValueList pairs = convertKeyValueStringToArray(text, groupDelimiter, pairDelimiter);
    OptionalText value;
    // Runs from the back until it has a value with content. For key "a" in "a=1&a=&b=2" it passes
    // "b", takes the empty value, goes on and ends with "1".
    for (auto pair = pairs.rbegin(); pair != pairs.rend() && isNullOrEmpty(value); ++pair) {
        if (pair->first == key)
            value = pair->second;
    }
    return value;
}

QString StringUtil::stripHTML(const QString &text)
{
    return filterTags(text, [](const QString &) { return false; });
}

QString StringUtil::cleanHTML(const QString &text, const QStringList &allowedNames)
{
    const QString names =
        allowedNames.isEmpty() ? "a|b|br|font|img|i|li|p|span|textformat|u" : allowedNames.join('|');
    // The character after the name must end it: "<br/>" and "</p>" pass, while "<body>" does not
    // pass as "b".
    const QRegularExpression allowed("^</?(?:" + names + ")[ \t\r\n\f/>]");
    return filterTags(text, [&](const QString &tag) { return tag.contains(allowed); });
}

QString StringUtil::getClassName(const QString &fullClassName)
{
    return platform::shortClassName(fullClassName);
}

QString StringUtil::concatWithDelimeter(const QString &, const std::vector<OptionalText> &values)
{
    QStringList kept;
    for (const OptionalText &value : values) {
        if (stringHasValue(value))
            kept += *value;
    }
    return kept.join(", ");
}

} // namespace zentrel::utils
