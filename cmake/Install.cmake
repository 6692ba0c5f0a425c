# Install rules and the Debian package: the program, its desktop entry, icons from 16 pixels
# to scalable, AppStream metainfo and the manual page.
include(GNUInstallDirs)

set(desktop_dir ${PROJECT_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/res/desktop/treeview.desktop.in ${desktop_dir}/${TREEVIEW_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/desktop/treeview.metainfo.xml.in
               ${desktop_dir}/${TREEVIEW_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/desktop/treeview.1.in ${desktop_dir}/treeview.1.in @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/res/desktop/treeview.ru.1.in ${desktop_dir}/ru/treeview.1.in
               @ONLY)

# The desktop's icons: every hicolor size rendered from the one scalable drawing.
set(icon_svg ${PROJECT_SOURCE_DIR}/res/desktop/treeview.svg)
set(icon_sizes 16 22 24 32 48 64 128 256)
find_program(RSVG_CONVERT rsvg-convert)
if(NOT RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert was not found: on Debian install librsvg2-bin")
endif()
set(icon_commands)
foreach(size ${icon_sizes})
    set(folder ${desktop_dir}/hicolor/${size}x${size}/apps)
    list(APPEND icon_commands COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
         COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${folder}/${TREEVIEW_APP_ID}.png
                 ${icon_svg})
endforeach()
add_custom_command(
    OUTPUT ${desktop_dir}/icons.stamp
    ${icon_commands}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${desktop_dir}/hicolor/scalable/apps
    COMMAND ${CMAKE_COMMAND} -E copy ${icon_svg}
            ${desktop_dir}/hicolor/scalable/apps/${TREEVIEW_APP_ID}.svg
    COMMAND ${CMAKE_COMMAND} -E touch ${desktop_dir}/icons.stamp
    DEPENDS ${icon_svg}
    COMMENT "Writing the desktop icons")
# The manual's options, statuses and examples come from the table --help prints, in English
# and in Russian.
add_custom_command(
    OUTPUT ${desktop_dir}/treeview.1 ${desktop_dir}/treeview.1.gz
    COMMAND treeview_manpage ${desktop_dir}/treeview.1.in ${desktop_dir}/treeview.1 en
    COMMAND gzip -9n -c ${desktop_dir}/treeview.1 > ${desktop_dir}/treeview.1.gz
    DEPENDS treeview_manpage ${desktop_dir}/treeview.1.in
    COMMENT "Writing the manual page")
add_custom_command(
    OUTPUT ${desktop_dir}/ru/treeview.1 ${desktop_dir}/ru/treeview.1.gz
    COMMAND treeview_manpage ${desktop_dir}/ru/treeview.1.in ${desktop_dir}/ru/treeview.1 ru
    COMMAND gzip -9n -c ${desktop_dir}/ru/treeview.1 > ${desktop_dir}/ru/treeview.1.gz
    DEPENDS treeview_manpage ${desktop_dir}/ru/treeview.1.in
    COMMENT "Writing the Russian manual page")
# The program's own help window shows the manual page as text, in the run's language.
set(manual_sources)
foreach(language en ru)
    set(page ${desktop_dir}/treeview.1)
    if(language STREQUAL ru)
        set(page ${desktop_dir}/ru/treeview.1)
    endif()
    add_custom_command(
        OUTPUT ${desktop_dir}/manual-${language}.cpp
        COMMAND ${PROJECT_SOURCE_DIR}/tools/render-manual.sh ${page} ${desktop_dir}/manual-${language}.txt
        COMMAND ${CMAKE_COMMAND} -DINPUT=${desktop_dir}/manual-${language}.txt
                -DOUTPUT=${desktop_dir}/manual-${language}.cpp -DNAME=kManual_${language}
                -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
        DEPENDS ${page} ${PROJECT_SOURCE_DIR}/tools/render-manual.sh
                ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
        COMMENT "Writing the help window's manual (${language})")
    list(APPEND manual_sources ${desktop_dir}/manual-${language}.cpp)
endforeach()
add_library(manual STATIC res/Manual.cpp ${manual_sources})
target_include_directories(manual PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(window PRIVATE manual)

# The window's icon is the desktop's, at the sizes a window shows: the same images.
set(icon_sources)
foreach(size 16 32 48 64)
    set(png ${desktop_dir}/hicolor/${size}x${size}/apps/${TREEVIEW_APP_ID}.png)
    add_custom_command(
        OUTPUT ${desktop_dir}/icon-${size}.cpp
        COMMAND ${CMAKE_COMMAND} -DINPUT=${png} -DOUTPUT=${desktop_dir}/icon-${size}.cpp
                -DNAME=kIconPng${size} -P ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
        DEPENDS ${desktop_dir}/icons.stamp ${PROJECT_SOURCE_DIR}/cmake/EmbedText.cmake
        COMMENT "Embedding the ${size}-pixel icon")
    list(APPEND icon_sources ${desktop_dir}/icon-${size}.cpp)
endforeach()
add_library(icons STATIC ${icon_sources})
target_link_libraries(res PRIVATE icons)

add_custom_target(desktop_files ALL DEPENDS ${desktop_dir}/icons.stamp ${desktop_dir}/treeview.1.gz
                  ${desktop_dir}/ru/treeview.1.gz)

install(TARGETS treeview RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${desktop_dir}/${TREEVIEW_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${TREEVIEW_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${desktop_dir}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${desktop_dir}/treeview.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${desktop_dir}/ru/treeview.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
# Debian's documentation of a package: its copyright and (a native package's) changelog.
add_custom_command(
    OUTPUT ${desktop_dir}/changelog.gz
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/res/package/changelog > ${desktop_dir}/changelog.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/res/package/changelog)
add_custom_target(package_docs ALL DEPENDS ${desktop_dir}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/res/package/copyright ${desktop_dir}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME treeview)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "build a binary search tree by hand and watch it drawn")
# The extended description in lines of at most 80 characters, as Debian wants them.
set(CPACK_PACKAGE_DESCRIPTION
    "A dialog in which a binary search tree of unsigned 32-bit keys is built by
hand and drawn at once: every key a circle on a grid, the node just added or
found lit up. It finds the longest path through the tree and removes its
nodes, and writes the whole picture as PNG or SVG, also from the command line.")
set(CPACK_PACKAGE_CONTACT "treeview maintainers <maintainers@users.noreply.c-seed-03bbb633.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Qt's own dialogs (the file dialog, the key box's menu) in Russian beside the program; the
# program works without them, in English there.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_OUTPUT_FILE_PREFIX ${PROJECT_BINARY_DIR})
include(CPack)
