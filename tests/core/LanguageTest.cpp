// The player's language from the locale environment, under every variable that chooses it.
#include "game/Language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <span>
#include <string>

namespace tarvolin {
namespace {

// Checks which language ChooseLanguage picks for a given set of locale variables. Each case keeps
// its variables in a map, and LanguageUnder turns that map into the lookup function ChooseLanguage
// calls, so the real environment of the test run has no influence. An empty result means that no
// translation is used. Two tests work on small fixed lists of codes, so their cases hold whatever
// the build contains; the last one checks the build's own lists against each other.
struct LocaleCase {
    const char* what;
    std::map<std::string, std::string> environment;
    const char* language;
};

// The game's first five languages, so the cases hold whichever languages the build adds.
constexpr LanguageName FiveLanguages[] = {{"de", "de"}, {"fr", "fr"}, {"es", "es"}, {"it", "it"}, {"nl", "nl"}};

// Brazilian Portuguese, which every Portuguese locale chooses, and Bokmål, which "no" also
// names, beside German and Swedish: the lines "pt_BR pt", "nb no", "de" and "sv". The second
// list has a line "pt_PT" of its own too.
constexpr LanguageName WithOtherCodes[] = {
    {"pt_BR", "pt_BR"}, {"pt", "pt_BR"}, {"nb", "nb"}, {"no", "nb"}, {"de", "de"}, {"sv", "sv"}};
constexpr LanguageName WithPortugalsOwn[] = {{"pt_BR", "pt_BR"}, {"pt", "pt_BR"}, {"pt_PT", "pt_PT"}};

std::string LanguageUnder(const std::map<std::string, std::string>& environment,
                          std::span<const LanguageName> names = FiveLanguages)
{
    // The pointer returned leads into the map's own string, which stays valid because the map
    // outlives the call.
    return ChooseLanguage([&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        // Like getenv, this gives null for a variable that is not set and an empty text for one
        // set to nothing, so the cases can tell the two apart.
        return found == environment.end() ? nullptr : found->second.c_str();
    }, names);
}

// The first of LC_ALL, LC_MESSAGES and LANG that is not empty gives the locale. If there is none,
// or it is C or POSIX, LANGUAGE is ignored and nothing is chosen. Otherwise the entries of
// LANGUAGE are tried from left to right before the locale itself: with LANG=en_US.UTF-8,
// "pt:nl:de" passes over pt, which the list lacks, and gives nl.
TEST(LanguageTest, TheLocaleEnvironmentChoosesAsGettextDoes)
{
    const std::vector<LocaleCase> cases = {
        {"nothing set", {}, ""},
        {"C", {{"LANG", "C"}}, ""},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, ""},
        {"POSIX", {{"LC_ALL", "POSIX"}}, ""},
        {"LANGUAGE alone, with no locale", {{"LANGUAGE", "de"}}, ""},
        {"LANGUAGE under C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr:de"}}, ""},
        {"LANGUAGE under LC_ALL=C over a German LANG", {{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}}, ""},
        {"an English locale", {{"LANG", "en_GB.UTF-8"}}, ""},
        {"a German locale", {{"LANG", "de_DE.UTF-8"}}, "de"},
        {"an Austrian locale with a modifier", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {"a language with a modifier and no territory", {{"LANG", "de@euro"}}, "de"},
        {"a language with an encoding and no territory", {{"LANG", "fr.UTF-8"}}, "fr"},
        {"a French locale", {{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {"Spanish", {{"LANG", "es_ES.UTF-8"}}, "es"},
        {"Italian", {{"LANG", "it_IT.UTF-8"}}, "it"},
        {"Dutch of Belgium", {{"LANG", "nl_BE.UTF-8"}}, "nl"},
        {"a language the game lacks", {{"LANG", "pt_BR.UTF-8"}}, ""},
        {"LC_MESSAGES before LANG", {{"LC_MESSAGES", "it_IT.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "it"},
        {"LC_ALL before LC_MESSAGES", {{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "it_IT.UTF-8"}}, "es"},
        {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "nl_NL.UTF-8"}}, "nl"},
        {"LANGUAGE over an English locale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de"}}, "de"},
        {"LANGUAGE over a German locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr_FR"}}, "fr"},
        {"the first language of LANGUAGE the game has", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt:nl:de"}}, "nl"},
        {"English first in LANGUAGE is no translation", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en:it"}}, "it"},
        {"LANGUAGE with none the game has falls to the locale", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fi:ja"}}, "fr"},
        {"an empty LANGUAGE", {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", ""}}, "es"},
        {"empty entries in LANGUAGE", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "::it"}}, "it"},
        {"a language code is not a prefix", {{"LANG", "den_DK.UTF-8"}}, ""},
    };
    for (const LocaleCase& c : cases) EXPECT_EQ(LanguageUnder(c.environment), c.language) << c.what;
}

// A code is looked up with its territory first and then by its language alone. So pt_PT finds no
// line here and falls back to pt, which names pt_BR, and de_ATX falls back to de. Both parts must
// match whole: "por" does not find "pt".
TEST(LanguageTest, ALocaleChoosesTheLanguageItsTerritoryOrItsLanguageNames)
{
    const std::vector<LocaleCase> cases = {
        {"Brazil", {{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {"Portugal", {{"LANG", "pt_PT.UTF-8"}}, "pt_BR"},
        {"Portuguese with no territory", {{"LC_ALL", "pt"}}, "pt_BR"},
        {"LANGUAGE pt", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt"}}, "pt_BR"},
        {"LANGUAGE pt_PT", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt_PT"}}, "pt_BR"},
        {"LANGUAGE pt_BR", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt_BR"}}, "pt_BR"},
        {"Bokmål of Norway", {{"LANG", "nb_NO.UTF-8"}}, "nb"},
        {"Norwegian of Norway", {{"LANG", "no_NO.UTF-8"}}, "nb"},
        {"LANGUAGE no", {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "no"}}, "nb"},
        {"LANGUAGE nb", {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "nb"}}, "nb"},
        {"Nynorsk is not Bokmål", {{"LANG", "nn_NO.UTF-8"}}, ""},
        {"an Austrian locale with a modifier", {{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {"Swedish of Finland", {{"LANG", "sv_FI.UTF-8"}}, "sv"},
        {"LANGUAGE in its order", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "da:no_NO:pt"}}, "nb"},
        {"another code under C", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "pt"}}, ""},
        {"another code is not a prefix", {{"LANG", "por_PT.UTF-8"}}, ""},
        {"a territory is matched whole", {{"LANG", "de_ATX.UTF-8"}}, "de"},
    };
    for (const LocaleCase& c : cases) EXPECT_EQ(LanguageUnder(c.environment, WithOtherCodes), c.language) << c.what;
    // A territory with a line of its own keeps it; the others still choose by the language.
    EXPECT_EQ(LanguageUnder({{"LANG", "pt_PT.UTF-8"}}, WithPortugalsOwn), "pt_PT");
    // Angola has no line of its own, so the bare pt decides. Portugal's line wins above although
    // pt stands before it in the list, so the full code goes before the list's order.
    EXPECT_EQ(LanguageUnder({{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "pt_AO"}}, WithPortugalsOwn), "pt_BR");
}

TEST(LanguageTest, EveryCodeOfTheBuildsListChoosesItsLanguage)
{
    for (const char* language : TranslatedLanguages) {
        EXPECT_EQ(LanguageUnder({{"LANG", std::string(language) + ".UTF-8"}}, LanguageNames), language);
        // Each translation also needs a line that names it by its own code, not just some other
        // code that leads to it.
        EXPECT_TRUE(std::ranges::any_of(LanguageNames, [language](const LanguageName& entry) {
            return std::string_view(entry.name) == language && std::string_view(entry.language) == language;
        })) << language;
    }
    // The other direction: each code, given through LANGUAGE, must lead to the language of its
    // line. The English locale is needed because LANGUAGE counts for nothing under C or with no
    // locale set.
    for (const LanguageName& entry : LanguageNames) {
        EXPECT_EQ(LanguageUnder({{"LANG", "en_US.UTF-8"}, {"LANGUAGE", entry.name}}, LanguageNames), entry.language)
            << entry.name;
        // A line must not name a language the build has no translation for. The string_view makes
        // this a comparison of text and not of pointers.
        EXPECT_TRUE(std::ranges::find(TranslatedLanguages, std::string_view(entry.language)) != std::end(TranslatedLanguages))
            << entry.language;
    }
}

}  // namespace
}  // namespace tarvolin
