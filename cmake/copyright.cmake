# Writes the Debian package's copyright file, in the machine-readable format, from LICENSE:
#   cmake -DLICENSE=<LICENSE> -DOUTPUT=<copyright> -DCONTACT=<name and address> -P copyright.cmake
cmake_minimum_required(VERSION 3.25)

file(READ ${LICENSE} licence)
if(NOT licence MATCHES "^MIT License\n\nCopyright \\(c\\) ([^\n]+)\n\n(.*[^\n])\n*$")
  message(FATAL_ERROR "${LICENSE} is not the MIT licence with one copyright line")
endif()
set(holder "${CMAKE_MATCH_1}")
string(REPLACE "\n" ";" terms "${CMAKE_MATCH_2}")  # the terms hold no semicolon

# Each line of the text indented by one blank; an empty line is " .".
set(body "")
foreach(line IN LISTS terms)
  if(line STREQUAL "")
    string(APPEND body " .\n")
  else()
    string(APPEND body " ${line}\n")
  endif()
endforeach()

file(WRITE ${OUTPUT}
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: duelcalc
Upstream-Contact: ${CONTACT}

Files: *
Copyright: ${holder}
License: Expat
${body}")
