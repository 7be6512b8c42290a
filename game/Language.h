// Which of the game's languages the player reads, chosen from the locale environment.
#pragma once

#include <functional>
#include <span>
#include <string>

// TranslatedLanguages and LanguageNames, the lists the build makes from translations/languages.txt.
#include "TranslatedLanguages.h"

namespace tarvolin {

// Looks up an environment variable: nothing (a null pointer) when it is unset.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The code of the player's language ("de", "fr", ...), or an empty text for English.
// As gettext chooses: the locale of messages is the first set of LC_ALL, LC_MESSAGES and
// LANG; under C or POSIX (or none) the game speaks English whatever LANGUAGE says. Otherwise
// the colon list in LANGUAGE is tried in order, then that locale. Each is looked up in `names`
// by its language and territory ("pt_PT"), then by its language alone ("pt").
std::string ChooseLanguage(const EnvironmentLookup& lookup, std::span<const LanguageName> names = LanguageNames);

}  // namespace tarvolin
