/*
 * Ties all live Translations objects together through a registry that each joins and leaves by
 * itself. Languages are added and chosen for all of them at once, and a phrase that one lacks is
 * sought in the others, the oldest first.
 */
#include "zentrel/translations/Translations.h"

namespace zentrel::translations {
namespace {

// In order of creation.
std::vector<Translations *> &instances()
{
    static std::vector<Translations *> registry;
    return registry;
}

} // namespace

Translations::Translations()
{
    instances().push_back(this);
}

Translations::~Translations()
{
    std::erase(instances(), this);
}

void Translations::addContext(const QString &language)
{
    // The qualified name calls the base's version; the plain name would call this method again
    // without end.
    for (Translations *instance : instances())
        instance->ContextLookup::addContext(language);
}

void Translations::setContext(const QString &language)
{
    for (Translations *instance : instances())
        instance->ContextLookup::setContext(language);
}

QString Translations::getTranslation(const QString &id) const
{
    if (QString own = getText(id); !own.isEmpty())
        return own;
    for (const Translations *other : instances()) {
        // A text equal to the id is no better than the fallback below, so the search goes on.
        if (QString phrase = other->getText(id); !phrase.isEmpty() && phrase != id)
            return phrase;
    }
    return id;
}

void Translations::populateLanguage(const xmla::translations::XMLATranslations &file, const QString &language)
{
    const QString target = language.isEmpty() ? file.language() : language;
    for (const auto &phrase : file.phraseAll())
        addTranslation(phrase.id(), phrase.text(), target);
}

void Translations::addTranslation(const QString &id, const QString &text, const QString &language)
{
    // An empty language means the current one, so there is nothing to add for it.
    if (!language.isEmpty() && !contextRecognised(language))
        addContext(language);
    setValue(id, language.isEmpty() ? context() : language, text);
}

} // namespace zentrel::translations
