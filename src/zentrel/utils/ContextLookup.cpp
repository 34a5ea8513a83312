/*
 * Files values under pairs of key and context, keeps the list of contexts that may be written to,
 * and makes a context known when it is first chosen.
 */
#include "zentrel/utils/ContextLookup.h"

#include "platform/Error.h"

namespace zentrel::utils {

void ContextLookup::addContext(const QString &context)
{
    if (!contextRecognised(context))
        m_contexts += context;
    // An empty name means that none is current yet.
    if (m_context.isEmpty())
        m_context = context;
}

void ContextLookup::setContext(const QString &context)
{
    if (!contextRecognised(context))
        addContext(context);
    m_context = context;
}

void ContextLookup::setValue(const QString &key, const QString &context, const model::Value &value)
{
    if (!contextRecognised(context))
        throw platform::Error("ContextLookup - " + context + " not a recognised context");
    m_values.insert({key, context}, value);
}

} // namespace zentrel::utils
