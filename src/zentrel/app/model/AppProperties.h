// The app data's properties by name, for the configuration file and the debug console.
#pragma once

#include "zentrel/model/Value.h"

#include <functional>
#include <map>

namespace zentrel::app::model {

class AppProperties {
public:
    using Value = zentrel::model::Value;

    // Without a setter the property is read-only. The setter's argument decides what a text becomes.
    template <class Owner, class Type>
    void add(const QString &name, const Owner &owner, Type (Owner::*getter)() const)
    {
        m_properties[name] = {[&owner, getter] { return toValue((owner.*getter)()); }, {}};
    }

    template <class Owner, class Type, class Argument>
    void add(const QString &name, Owner &owner, Type (Owner::*getter)() const,
             void (Owner::*setter)(Argument))
    {
        add(name, owner, getter);
        m_properties[name].write = [&owner, setter](const QString &text) {
            std::remove_cvref_t<Argument> value;
            convert(text, value);
            (owner.*setter)(value);
        };
    }

    void add(const QString &name, std::function<Value()> read, std::function<void(const QString &)> write);

    // Both fail for a name that is no property; writing also fails for one that is read-only.
    Value read(const QString &name) const;
    void write(const QString &name, const QString &text) const;

private:
    struct Property {
        std::function<Value()> read;
        std::function<void(const QString &)> write;
    };

    template <class T>
    static Value toValue(const T &value)
    {
        if constexpr (std::is_pointer_v<T>) // refers to the object without owning it
            return std::shared_ptr<std::remove_pointer_t<T>>(std::shared_ptr<void>(), value);
        else if constexpr (std::is_convertible_v<T, Value>)
            return value;
        else
            return toValue(&value);
    }

    static void convert(const QString &text, QString &value);
    static void convert(const QString &text, double &value);
    static void convert(const QString &text, int &value);
    static void convert(const QString &text, bool &value);

    const Property &property(const QString &name) const;

    std::map<QString, Property> m_properties;
};

} // namespace zentrel::app::model
