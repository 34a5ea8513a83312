/*
 * Builds class names from the compiler's type information and takes them apart again. Each type is
 * demangled once and its name kept in a table for the rest of the run.
 */
#include "platform/Object.h"

#include <QStringList>

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace platform {

QString qualifiedClassName(const std::type_info &type)
{
    static std::unordered_map<std::type_index, QString> known;
    QString &name = known[type];
    if (name.isEmpty()) {
        // __cxa_demangle allocates with malloc, so the buffer needs free and not delete.
        const std::unique_ptr<char, void (*)(void *)> readable(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        QStringList parts = QString(readable.get()).split("::");
        parts.removeAll("(anonymous namespace)");
        const QString className = parts.takeLast();
        // "zentrel::model::Model" splits into three parts and becomes "zentrel.model::Model"; a
        // class outside any named namespace keeps its bare name.
        name = parts.isEmpty() ? className : parts.join('.') + "::" + className;
    }
    return name;
}

QString shortClassName(const QString &qualifiedName)
{
    const qsizetype separator = qualifiedName.indexOf("::");
    return separator < 0 ? qualifiedName : qualifiedName.mid(separator + 2);
}

} // namespace platform
