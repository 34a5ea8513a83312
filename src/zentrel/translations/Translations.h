// Phrases by id in the current language. All instances share their language and find each other's phrases.
#pragma once

#include "zentrel/utils/ContextLookup.h"
#include "zentrel/xmla/translations/XMLATranslations.h"

namespace zentrel::translations {

// The contexts are language codes.
class ITranslator : public virtual utils::IContextLookup {
public:
    // The id itself when the current language has no phrase for it, or an empty one.
    virtual QString getTranslation(const QString &id) const = 0;
    // Without a language, the one that the file names.
    virtual void populateLanguage(const xmla::translations::XMLATranslations &file,
                                  const QString &language = {}) = 0;
    // Without a language, the current one.
    virtual void addTranslation(const QString &id, const QString &text, const QString &language = {}) = 0;
};

class Translations : public utils::ContextLookup, public ITranslator {
public:
    Translations();
    Translations(const Translations &) = delete;
    Translations &operator=(const Translations &) = delete;
    ~Translations() override;

    void addContext(const QString &language) override;
    void setContext(const QString &language) override;

    QString getTranslation(const QString &id) const override;
    void populateLanguage(const xmla::translations::XMLATranslations &file,
                          const QString &language = {}) override;
    void addTranslation(const QString &id, const QString &text, const QString &language = {}) override;
};

} // namespace zentrel::translations
