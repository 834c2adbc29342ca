# Writes the users' Readme.txt in the dialogue's encoding from its UTF-8 source:
#   cmake -DSOURCE=<UTF-8 text> -DOUTPUT=<Readme.txt> -DENCODING=<CP1251|UTF-8> -DICONV=<iconv>
#         -P readme.cmake
# In Windows-1251 the lines end with CR LF, for Windows Notepad; in UTF-8 they stay as written.
# A character without a Windows-1251 byte stops the build, as it does in the dialogue.
cmake_minimum_required(VERSION 3.25)

if(ENCODING STREQUAL "UTF-8")
  file(READ ${SOURCE} text)
else()
  execute_process(
    COMMAND ${ICONV} -f UTF-8 -t CP1251 ${SOURCE}
    OUTPUT_VARIABLE text
    ERROR_VARIABLE error
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${SOURCE} has no Windows-1251 form: ${error}")
  endif()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
endif()
file(WRITE ${OUTPUT} "${text}")
