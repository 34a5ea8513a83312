/*
 * Keeps a table of factories by class name and makes objects from it. Names are dotted both when
 * added and when looked up, so "a.b::Class" and "a.b.Class" find the same entry.
 */
#include "platform/ClassRegistry.h"

#include "platform/Error.h"

#include <map>

namespace platform {
namespace {

auto &factories()
{
    // Built on first use, so classes can be added even during static initialisation.
    static std::map<QString, std::function<std::unique_ptr<Object>()>> byDottedName;
    return byDottedName;
}

QString dotted(QString name)
{
    return name.replace("::", ".");
}

} // namespace

void ClassRegistry::add(const QString &name, std::function<std::unique_ptr<Object>()> factory)
{
    factories()[dotted(name)] = std::move(factory);
}

bool ClassRegistry::contains(const QString &name)
{
    return factories().contains(dotted(name));
}

std::unique_ptr<Object> ClassRegistry::make(const QString &name)
{
    if (!contains(name))
        throw Error("Class '" + name + "' is not registered");
    return factories().at(dotted(name))();
}

} // namespace platform
