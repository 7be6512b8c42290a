// The player's language from LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
#include "game/Language.h"

#include <string_view>

namespace tarvolin {

namespace {

// The first non-empty locale variable decides whether the game is translated at all; only then are
// the LANGUAGE entries tried, and that locale last. The views point into the strings the lookup
// returned, and only the result is copied.
std::string_view Value(const EnvironmentLookup& lookup, const char* name)
{
    const char* value = lookup(name);
    return value ? std::string_view(value) : std::string_view();
}

// The C locale in any of its spellings: "C", "POSIX", "C.UTF-8", "C.utf8", "C@modifier".
bool IsCLocale(std::string_view locale)
{
    if (locale.empty() || locale == "POSIX") return true;
    return locale == "C" || locale.starts_with("C.") || locale.starts_with("C@");
}

// The game's language that `name` ("pt_BR", "de", ...) chooses, or nothing.
const char* LanguageNamed(std::string_view name, std::span<const LanguageName> names)
{
    for (const LanguageName& entry : names)
        if (name == entry.name) return entry.language;
    return nullptr;
}

// The language a locale ("de_AT.UTF-8@euro") chooses: the one its language and territory
// ("de_AT") name, else the one its language ("de") names; nothing when neither is the game's.
const char* LanguageOf(std::string_view locale, std::span<const LanguageName> names)
{
    const std::string_view withTerritory = locale.substr(0, locale.find_first_of(".@"));
    if (const char* language = LanguageNamed(withTerritory, names)) return language;
    return LanguageNamed(withTerritory.substr(0, withTerritory.find('_')), names);
}

}  // namespace

std::string ChooseLanguage(const EnvironmentLookup& lookup, std::span<const LanguageName> names)
{
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Value(lookup, name);
        if (!locale.empty()) break;
    }
    if (IsCLocale(locale)) return {};

    std::string_view wanted = Value(lookup, "LANGUAGE");
    while (!wanted.empty()) {
        const std::size_t colon = wanted.find(':');
        const std::string_view entry = wanted.substr(0, colon);
        if (const char* language = LanguageOf(entry, names)) return language;
        wanted = colon == std::string_view::npos ? std::string_view() : wanted.substr(colon + 1);
    }
    const char* language = LanguageOf(locale, names);
    return language ? language : std::string();
}

}  // namespace tarvolin
