# Embeds the pictures under the names the windows load them by (":/BITMAP0" ...);
# the @2x files are picked up on high-DPI screens.
set(TARVOLIN_PICTURES background title MAINICON
    BITMAP0 BITMAP1 BITMAP2 BITMAP3 BITMAP4 BITMAP5 BITMAP6 BITMAP7 BITMAP8 BITMAP9 BITMAP10)
set(TARVOLIN_PICTURE_FILES)
foreach(picture IN LISTS TARVOLIN_PICTURES)
    foreach(scale "" "@2x")
        set(file ${PROJECT_SOURCE_DIR}/resources/pictures/${picture}${scale}.png)
        if(EXISTS ${file})
            set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${picture}${scale})
            list(APPEND TARVOLIN_PICTURE_FILES ${file})
        endif()
    endforeach()
endforeach()
# The icon at the other sizes a window manager or desktop may ask for (":/MAINICON-16" ...).
foreach(size 16 48 128 256)
    set(file ${PROJECT_SOURCE_DIR}/resources/pictures/MAINICON-${size}.png)
    set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS MAINICON-${size})
    list(APPEND TARVOLIN_PICTURE_FILES ${file})
endforeach()
if(TARVOLIN_PICTURE_FILES)
    qt_add_resources(tarvolin_windows tarvolin_pictures PREFIX / FILES ${TARVOLIN_PICTURE_FILES})
endif()
