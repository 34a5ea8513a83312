/*
 * Parses XML into a tree and answers questions about one element of it. The lookups of a single
 * child narrow down the list of all children and then insist on at most one survivor. Elements
 * that are handed out share ownership with the adapter's own, so they outlive it and any later
 * setFile().
 */
#include "zentrel/xmla/XMLAdapter.h"

#include "platform/Error.h"

namespace zentrel::xmla {

using platform::Error;
using Element = XMLAdapter::Element;

namespace {

Element onlyOne(const std::vector<Element> &matches, const QString &failureWhenSeveral)
{
    if (matches.size() > 1)
        throw Error(failureWhenSeveral);
    return matches.empty() ? nullptr : matches.front();
}

Element onlyOneWith(std::vector<Element> candidates, const QString &attribute, const QString &value)
{
    // A missing attribute is no text at all and differs even from an empty value, so such elements
    // drop out.
    std::erase_if(candidates, [&](const Element &element) { return element->attribute(attribute) != value; });
    return onlyOne(candidates,
                   "Multiple children found with '" + attribute + "' attribute value of '" + value + "'");
}

} // namespace

void XMLAdapter::setFile(const QByteArray &data)
{
    Element root;
    try {
        root = std::make_shared<platform::XmlElement>(platform::parseXml(data));
    } catch (const Error &) {
        throw Error("Failed to convert file data to XML");
    }
    if (root->name == NODE_XML) {
        if (root->children.size() != 1 || !root->text.isEmpty())
            throw Error("XML file is empty or contains more than one root node");
        // Points at the child but shares ownership of the wrapper, in whose list the child lives.
        root = Element(root, &root->children.front());
    }
    // Both members change only after the last check, so a refusal leaves element and data matching
    // each other.
    m_element = root;
    AbstractFileAdapter::setFile(data);
}

const platform::XmlElement &XMLAdapter::xml() const
{
    if (!m_element)
        throw Error("The XML element does not exist");
    return *m_element;
}

QString XMLAdapter::text() const
{
    return xml().children.empty() ? xml().text : xml().toString();
}

QString XMLAdapter::getAttributeValue(const QString &attribute) const
{
    // A missing attribute and an empty one look the same here. Whoever must tell them apart asks
    // xml().attribute().
    return xml().attribute(attribute).value_or(QString());
}

Element XMLAdapter::getChildByName(const QString &name) const
{
    return onlyOne(getChildrenByName(name), "Node has multiple children named '" + name + "'");
}

Element XMLAdapter::getChildByAttributeValue(const QString &attribute, const QString &value) const
{
    return onlyOneWith(allChildren(), attribute, value);
}

Element XMLAdapter::getChildByNameAndAttributeValue(const QString &name, const QString &attribute,
                                                    const QString &value) const
{
    return onlyOneWith(getChildrenByName(name), attribute, value);
}

QString XMLAdapter::getChildAttributeValueByAttributeValue(const QString &attribute, const QString &value,
                                                           const QString &wanted) const
{
    // The adapter around the found child turns a null into a failure, because its read goes
    // through xml().
    return XMLAdapter(getChildByAttributeValue(attribute, value)).getAttributeValue(wanted);
}

QString XMLAdapter::getChildAttributeValueByNameAndAttributeValue(const QString &name,
                                                                  const QString &attribute,
                                                                  const QString &value,
                                                                  const QString &wanted) const
{
    return XMLAdapter(getChildByNameAndAttributeValue(name, attribute, value)).getAttributeValue(wanted);
}

std::vector<Element> XMLAdapter::getChildrenByName(const QString &name) const
{
    std::vector<Element> named = allChildren();
    std::erase_if(named, [&](const Element &element) { return element->name != name; });
    return named;
}

std::vector<Element> XMLAdapter::allChildren() const
{
    std::vector<Element> all;
    // Copies no child: each pointer aims into the element's own list and keeps the tree alive.
    for (const platform::XmlElement &element : xml().children)
        all.emplace_back(m_element, &element);
    return all;
}

} // namespace zentrel::xmla
