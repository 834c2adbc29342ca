# One whole run of the program under valgrind's memcheck: no error and no leak, and the exit
# status the run should end with.
#   -DVALGRIND= -DPROGRAM= -DINPUT= -DOUTPUT= -DSTATUS= -DLOG=
execute_process(
  COMMAND ${VALGRIND} -q --error-exitcode=99 --leak-check=full
    --errors-for-leak-kinds=definite,indirect --log-file=${LOG} ${PROGRAM}
  INPUT_FILE ${INPUT}
  OUTPUT_FILE ${OUTPUT}
  ERROR_QUIET
  RESULT_VARIABLE status)
file(READ ${LOG} report)
if(NOT status STREQUAL STATUS OR NOT report STREQUAL "")
  message(FATAL_ERROR "status ${status}, expected ${STATUS}\n${report}")
endif()
