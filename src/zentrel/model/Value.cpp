/*
 * Reads a value only as the kind it holds, without conversion, so the text "5" gives NaN as a
 * number, and describes it for diagnostics.
 */
#include "zentrel/model/Value.h"

#include "platform/Number.h"
#include "platform/Object.h"

#include <cmath>

namespace zentrel::model {

double Value::toNumber() const
{
    const auto *number = std::get_if<double>(&m_content);
    return number ? *number : NAN;
}

qint32 Value::toInt() const
{
    return platform::toInt32(toNumber());
}

std::optional<QString> Value::toText() const
{
    const auto *text = std::get_if<QString>(&m_content);
    return text ? std::optional(*text) : std::nullopt;
}

QString Value::toString() const
{
    // The quotes keep the text "null" apart from a null value.
    if (const auto *text = std::get_if<QString>(&m_content))
        return '"' + *text + '"';
    if (const auto *number = std::get_if<double>(&m_content))
        return platform::numberText(*number);
    // Names the type under which the object was stored, which may be a base of its real one.
    if (const auto *reference = std::get_if<Reference>(&m_content))
        return "[object " + platform::qualifiedClassName(*reference->type) + "]";
    if (isFlag())
        return toFlag() ? "true" : "false";
    return isUnset() ? "unset" : "null";
}

} // namespace zentrel::model
