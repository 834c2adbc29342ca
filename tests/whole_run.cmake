# One run of the built program: answers from a file, the dialogue into a file, checked byte for
# byte.
#
#   cmake -DPROGRAM=<program> [-DEMULATOR=<runner of the program>] [-DARGS=<its arguments, by blanks>]
#         [-DENCODING=<cp1251|utf-8>] -DINPUT=<answers> -DEXPECTED=<dialogue in UTF-8>
#         -DSTATUS=<exit status> -DICONV=<iconv> -DWORK=<scratch folder> -P whole_run.cmake
#
# The dialogue, in ENCODING (Windows-1251 if not given) and turned into UTF-8 when it is not,
# must equal EXPECTED, and the run must end with STATUS.

cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM INPUT EXPECTED STATUS ICONV WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "whole_run.cmake needs -D${variable}=...")
  endif()
endforeach()
if(NOT DEFINED ENCODING)
  set(ENCODING cp1251)
endif()

separate_arguments(ARGS UNIX_COMMAND "${ARGS}")

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(
  COMMAND ${EMULATOR} ${PROGRAM} ${ARGS}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${WORK}/program.out
  ERROR_FILE ${WORK}/program.err
  RESULT_VARIABLE status
  TIMEOUT 60)
if(NOT status STREQUAL STATUS)
  message(FATAL_ERROR "the run ended with '${status}', not with ${STATUS}")
endif()

set(dialogue ${WORK}/program.out)
if(ENCODING STREQUAL "cp1251")
  execute_process(
    COMMAND ${ICONV} -f CP1251 -t UTF-8
    INPUT_FILE ${WORK}/program.out
    OUTPUT_FILE ${WORK}/program.out.utf8
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "iconv could not convert the dialogue")
  endif()
  set(dialogue ${WORK}/program.out.utf8)
endif()

execute_process(
  COMMAND ${CMAKE_COMMAND} -E compare_files ${dialogue} ${EXPECTED}
  RESULT_VARIABLE differ)
if(differ)
  find_program(DIFF diff)
  if(DIFF)
    execute_process(COMMAND ${DIFF} -u --text ${EXPECTED} ${dialogue})
  endif()
  message(FATAL_ERROR "${dialogue} differs from ${EXPECTED}")
endif()
