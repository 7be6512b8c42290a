# Where an installation puts each part, relative to its prefix. The programs find each
# other and their data from their own place at run time, so one build installs under any
# prefix (`cmake --install build --prefix DIR`).
include(GNUInstallDirs)
set(TARVOLIN_DATA_DESTINATION ${CMAKE_INSTALL_DATADIR}/games/tarvolin)
set(TARVOLIN_LAUNCHER_DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tarvolin)

# Debian keeps games in PREFIX/games under the system's prefixes, /usr and /usr/local.
# Under any other (~/.local) they go to PREFIX/bin, which a user's PATH has. The prefix is
# known only when installing, so this runs then and sets `tarvolin_programs`.
set(TARVOLIN_CHOOSE_PROGRAM_FOLDER [[
    if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
        set(tarvolin_programs games)
    else()
        set(tarvolin_programs bin)
    endif()
]])

# Both program folders lie directly in the prefix, so the data is the same way from either.
file(RELATIVE_PATH TARVOLIN_DATA_FROM_PROGRAMS /prefix/bin /prefix/${TARVOLIN_DATA_DESTINATION})
file(RELATIVE_PATH TARVOLIN_DATA_FROM_LAUNCHER
    /prefix/${TARVOLIN_LAUNCHER_DESTINATION} /prefix/${TARVOLIN_DATA_DESTINATION})
