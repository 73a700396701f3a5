# Runs formconv the way the build does and checks how it fails.
#   cmake -DFORMCONV=<tool> -DUNIT1_DFM=<text form> -DWORK=<scratch dir> -P formconv_cli.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run expected_rc)
  execute_process(COMMAND ${FORMCONV} ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL expected_rc)
    message(FATAL_ERROR "formconv ${ARGN}: exit ${rc}, expected ${expected_rc}\n${err}")
  endif()
  set(stderr "${err}" PARENT_SCOPE)
endfunction()

# Text -> stream -> text gives back the original.
run(0 ${UNIT1_DFM} ${WORK}/unit1.bin)
file(SIZE ${WORK}/unit1.bin size)
if(NOT size EQUAL 1757)
  message(FATAL_ERROR "unit1.bin is ${size} bytes, expected 1757")
endif()
run(0 ${WORK}/unit1.bin ${WORK}/unit1.dfm)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${UNIT1_DFM} ${WORK}/unit1.dfm
                RESULT_VARIABLE differ)
if(differ)
  message(FATAL_ERROR "unit1.dfm printed back differs from ${UNIT1_DFM}")
endif()

# Bad input: exit 1, the message names the file and the place, the old output stays.
file(WRITE ${WORK}/bad.dfm "object Form1: TForm1\n  Left = )\nend\n")
file(WRITE ${WORK}/out.bin "previous")
run(1 ${WORK}/bad.dfm ${WORK}/out.bin)
if(NOT stderr MATCHES "^formconv: [^\n]*bad.dfm: line 2, column 10: expected a value")
  message(FATAL_ERROR "unexpected message: ${stderr}")
endif()
file(READ ${WORK}/out.bin kept)
file(GLOB leftovers ${WORK}/out.bin.*)
if(NOT kept STREQUAL "previous" OR leftovers)
  message(FATAL_ERROR "a failed run touched the output: '${kept}' ${leftovers}")
endif()

run(1 ${WORK}/missing.dfm ${WORK}/out.bin)
run(2 ${UNIT1_DFM})
