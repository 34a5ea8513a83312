// Typed access to one XML element. An adapter may hold none, and then every read from it fails.
#pragma once

#include "platform/Xml.h"
#include "zentrel/utils/AbstractFileAdapter.h"

#include <list>

namespace zentrel::xmla {

class XMLAdapter : public utils::AbstractFileAdapter {
public:
    // Keeps the whole document alive.
    using Element = std::shared_ptr<const platform::XmlElement>;

    static inline const QString NODE_XML = "xml";

    explicit XMLAdapter(Element element = {}) : m_element(std::move(element)) {}

    // A root named "xml" is a wrapper around the real one.
    void setFile(const QByteArray &data) override;

    bool hasElement() const { return m_element != nullptr; }
    const platform::XmlElement &xml() const;
    QString text() const;
    QString getAttributeValue(const QString &attribute) const;

    // These give null when no child matches and fail when several do.
    Element getChildByName(const QString &name) const;
    Element getChildByAttributeValue(const QString &attribute, const QString &value) const;
    Element getChildByNameAndAttributeValue(const QString &name, const QString &attribute,
                                            const QString &value) const;

    // These fail when no child matches, too.
    QString getChildAttributeValueByAttributeValue(const QString &attribute, const QString &value,
                                                   const QString &wanted) const;
    QString getChildAttributeValueByNameAndAttributeValue(const QString &name, const QString &attribute,
                                                          const QString &value, const QString &wanted) const;

    std::vector<Element> getChildrenByName(const QString &name) const;

protected:
    // The one child of that name or, when an attribute and a value are given, the one that has them.
    template <class Adapter>
    Adapter child(const QString &name, const QString &attribute, const QString &value) const
    {
        const bool byName = attribute.isEmpty() || value.isEmpty();
        return Adapter(byName ? getChildByName(name)
                              : getChildByNameAndAttributeValue(name, attribute, value));
    }

    template <class Adapter>
    std::list<Adapter> children(const QString &name) const
    {
        std::list<Adapter> adapters;
        for (const Element &element : getChildrenByName(name))
            adapters.emplace_back(element);
        return adapters;
    }

private:
    std::vector<Element> allChildren() const;

    Element m_element;
};

} // namespace zentrel::xmla
