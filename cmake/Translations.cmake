# The program's message catalogues, res/translations/captiontest_LANGUAGE.ts: English (its
# plural forms only: the sources are English) and each language of l10n/Translations.h.
#
#   pf_add_catalogues(<target>)   checks each catalogue (cmake/CheckCatalogue.cmake: the build
#                                 fails on an unfinished entry, an empty one, or one whose
#                                 placeholders differ from its source's), compiles it with
#                                 lrelease and embeds it in <target> as :/translations/NAME.qm
#   update_translations           the target that refreshes the catalogues from the sources
#                                 with lupdate; new messages come in unfinished, to translate
#
# Debian's qt6-l10n-tools has lupdate and lrelease; Qt's own CMake functions for them come with
# its development tools (qt6-tools-dev, with Designer and libclang), which building needs for
# nothing else, so the two tools are called here directly.
set(PF_TRANSLATIONS_DIR ${PROJECT_SOURCE_DIR}/res/translations)
set(PF_CATALOGUE_LANGUAGES en ja ko zh_CN zh_TW)
set(PF_CHECK_CATALOGUE ${CMAKE_CURRENT_LIST_DIR}/CheckCatalogue.cmake)

set(qt_bin "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
find_program(PF_LRELEASE lrelease PATHS ${qt_bin} NO_DEFAULT_PATH)
find_program(PF_LUPDATE lupdate PATHS ${qt_bin} NO_DEFAULT_PATH)
if(NOT PF_LRELEASE OR NOT PF_LUPDATE)
  message(FATAL_ERROR "Qt 6's lrelease and lupdate are not in ${qt_bin}: install qt6-l10n-tools")
endif()

function(pf_add_catalogues target)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set(qms "")
  foreach(language IN LISTS PF_CATALOGUE_LANGUAGES)
    set(ts ${PF_TRANSLATIONS_DIR}/captiontest_${language}.ts)
    set(qm ${out_dir}/captiontest_${language}.qm)
    add_custom_command(
      OUTPUT ${qm}
      COMMAND ${CMAKE_COMMAND} -DTS=${ts} -DQM=${qm} -DLRELEASE=${PF_LRELEASE} -P ${PF_CHECK_CATALOGUE}
      DEPENDS ${ts} ${PF_CHECK_CATALOGUE}
      COMMENT "Checking and compiling captiontest_${language}.ts"
      VERBATIM)
    list(APPEND qms ${qm})
  endforeach()
  # Stored as they are: a compressed catalogue is unpacked into the heap as it loads, and the
  # decompressor's code comes into memory with it, about 200 kB before the window's first frame
  # for a catalogue of 4 kB. Stored, the translator reads the catalogue where it lies.
  qt_add_resources(${target} pf_catalogues PREFIX /translations BASE ${out_dir} FILES ${qms}
                   OPTIONS --no-compress)
endfunction()

# Messages are read where the sources call Translate(context, source, disambiguation, n), as
# QCoreApplication::translate is called. Catalogues carry no line numbers, so that a change of
# code elsewhere leaves them alone, and nothing of messages the sources no longer have.
set(lupdate_options -tr-function-alias translate+=Translate -locations none -no-obsolete -no-ui-lines
                    -extensions cpp,h)
set(translated_ts "")
foreach(language IN LISTS PF_CATALOGUE_LANGUAGES)
  if(NOT language STREQUAL "en")
    list(APPEND translated_ts ${PF_TRANSLATIONS_DIR}/captiontest_${language}.ts)
  endif()
endforeach()
add_custom_target(update_translations
  COMMAND ${PF_LUPDATE} ${lupdate_options} platform src -ts ${translated_ts}
  COMMAND ${PF_LUPDATE} ${lupdate_options} -pluralonly platform src -ts ${PF_TRANSLATIONS_DIR}/captiontest_en.ts
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Updating the message catalogues in res/translations from the sources"
  VERBATIM)
