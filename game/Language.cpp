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

// "de_AT.UTF-8@euro" names the language "de".
std::string_view LanguageOf(std::string_view locale)
{
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool IsTranslated(std::string_view language)
{
    for (const char* code : TranslatedLanguages)
        if (language == code) return true;
    return false;
}

}  // namespace

std::string ChooseLanguage(const EnvironmentLookup& lookup)
{
    std::string_view locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // A variable set to an empty text counts as unset, so the next one is tried.
        locale = Value(lookup, name);
        if (!locale.empty()) break;
    }
    if (IsCLocale(locale)) return {};

    std::string_view wanted = Value(lookup, "LANGUAGE");
    while (!wanted.empty()) {
        const std::size_t colon = wanted.find(':');
        const std::string_view entry = wanted.substr(0, colon);
        // With "pt:de_AT", "pt" is passed over and "de" is returned.
        if (IsTranslated(LanguageOf(entry))) return std::string(LanguageOf(entry));
        // Without a colon the list must be emptied here: npos + 1 wraps to 0 and would try the
        // same entry forever.
        wanted = colon == std::string_view::npos ? std::string_view() : wanted.substr(colon + 1);
    }
    if (IsTranslated(LanguageOf(locale))) return std::string(LanguageOf(locale));
    return {};
}

}  // namespace tarvolin
