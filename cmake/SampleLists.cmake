# The sample word lists, made by tarvolin-wordlist from the plain word files in
# wordlists/ into <build>/wordlists/, where `make run`, the tests and install take them.
# A list in another language is named for it (animals.de, or animals.pt_BR for a language
# of one country) and written in A to Z as its players write crosswords: the maker's
# --fold=LANG with the language its name gives (German Ä as AE, Spanish words with Ñ left
# out); the launcher gives a player the English lists and those in their language. The
# third field holds any other options of the maker.
set(TARVOLIN_SAMPLE_LISTS
    "animals|Animals"
    "countries|Countries"
    "fruitveg|Fruit and Vegetables"
    "general|General"
    "instruments|Musical Instruments"
    "jobs|Jobs"
    "kitchen|Kitchen Things"
    "sports|Sports"
    "weather|Weather and Nature"
    "animals.de|Tiere"
    "animals.fr|Animaux"
    "animals.es|Animales"
    "animals.it|Animali"
    "animals.nl|Dieren"
    "animals.ca|Els animals"
    "animals.pt_BR|Animais"
    "animals.pl|Zwierzaki"
    "animals.da|Dyr"
    "animals.nb|Dyreriket"
    "animals.sv|Djur"
    "animals.id|Hewan")

set(TARVOLIN_SAMPLE_LIST_FOLDER ${CMAKE_BINARY_DIR}/wordlists)
set(TARVOLIN_SAMPLE_LIST_FILES)
foreach(entry IN LISTS TARVOLIN_SAMPLE_LISTS)
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 stem)
    list(GET parts 1 name)
    set(options)
    list(LENGTH parts fields)
    if(fields GREATER 2)
        list(GET parts 2 options)
    endif()
    # The language is what follows the name's last dot, without its country.
    if(stem MATCHES "\\.([a-z]+)(_[A-Z]+)?$")
        list(APPEND options --fold=${CMAKE_MATCH_1})
    endif()
    set(list_file ${TARVOLIN_SAMPLE_LIST_FOLDER}/${stem}.hwl)
    add_custom_command(OUTPUT ${list_file}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TARVOLIN_SAMPLE_LIST_FOLDER}
        COMMAND tarvolin-wordlist ${name} ${PROJECT_SOURCE_DIR}/wordlists/${stem}.txt -o ${list_file} --force ${options}
        DEPENDS tarvolin-wordlist ${PROJECT_SOURCE_DIR}/wordlists/${stem}.txt
        COMMENT "Making the sample list ${stem}.hwl"
        VERBATIM)
    list(APPEND TARVOLIN_SAMPLE_LIST_FILES ${list_file})
endforeach()
add_custom_target(sample_lists ALL DEPENDS ${TARVOLIN_SAMPLE_LIST_FILES})
