# One run of the built program: answers from a file, the dialogue into a file, checked byte for
# byte.
#
#   cmake -DPROGRAM=<program> [-DEMULATOR=<runner of the program>] -DENCODING=<CP1251|UTF-8>
#         -DINPUT=<answers> -DICONV=<iconv> -DWORK=<scratch folder>
#         ( -DEXPECTED=<dialogue in UTF-8> -DSTATUS=<exit status>
#         | -DREFERENCE=<the same program built for CP1251> )
#         -P whole_run.cmake
#
# With EXPECTED, the dialogue, turned into UTF-8 when it is in Windows-1251, must equal that file
# and the run must end with STATUS. With REFERENCE, the UTF-8 program must write exactly what the
# reference writes once converted by iconv, on standard output and standard error alike, and end
# with the same status.

cmake_minimum_required(VERSION 3.25)

foreach(variable PROGRAM ENCODING INPUT ICONV WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "whole_run.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

# Runs `program` on the answers; sets <prefix>_status and leaves its output in WORK.
function(run prefix program)
  execute_process(
    COMMAND ${EMULATOR} ${program}
    INPUT_FILE ${INPUT}
    OUTPUT_FILE ${WORK}/${prefix}.out
    ERROR_FILE ${WORK}/${prefix}.err
    RESULT_VARIABLE status
    TIMEOUT 60)
  set(${prefix}_status "${status}" PARENT_SCOPE)
endfunction()

# Converts a Windows-1251 file into UTF-8 with iconv.
function(to_utf8 from to)
  execute_process(
    COMMAND ${ICONV} -f CP1251 -t UTF-8
    INPUT_FILE ${from}
    OUTPUT_FILE ${to}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "iconv could not convert ${from}")
  endif()
endfunction()

# Fails unless the two files hold the same bytes, showing where they differ.
function(expect_same_bytes actual expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
    RESULT_VARIABLE differ)
  if(differ)
    find_program(DIFF diff)
    if(DIFF)
      execute_process(COMMAND ${DIFF} -u --text ${expected} ${actual})
    endif()
    message(FATAL_ERROR "${actual} differs from ${expected}")
  endif()
endfunction()

run(program ${PROGRAM})

if(DEFINED REFERENCE)
  if(NOT ENCODING STREQUAL "UTF-8")
    message(FATAL_ERROR "a reference run is compared with a UTF-8 build only")
  endif()
  run(reference ${REFERENCE})
  if(NOT program_status STREQUAL reference_status)
    message(FATAL_ERROR
      "the UTF-8 build ended with ${program_status}, the CP1251 build with ${reference_status}")
  endif()
  foreach(stream out err)
    to_utf8(${WORK}/reference.${stream} ${WORK}/reference.${stream}.utf8)
    expect_same_bytes(${WORK}/program.${stream} ${WORK}/reference.${stream}.utf8)
  endforeach()
else()
  if(NOT program_status STREQUAL STATUS)
    message(FATAL_ERROR "the run ended with '${program_status}', not with ${STATUS}")
  endif()
  set(dialogue ${WORK}/program.out)
  if(ENCODING STREQUAL "CP1251")
    to_utf8(${WORK}/program.out ${WORK}/program.out.utf8)
    set(dialogue ${WORK}/program.out.utf8)
  endif()
  expect_same_bytes(${dialogue} ${EXPECTED})
endif()
