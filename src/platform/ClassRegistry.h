// Makes objects from the names of their classes. A class is in it once add() has been called for it.
#pragma once

#include "platform/Object.h"

#include <functional>

namespace platform {

class ClassRegistry {
public:
    template <class T>
    static void add()
    {
        add(qualifiedClassName(typeid(T)), [] { return std::unique_ptr<Object>(create<T>()); });
    }

    // A name is dotted throughout ("a.b.Class") or qualified ("a.b::Class").
    static bool contains(const QString &name);

    // Fails when there is no such class; gives null when the class is no Wanted.
    template <class Wanted>
    static std::unique_ptr<Wanted> instantiate(const QString &name)
    {
        std::unique_ptr<Object> object = make(name);
        if (!dynamic_cast<Wanted *>(object.get()))
            return nullptr;
        return std::unique_ptr<Wanted>(dynamic_cast<Wanted *>(object.release()));
    }

private:
    static void add(const QString &name, std::function<std::unique_ptr<Object>()> factory);
    static std::unique_ptr<Object> make(const QString &name);
};

} // namespace platform
