// The player's language from the locale environment, under every variable that chooses it.
#include "game/Language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace tarvolin {
namespace {

struct LocaleCase {
    const char* what;
    std::map<std::string, std::string> environment;
    const char* language;
};

std::string LanguageUnder(const std::map<std::string, std::string>& environment)
{
    return ChooseLanguage([&environment](const char* name) -> const char* {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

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

}  // namespace
}  // namespace tarvolin
