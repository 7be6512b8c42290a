# `make package`: a Debian package of the installed tree, built by CPack. Debian keeps
# games in section "games" with their programs in /usr/games, as the install rules do.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Tarvolin developers <tarvolin@example.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
# The libraries the programs link, found by dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The first line is the short description; Debian asks that it not begin with the
# package's name. The rest is the extended description, whose lines CPack indents; an
# empty line parts two paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "hangman game with word lists and high scores
Tarvolin is a single-player game of hangman for the desktop. Press Go! to
get a hidden word shown as a row of asterisks and guess it with the 26
letter buttons; every wrong guess adds a stage to the gallows, and the
tenth loses the word.

Fifty words make a series, and a good series earns a place in the word
list's ten-place high-score table. Nine sample word lists come with the
game, and the tarvolin-wordlist command makes new lists from plain word
files, such as a spelling dictionary.")
# Debian ships programs without their debugging symbols.
set(CPACK_STRIP_FILES ON)

# Debian's copyright and changelog files, which every package carries.
set(doc_folder ${CMAKE_CURRENT_BINARY_DIR}/debian-doc)
add_custom_command(OUTPUT ${doc_folder}/changelog.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_folder}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${doc_folder}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${doc_folder}/changelog.gz)
install(FILES packaging/copyright ${doc_folder}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvolin)

include(CPack)
