# What `cmake --install` puts where: the programs, the launcher the desktop entry runs,
# the help file and sample lists, the desktop entry, metainfo, icons and manual pages.
# The places come from cmake/Layout.cmake. The data folder is the game's own and never the
# player's ($XDG_DATA_HOME/tarvolin), so installing again leaves the player's files alone.
set(TARVOLIN_APP_ID org.tarvolin.Tarvolin)
include(cmake/Release.cmake)

install(CODE "${TARVOLIN_CHOOSE_PROGRAM_FOLDER}")
# The destination is read when installing, after the choice above.
install(TARGETS tarvolin tarvolin-wordlist RUNTIME DESTINATION "\${tarvolin_programs}")
install(TARGETS tarvolin-launcher RUNTIME DESTINATION ${TARVOLIN_LAUNCHER_DESTINATION})
# The launcher starts the game through a link beside it, made where the game went. Like CMake's
# own, the list of installed files names it without the staging folder (DESTDIR).
install(CODE "
    set(installed \"\${CMAKE_INSTALL_PREFIX}/${TARVOLIN_LAUNCHER_DESTINATION}/tarvolin\")
    set(link \"\$ENV{DESTDIR}\${installed}\")
    file(RELATIVE_PATH target \"/prefix/${TARVOLIN_LAUNCHER_DESTINATION}\" \"/prefix/\${tarvolin_programs}/tarvolin\")
    message(STATUS \"Installing: \${link} -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\${link}\" SYMBOLIC)
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${installed}\")
")
# The help is read from here, not copied, so an upgrade brings the new one.
install(FILES ${TARVOLIN_HELP_FILES} ${TARVOLIN_SAMPLE_LIST_FILES} DESTINATION ${TARVOLIN_DATA_DESTINATION})

# The icon in the hicolor theme, at each size the painter makes, and scalable.
foreach(entry IN ITEMS "16|MAINICON-16" "22|MAINICON-22" "24|MAINICON-24" "32|MAINICON" "48|MAINICON-48"
                       "64|MAINICON@2x" "128|MAINICON-128" "256|MAINICON-256")
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 size)
    list(GET parts 1 picture)
    install(FILES resources/pictures/${picture}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
        RENAME ${TARVOLIN_APP_ID}.png)
endforeach()
install(FILES resources/pictures/MAINICON.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${TARVOLIN_APP_ID}.svg)

configure_file(packaging/${TARVOLIN_APP_ID}.metainfo.xml.in ${TARVOLIN_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${TARVOLIN_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The desktop entry names the launcher by its full path, which is known only when
# installing (a package installs under another prefix than a plain build), so it is
# written then, straight into the installed tree.
install(CODE "
    set(launcher \"${TARVOLIN_LAUNCHER_DESTINATION}/tarvolin-launcher\")
    if(NOT IS_ABSOLUTE \"\${launcher}\")
        set(launcher \"\${CMAKE_INSTALL_PREFIX}/\${launcher}\")
    endif()
    set(installed \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications/${TARVOLIN_APP_ID}.desktop\")
    set(entry \"\$ENV{DESTDIR}\${installed}\")
    message(STATUS \"Installing: \${entry}\")
    file(READ \"${PROJECT_SOURCE_DIR}/packaging/${TARVOLIN_APP_ID}.desktop.in\" text)
    string(REPLACE \"@TARVOLIN_LAUNCHER@\" \"\${launcher}\" text \"\${text}\")
    file(WRITE \"\${entry}\" \"\${text}\")
    list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${installed}\")
")

# Manual pages, their heading given the release's version and date, compressed as Debian
# keeps them.
set(manual_pages)
foreach(page IN ITEMS tarvolin tarvolin-wordlist)
    set(dated ${CMAKE_CURRENT_BINARY_DIR}/man/${page}.6)
    configure_file(packaging/${page}.6 ${dated} @ONLY)
    set(compressed ${dated}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND gzip -9 -n -c ${dated} > ${compressed}
        DEPENDS ${dated}
        VERBATIM)
    list(APPEND manual_pages ${compressed})
endforeach()
add_custom_target(manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
