/*
 * Phrases are added by hand or from a file and looked up in the current language, which living
 * instances share along with their phrases. A lookup that finds nothing gives back the id.
 */
#include "zentrel/translations/Translations.h"

#include "support/Testing.h"

namespace zentrel::translations {
namespace {

TEST(TranslationsTest, GivesThePhraseOfTheCurrentLanguageOrElseTheId)
{
    xmla::translations::XMLATranslations file;
    file.setFile(R"(<translations language="fr"><phrase id="cost">first</phrase><phrase id="empty"/>
                    <phrase id="cost"><![CDATA[ Coût : ]]></phrase></translations>)");
    Translations phrases;
    phrases.addTranslation("english", "only", "en");
    phrases.populateLanguage(file);
    // A language passed here takes the place of the file's own "fr", so the same phrases are
    // recognised under both.
    phrases.populateLanguage(file, "br");
    EXPECT_EQ(phrases.recognisedContexts(), (QStringList{"en", "fr", "br"}));
    EXPECT_EQ(phrases.getTranslation("cost"), "cost");

    phrases.setContext("fr");
    // The later of two phrases with one id wins, and its outer spaces are kept.
    EXPECT_EQ(phrases.getTranslation("cost"), " Coût : ");
    EXPECT_EQ(phrases.getTranslation("empty"), "empty");
    EXPECT_EQ(phrases.getTranslation("english"), "english");
}

TEST(TranslationsTest, SharesLanguageAndPhrasesAmongTheInstancesThatLive)
{
    Translations echo;
    auto holder = std::make_unique<Translations>();
    holder->addTranslation("yes", "Yes", "en");
    holder->addTranslation("yes", "Ja", "de");
    echo.addTranslation("yes", "yes");

    Translations late;
    EXPECT_EQ(late.context(), "");
    EXPECT_EQ(late.getTranslation("yes"), "Yes");
    EXPECT_EQ(echo.getTranslation("yes"), "yes");

    late.setContext("de");
    EXPECT_EQ(echo.getTranslation("yes"), "Ja");
    // The phrases go with the instance that added them, so "Ja" can no longer be found.
    holder.reset();
    EXPECT_EQ(late.getTranslation("yes"), "yes");
}

} // namespace
} // namespace zentrel::translations
