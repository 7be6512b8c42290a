# Embeds the pictures under the names the windows load them by (":/BITMAP0" ...); the @2x
# files are picked up on high-DPI screens, and the icon has further sizes a window manager or
# desktop may ask for (":/MAINICON-16" ...). Each PNG is packed at build time into the pixels
# the program draws (tools/pack_picture), so start-up decodes nothing. The 1x pictures and
# the icon sizes are stored uncompressed, next to each other, to be drawn from the program
# file itself; the @2x ones, copied anyway to take their pixel ratio, are compressed apart.
add_executable(pack_picture ${PROJECT_SOURCE_DIR}/tools/pack_picture/PackPicture.cpp
                            ${PROJECT_SOURCE_DIR}/windows/PictureData.h)
target_include_directories(pack_picture PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(pack_picture PRIVATE Qt6::Gui)

set(TARVOLIN_PICTURES background title MAINICON MAINICON-16 MAINICON-48 MAINICON-128 MAINICON-256
    BITMAP0 BITMAP1 BITMAP2 BITMAP3 BITMAP4 BITMAP5 BITMAP6 BITMAP7 BITMAP8 BITMAP9 BITMAP10)
foreach(scale "" "@2x")
    set(packed_files)
    foreach(picture IN LISTS TARVOLIN_PICTURES)
        set(source ${PROJECT_SOURCE_DIR}/resources/pictures/${picture}${scale}.png)
        if(EXISTS ${source})
            set(packed ${CMAKE_CURRENT_BINARY_DIR}/pictures/${picture}${scale}.pix)
            add_custom_command(OUTPUT ${packed}
                COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/pictures
                COMMAND pack_picture ${source} ${packed}
                DEPENDS pack_picture ${source}
                VERBATIM)
            set_source_files_properties(${packed} PROPERTIES QT_RESOURCE_ALIAS ${picture}${scale} GENERATED TRUE)
            list(APPEND packed_files ${packed})
        endif()
    endforeach()
    if(scale STREQUAL "")
        qt_add_resources(tarvolin_windows tarvolin_pictures PREFIX / FILES ${packed_files} OPTIONS -no-compress)
    elseif(packed_files)
        qt_add_resources(tarvolin_windows tarvolin_sharp_pictures PREFIX / FILES ${packed_files})
    endif()
endforeach()
