# Installation and the Debian package: the executable (its description, manifest, icon and font
# configuration are embedded in it), a desktop entry, the icon as a PNG and AppStream metainfo.
include(GNUInstallDirs)
set(APP_ID org.captiontest.CaptionTest)

set(icon_png ${CMAKE_BINARY_DIR}/${APP_ID}.png)
add_custom_command(
  OUTPUT ${icon_png}
  COMMAND iconconv png ${PROJECT_SOURCE_DIR}/res/captiontest.ico ${icon_png}
  DEPENDS iconconv ${PROJECT_SOURCE_DIR}/res/captiontest.ico
  VERBATIM)
add_custom_target(app_icon_png ALL DEPENDS ${icon_png})

install(TARGETS captiontest RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES res/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES res/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_PACKAGE_NAME captiontest)
set(CPACK_PACKAGE_VENDOR "The Caption Test developers")
set(CPACK_PACKAGE_CONTACT "The Caption Test developers <captiontest@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Multilingual text test window")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), qt6-qpa-plugins, qt6-wayland, libicu72, libfontconfig1, libxcb1, fonts-dejavu-core, fonts-liberation2, fonts-noto-cjk")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
