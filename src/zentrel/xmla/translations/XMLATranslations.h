// A translation file and its phrases.
#pragma once

#include "zentrel/xmla/XMLAdapter.h"

namespace zentrel::xmla::translations {

// The id is an attribute, while the phrase's words come from the inherited text().
class XMLAPhrase : public XMLAdapter {
public:
    static inline const QString NODE_PHRASE = "phrase";
    static inline const QString ATTRIBUTE_ID = "id";

    using XMLAdapter::XMLAdapter;

    QString id() const { return getAttributeValue(ATTRIBUTE_ID); }
};

class XMLATranslations : public XMLAdapter {
public:
    static inline const QString NODE_TRANSLATIONS = "translations";
    static inline const QString ATTRIBUTE_LANGUAGE = "language";

    using XMLAdapter::XMLAdapter;

    // Empty when the file names no language.
    QString language() const { return getAttributeValue(ATTRIBUTE_LANGUAGE); }

    // Two phrases with the same id make a selection by that id fail, whereas phraseAll() returns
    // both.
    XMLAPhrase phrase(const QString &attribute = {}, const QString &value = {}) const
    {
        return child<XMLAPhrase>(XMLAPhrase::NODE_PHRASE, attribute, value);
    }
    auto phraseAll() const { return children<XMLAPhrase>(XMLAPhrase::NODE_PHRASE); }
};

} // namespace zentrel::xmla::translations
