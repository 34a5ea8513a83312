/*
 * Keeps a reader and, for writable properties, a writer under each name, and runs them on demand.
 * Reading and writing share one lookup that throws for an unknown name, so a property must be
 * added before it is used. The convert overloads turn a text into the type a setter takes.
 */
#include "zentrel/app/model/AppProperties.h"

#include "platform/Error.h"
#include "platform/Number.h"

namespace zentrel::app::model {

void AppProperties::add(const QString &name, std::function<Value()> read,
                        std::function<void(const QString &)> write)
{
    m_properties[name] = {std::move(read), std::move(write)};
}

AppProperties::Value AppProperties::read(const QString &name) const
{
    return property(name).read();
}

void AppProperties::write(const QString &name, const QString &text) const
{
    if (!property(name).write)
        throw platform::Error("The property '" + name + "' cannot be set from a text");
    property(name).write(text);
}

const AppProperties::Property &AppProperties::property(const QString &name) const
{
    if (!m_properties.contains(name))
        throw platform::Error("There is no property '" + name + "'");
    return m_properties.at(name);
}

void AppProperties::convert(const QString &text, QString &value)
{
    value = text;
}

void AppProperties::convert(const QString &text, double &value)
{
    value = platform::readNumber(text);
}

void AppProperties::convert(const QString &text, int &value)
{
    value = platform::toInt32(platform::readNumber(text));
}

// Apart from an empty text and exactly "false", a text counts as true, so "0" and "False" do too.
void AppProperties::convert(const QString &text, bool &value)
{
    value = !text.isEmpty() && text != "false";
}

} // namespace zentrel::app::model
