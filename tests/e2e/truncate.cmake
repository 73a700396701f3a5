# cmake -DIN=<file> -DOUT=<file> -P truncate.cmake
# Writes the first half of IN to OUT: a description that stops in the middle of an item.
file(SIZE ${IN} size)
math(EXPR half "${size} / 2")
execute_process(COMMAND head -c ${half} ${IN} OUTPUT_FILE ${OUT} COMMAND_ERROR_IS_FATAL ANY)
