# Installing: `cmake --install build --prefix PREFIX`, and a .deb made by `cpack` in build/.
# The program folder PREFIX/lib/reel-vortex holds the player with its skins, icon and demo
# movie, as the build folder does; PREFIX/bin/reel-vortex links to it. The desktop entry, the
# icon in the icon theme and the movie type go where the desktop looks for them.

set(RV_PROGRAM_DIR lib/reel-vortex)

install(TARGETS reel-vortex RUNTIME DESTINATION ${RV_PROGRAM_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/skins DESTINATION ${RV_PROGRAM_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/assets/RV36.ico ${CMAKE_SOURCE_DIR}/assets/RV36.png DESTINATION ${RV_PROGRAM_DIR})
install(FILES ${CMAKE_BINARY_DIR}/demo/demo.swf DESTINATION ${RV_PROGRAM_DIR}/demo)

# A relative link, so that it holds wherever the prefix is.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/install)
file(CREATE_LINK ../${RV_PROGRAM_DIR}/reel-vortex ${CMAKE_BINARY_DIR}/install/reel-vortex SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/install/reel-vortex DESTINATION bin)

install(FILES ${CMAKE_SOURCE_DIR}/assets/RV36.png DESTINATION share/icons/hicolor/256x256/apps RENAME reel-vortex.png)
install(FILES ${CMAKE_SOURCE_DIR}/assets/reel-vortex-mime.xml DESTINATION share/mime/packages RENAME reel-vortex.xml)

# The desktop entry names the installed player by its full path, which is known only when
# installing (the prefix may be given then).
add_executable(reel-vortex-desktop-entry tools/desktop-entry/main.cpp src/options/DesktopEntry.cpp)
target_include_directories(reel-vortex-desktop-entry PRIVATE src)
target_link_libraries(reel-vortex-desktop-entry PRIVATE Qt6::Core)
rv_warnings(reel-vortex-desktop-entry)
install(CODE "
  set(entry \"${CMAKE_BINARY_DIR}/install/reel-vortex.desktop\")
  execute_process(COMMAND \"$<TARGET_FILE:reel-vortex-desktop-entry>\" \"\${CMAKE_INSTALL_PREFIX}/${RV_PROGRAM_DIR}\"
                  OUTPUT_FILE \"\${entry}\" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR \"the desktop entry could not be written for \${CMAKE_INSTALL_PREFIX}\")
  endif()
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\" TYPE FILE FILES \"\${entry}\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME reel-vortex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Shockwave Flash movie player with a skinnable control bar")
set(CPACK_PACKAGE_CONTACT "REEL VORTEX developers <reel-vortex@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
# Libraries are found by dpkg-shlibdeps; Qt's Japanese texts and a Japanese font are not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-noto-cjk")
include(CPack)
