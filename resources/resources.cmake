# Embeds the pictures under the names the windows load them by (":/BITMAP0" ...); the @2x
# files are picked up on high-DPI screens, and the icon has further sizes a window manager or
# desktop may ask for (":/MAINICON-16" ...). Each PNG is packed at build time into the pixels
# the program draws (tools/pack_picture), so start-up decodes nothing. The 1x pictures and
# the icon sizes are stored uncompressed, next to each other, to be drawn from the program
# file itself; the other @2x ones, copied anyway to take their pixel ratio, are compressed.
# Shown at every start: the window's pictures and every size of the icon (its @2x picture is
# also its 64-pixel size). The stage pictures are shown from the first Go! on.
set(TARVOLIN_START_PICTURES background title MAINICON MAINICON@2x MAINICON-16 MAINICON-48 MAINICON-128 MAINICON-256)
set(TARVOLIN_STAGE_PICTURES BITMAP0 BITMAP1 BITMAP2 BITMAP3 BITMAP4 BITMAP5 BITMAP6 BITMAP7 BITMAP8 BITMAP9 BITMAP10)
set(TARVOLIN_SHARP_PICTURES background@2x title@2x)
foreach(stage IN LISTS TARVOLIN_STAGE_PICTURES)
    list(APPEND TARVOLIN_SHARP_PICTURES ${stage}@2x)
endforeach()

# Packs each picture and adds its packed form to the list `files`.
function(tarvolin_pack_pictures files)
    set(packed_files)
    foreach(picture IN LISTS ARGN)
        set(source ${PROJECT_SOURCE_DIR}/resources/pictures/${picture}.png)
        set(packed ${CMAKE_CURRENT_BINARY_DIR}/pictures/${picture}.pix)
        add_custom_command(OUTPUT ${packed}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
            COMMAND pack_picture ${source} ${packed}
            DEPENDS pack_picture ${source}
            VERBATIM)
        set_source_files_properties(${packed} PROPERTIES QT_RESOURCE_ALIAS ${picture} GENERATED TRUE)
        list(APPEND packed_files ${packed})
    endforeach()
    set(${files} ${packed_files} PARENT_SCOPE)
endfunction()

# Each set is its own block of the program file, so what a start pages in lies together.
tarvolin_pack_pictures(start_files ${TARVOLIN_START_PICTURES})
tarvolin_pack_pictures(stage_files ${TARVOLIN_STAGE_PICTURES})
tarvolin_pack_pictures(sharp_files ${TARVOLIN_SHARP_PICTURES})
qt_add_resources(tarvolin_windows tarvolin_start_pictures PREFIX / FILES ${start_files} OPTIONS -no-compress)
qt_add_resources(tarvolin_windows tarvolin_stage_pictures PREFIX / FILES ${stage_files} OPTIONS -no-compress)
qt_add_resources(tarvolin_windows tarvolin_sharp_pictures PREFIX / FILES ${sharp_files})
