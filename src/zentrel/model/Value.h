// A value of the model store: unset, null, a flag, a number, a text or a shared object.
#pragma once

#include <QString>

#include <memory>
#include <optional>
#include <typeinfo>
#include <variant>

namespace zentrel::model {

// Equality is strict: unset is not null, NaN equals nothing, and objects are compared by identity.
// Read as another kind than it holds, a value gives the empty value of that kind.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) : m_content(nullptr) {}
    Value(bool flag) : m_content(flag) {}
    Value(int number) : m_content(double(number)) {}
    Value(quint32 number) : m_content(double(number)) {}
    Value(double number) : m_content(number) {}
    Value(const QString &text) : m_content(text) {}
    Value(const char *text) : m_content(QString(text)) {}
    template <class T>
    Value(const std::shared_ptr<T> &object) : m_content(nullptr)
    {
        if (object)
            m_content = Reference{object, &typeid(T)};
    }

    bool operator==(const Value &) const = default;

    bool isUnset() const { return std::holds_alternative<std::monostate>(m_content); }
    bool isFlag() const { return std::holds_alternative<bool>(m_content); }

    bool toFlag() const { return m_content == Content(true); }
    double toNumber() const;
    qint32 toInt() const;
    quint32 toUInt() const { return quint32(toInt()); }
    std::optional<QString> toText() const;
    // T is the type under which the object was stored.
    template <class T>
    std::shared_ptr<T> toObject() const
    {
        const auto *reference = std::get_if<Reference>(&m_content);
        if (!reference || *reference->type != typeid(T))
            return nullptr;
        return std::static_pointer_cast<T>(std::const_pointer_cast<void>(reference->object));
    }

    // For diagnostics.
    QString toString() const;

private:
    struct Reference {
        std::shared_ptr<const void> object;
        const std::type_info *type;

        bool operator==(const Reference &other) const { return object == other.object; }
    };
    using Content = std::variant<std::monostate, std::nullptr_t, bool, double, QString, Reference>;

    Content m_content;
};

} // namespace zentrel::model
