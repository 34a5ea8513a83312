/*
 * Converts between UTF-8 XML and a tree of XmlElement values, recursing once per level in both
 * directions. Parsing reports problems through the stream reader's error state, which stops the
 * loops at every level, and parseXml() turns that state into an Error at the end.
 */
#include "platform/Xml.h"

#include "platform/Error.h"

#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace platform {
namespace {

constexpr int MAX_DEPTH = 100;

void write(QXmlStreamWriter &writer, const XmlElement &element)
{
    writer.writeStartElement(element.name);
    for (const auto &[name, value] : element.attributes)
        writer.writeAttribute(name, value);
    // An element holds its text in one piece, so it is written ahead of the children, wherever it
    // stood between them when parsed.
    if (!element.text.isEmpty())
        writer.writeCharacters(element.text);
    for (const XmlElement &child : element.children)
        write(writer, child);
    writer.writeEndElement();
}

// In XML's narrow sense, in which a no-break space is text.
bool isWhiteSpace(const QString &text)
{
    // Tab, line breaks and the blank lie at or below 32; the no-break space is 160.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= u' '; });
}

// Reads from the start tag that the reader stands on to its end tag.
XmlElement readElement(QXmlStreamReader &reader, int depth)
{
    XmlElement element{reader.qualifiedName().toString()};
    // The root has depth 1, so level 100 is accepted and level 101 is not. After raiseError() the
    // reader is at its end, so the loop below does not run and the recursion stops.
    if (depth > MAX_DEPTH)
        reader.raiseError("Elements are nested too deeply.");
    for (const QXmlStreamAttribute &attribute : reader.attributes())
        element.attributes.emplace_back(attribute.qualifiedName().toString(), attribute.value().toString());

    QString run; // the reader may hand one run of text over in several pieces
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isCharacters() && !reader.isCDATA()) {
            run += reader.text();
            continue;
        }
        // Judged on the whole run, since a blank piece may belong to a longer text. Indentation
        // between tags is dropped, but other runs keep their blanks: "a ", a child and " c" give
        // "a  c".
        if (!isWhiteSpace(run))
            element.text += run;
        run.clear();

        // CDATA is taken as it is, even when blank.
        if (reader.isCDATA())
            element.text += reader.text();
        else if (reader.isStartElement())
            element.children.push_back(readElement(reader, depth + 1));
        else if (reader.isEndElement())
            break;
    }
    return element;
}

} // namespace

std::optional<QString> XmlElement::attribute(QStringView attributeName) const
{
    for (const auto &[key, value] : attributes) {
        if (key == attributeName)
            return value;
    }
    return std::nullopt;
}

QString XmlElement::toString() const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    write(writer, *this);
    return xml;
}

XmlElement parseXml(const QByteArray &data)
{
    // Stateless makes a character cut off at the end of the data an error instead of input to be
    // continued.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(data);
    if (decoder.hasError())
        throw Error("The text is not UTF-8.");

    QXmlStreamReader reader(text);
    // Prefixes stay part of the names and need no declaration; xmlns appears as an ordinary
    // attribute.
    reader.setNamespaceProcessing(false);
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isDTD())
            reader.raiseError("A DTD is not allowed.");
        else if (reader.isStartElement())
            root = readElement(reader, 1);
    }
    // Checked before the root, which may be a half-filled element after an error.
    if (reader.hasError())
        throw Error("Line " + QString::number(reader.lineNumber()) + ": " + reader.errorString());
    if (!root)
        throw Error("There is no root element.");
    return *std::move(root);
}

} // namespace platform
