// Values by key and by context. One context is current, and a read gives its value or none.
#pragma once

#include "zentrel/model/Value.h"

#include <QHash>
#include <QStringList>

namespace zentrel::utils {

class IContextLookup {
public:
    virtual ~IContextLookup() = default;

    // The first context that is added becomes the current one.
    virtual void addContext(const QString &context) = 0;
    virtual bool contextRecognised(const QString &context) const = 0;
    virtual void setContext(const QString &context) = 0;
    virtual void setValue(const QString &key, const QString &context, const model::Value &value) = 0;
    virtual model::Value getValue(const QString &key) const = 0;
    virtual const QStringList &recognisedContexts() const = 0;
    virtual void setRecognisedContexts(const QStringList &contexts) = 0;
    virtual const QString &context() const = 0;

    // The empty text when the value is no text.
    QString getText(const QString &key) const { return getValue(key).toText().value_or(QString()); }
};

class ContextLookup : public virtual IContextLookup {
public:
    void addContext(const QString &context) override;
    bool contextRecognised(const QString &context) const override { return m_contexts.contains(context); }
    void setContext(const QString &context) override;
    void setValue(const QString &key, const QString &context, const model::Value &value) override;
    model::Value getValue(const QString &key) const override { return m_values.value({key, m_context}); }
    const QStringList &recognisedContexts() const override { return m_contexts; }
    void setRecognisedContexts(const QStringList &contexts) override { m_contexts = contexts; }
    const QString &context() const override { return m_context; }

private:
    QStringList m_contexts;
    QString m_context;
    QHash<std::pair<QString, QString>, model::Value> m_values;
};

} // namespace zentrel::utils
