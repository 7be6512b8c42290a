# The game's languages besides English, read once from translations/languages.txt: the list
# TARVOLIN_LANGUAGES of their codes for the translations, and the header of the same list for
# the code, with every locale code that chooses each.
set(TARVOLIN_LANGUAGES_FILE ${PROJECT_SOURCE_DIR}/translations/languages.txt)
# As UTF-8, or a comment's non-ASCII letter would break its line in two.
file(STRINGS ${TARVOLIN_LANGUAGES_FILE} language_lines ENCODING UTF-8 REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARVOLIN_LANGUAGES_FILE})

set(TARVOLIN_LANGUAGES)
set(codes)
set(choices)
foreach(line IN LISTS language_lines)
    # The language's code, then the other codes that choose it.
    string(STRIP "${line}" line)
    string(REGEX REPLACE "[ \t]+" ";" names "${line}")
    list(GET names 0 language)
    list(APPEND TARVOLIN_LANGUAGES ${language})
    list(APPEND codes "\"${language}\"")
    foreach(name IN LISTS names)
        list(APPEND choices "{\"${name}\", \"${language}\"}")
    endforeach()
endforeach()
list(JOIN codes ", " TARVOLIN_LANGUAGE_ARRAY)
list(JOIN choices ", " TARVOLIN_LANGUAGE_NAME_ARRAY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/TranslatedLanguages.h.in generated/TranslatedLanguages.h @ONLY)
unset(language_lines)
unset(codes)
unset(choices)
