# The game's languages besides English, read once from translations/languages.txt: the list
# TARVOLIN_LANGUAGES for the translations and the header of the same list for the code.
set(TARVOLIN_LANGUAGES_FILE ${PROJECT_SOURCE_DIR}/translations/languages.txt)
file(STRINGS ${TARVOLIN_LANGUAGES_FILE} TARVOLIN_LANGUAGES REGEX "^[a-z]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${TARVOLIN_LANGUAGES_FILE})

list(TRANSFORM TARVOLIN_LANGUAGES PREPEND "\"" OUTPUT_VARIABLE quoted)
list(TRANSFORM quoted APPEND "\"")
list(JOIN quoted ", " TARVOLIN_LANGUAGE_ARRAY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/TranslatedLanguages.h.in generated/TranslatedLanguages.h @ONLY)
