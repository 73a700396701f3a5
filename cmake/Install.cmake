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
# A stripped install (as the package's) also drops the compilers' version strings, as Debian's
# own packages do, from the executable and the Pango module (platform/fonts).
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    foreach(file ${CMAKE_INSTALL_BINDIR}/captiontest ${PF_PANGO_MODULE_DIR}/captiontest-pango.so)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                              \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/\${file}\"
                      COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
  endif()")
install(FILES res/${APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
install(FILES res/${APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The manual page and the changelog, compressed as Debian wants them: best compression, and no
# name or time stamp in the header, so the package is the same from one build to the next.
function(pf_gzip source output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()
set(man_gz ${CMAKE_BINARY_DIR}/captiontest.1.gz)
set(changelog_gz ${CMAKE_BINARY_DIR}/changelog.gz)
pf_gzip(${PROJECT_SOURCE_DIR}/docs/captiontest.1 ${man_gz})
pf_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog_gz})
add_custom_target(package_docs ALL DEPENDS ${man_gz} ${changelog_gz})
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# A version without a Debian revision makes a native package: its changelog is changelog.gz.
install(FILES ${changelog_gz} packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The newest changelog entry names the version being built.
file(STRINGS packaging/changelog changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^captiontest \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog starts with '${changelog_head}', not version ${PROJECT_VERSION}")
endif()

# What no linker sees, so dpkg-shlibdeps cannot find it: Qt's platform plugins, without which
# no window opens. The shared libraries the executable links come from dpkg-shlibdeps.
set(PF_PACKAGE_DEPENDS
    qt6-qpa-plugins
    qt6-wayland)
# The fonts the embedded font rules put first (the program runs without them, and its reports
# say what draws each caption whatever is installed), the desktop's own theme on GNOME and
# other GTK desktops, dark included, and Qt's own words (the error box's button, the names of
# keys) in the user's language; the program's own messages travel inside it.
set(PF_PACKAGE_RECOMMENDS
    fonts-dejavu-core
    fonts-liberation2
    fonts-noto-cjk
    qt6-gtk-platformtheme
    qt6-translations-l10n)

set(CPACK_PACKAGE_NAME captiontest)
set(CPACK_PACKAGE_VENDOR "The Caption Test developers")
# The project has no mailbox; example.org is reserved for examples and reaches nobody.
set(CPACK_PACKAGE_CONTACT "The Caption Test developers <captiontest@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "multilingual text test window")
set(CPACK_PACKAGE_DESCRIPTION
"Caption Test opens one window with six push buttons that all show the same
sample in Korean Hangul, English, CJK ideographs and Japanese Hiragana.

One standard button takes its caption as narrow text in the code page of the
locale, so a Western locale shows question marks for what that code page
cannot hold. Five Unicode buttons show the sample exactly, each in another
font. Every caption names the button's class and font, so the window itself
says what renders each line.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
list(JOIN PF_PACKAGE_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN PF_PACKAGE_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
include(CPack)
