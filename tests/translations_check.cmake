# The check the build runs on each message catalogue (cmake/CheckCatalogue.cmake): it passes the
# catalogues as they are, and fails a broken one, naming each message at fault.
#   cmake -DCHECK=<CheckCatalogue.cmake> -DCATALOGUES=<res/translations> -DWORK=<scratch dir> -P translations_check.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(check ts expected_rc)
  execute_process(COMMAND ${CMAKE_COMMAND} -DTS=${ts} -P ${CHECK} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(expected_rc EQUAL 0 AND NOT rc EQUAL 0)
    message(FATAL_ERROR "${ts} fails the check:\n${err}")
  elseif(NOT expected_rc EQUAL 0 AND rc EQUAL 0)
    message(FATAL_ERROR "${ts} passes the check")
  endif()
  set(stderr "${err}" PARENT_SCOPE)
endfunction()

file(GLOB catalogues ${CATALOGUES}/*.ts)
list(LENGTH catalogues count)
if(count LESS 5)
  message(FATAL_ERROR "${count} catalogues in ${CATALOGUES}")
endif()
foreach(ts IN LISTS catalogues)
  check(${ts} 0)
endforeach()

# Each fault a translator or an update can leave: an entry lupdate added and nobody translated,
# an empty plural form, a placeholder lost or one too many (arguments fill placeholders in the
# order of their numbers, so the rest would shift), a translation marked done but empty. A
# message of the sources no longer (vanished) is left alone, and a semicolon in a translation
# splits nothing.
file(READ ${CATALOGUES}/captiontest_ja.ts ja)
foreach(edit
    "<translation>%1 はインストールされています</translation>|<translation type=\"unfinished\">%1 はインストールされています</translation>"
    "<numerusform>%1: グリフ %n 個、すべて ASCII</numerusform>|<numerusform></numerusform>"
    "<translation>%1 はインストールされていません。代わりに %2 を使います</translation>|<translation>%1 はインストールされていません</translation>"
    "<translation>ウィンドウシステム: %1、拡大率 %2</translation>|<translation>ウィンドウシステム: %1、拡大率 %2 %3</translation>"
    "<translation>レポートをコピー</translation>|<translation></translation>"
    "<translation>英語</translation>|<translation type=\"vanished\"></translation>")
  string(REPLACE "|" ";" pair "${edit}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  string(FIND "${ja}" "${from}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "captiontest_ja.ts has no ${from}")
  endif()
  string(REPLACE "${from}" "${to}" ja "${ja}")
endforeach()
string(REPLACE "<translation>ロケール未設定</translation>" "<translation>ロケール;未設定</translation>" ja "${ja}")
file(WRITE ${WORK}/broken_ja.ts "${ja}")
check(${WORK}/broken_ja.ts 1)
foreach(said
    "\"%1 is installed\": unfinished"
    "\"%1: %n glyph(s), all ASCII\": empty"
    "\"%1 is not installed; %2 stands in for it\": placeholders '%1' where the source has '%1 %2'"
    "\"window system: %1, scale %2\": placeholders '%1 %2 %3' where the source has '%1 %2'"
    "\"Copy report\": no translation")
  string(FIND "${stderr}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the check does not say ${said}:\n${stderr}")
  endif()
endforeach()
foreach(unsaid "English" "no locale set")
  string(FIND "${stderr}" "\"${unsaid}\"" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the check finds fault with \"${unsaid}\":\n${stderr}")
  endif()
endforeach()

# Not a catalogue at all.
file(WRITE ${WORK}/other.ts "<html></html>\n")
check(${WORK}/other.ts 1)
