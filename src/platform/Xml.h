// A small XML element tree, with a strict reader and a writer.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace platform {

struct XmlElement {
    QString name;
    std::vector<std::pair<QString, QString>> attributes = {};
    std::vector<XmlElement> children = {};
    // All character data directly inside the element, but for runs of nothing but white space.
    QString text = {};

    std::optional<QString> attribute(QStringView attributeName) const;
    // The element as XML text, without a declaration and without indentation.
    QString toString() const;
};

// Gives the root element. Fails, naming the line where it can, on anything but well-formed UTF-8,
// on a DTD and on nesting deeper than any of our files could need.
XmlElement parseXml(const QByteArray &data);

} // namespace platform
