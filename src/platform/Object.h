// Class names at run time, and the one factory for objects that are built in two steps.
#pragma once

#include <QString>

#include <memory>
#include <typeinfo>

namespace platform {

// The namespaces in dotted form, "::" and the class name: "zentrel.model::Model".
QString qualifiedClassName(const std::type_info &type);
// The part after "::", or the whole name when there is none.
QString shortClassName(const QString &qualifiedName);

template <class T, class... Arguments>
auto create(Arguments &&...arguments);

// The first constructor argument of every class that needs its second step. Only create() can make
// one, so such a class cannot come into being half-built.
class Creation {
public:
    // Of the most derived class, which typeid cannot tell while a base is being constructed.
    QString className() const { return qualifiedClassName(*m_type); }

private:
    explicit Creation(const std::type_info &type) : m_type(&type) {}

    template <class T, class... Arguments>
    friend auto create(Arguments &&...arguments);

    const std::type_info *m_type;
};

// The base of whatever create() and the class registry make.
class Object {
public:
    Object() = default;
    Object(const Object &) = delete;
    Object &operator=(const Object &) = delete;
    virtual ~Object() = default;

protected:
    // The second step. It runs after every constructor, so the calls it makes reach the overrides.
    // An override calls its base first.
    virtual void construct() {}

    template <class T, class... Arguments>
    friend auto create(Arguments &&...arguments);
};

// Gives a unique_ptr, or a shared_ptr for a class that hands out shared pointers to itself.
template <class T, class... Arguments>
auto create(Arguments &&...arguments)
{
    std::conditional_t < requires(T & t)
    {
        t.weak_from_this();
    }
    , std::shared_ptr<T>, std::unique_ptr < T >> object;
    if constexpr (std::is_constructible_v<T, Creation, Arguments...>)
        object = std::make_unique<T>(Creation(typeid(T)), std::forward<Arguments>(arguments)...);
    else
        object = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    static_cast<Object &>(*object).construct();
    return object;
}

} // namespace platform
