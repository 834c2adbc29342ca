# The package of a build, installed into a scratch folder and used from there:
#   cmake -DGENERATOR=<DEB|ZIP> -DBUILD_DIR=<build tree> -DCPACK=<cpack> [-DDPKG_DEB=<dpkg-deb>]
#         [-DEMULATOR=<runner of the program>] -DICONV=<iconv> -DREADME_ENCODING=<CP1251|UTF-8>
#         [-DPAGE=<the web page built>] -DSOURCE_DIR=<source tree> -DWORK=<scratch folder>
#         -P package_test.cmake
#
# The Debian package, unpacked as dpkg installs it, holds the program, its compressed manual page,
# Readme.txt, the copyright file and the changelog where the README says, and depends on the
# libraries the program needs; the Windows zip holds the program with Readme.txt and the licence
# beside it. With a page, each holds it too: in /usr/share/duelcalc/, or beside the program, the
# same bytes as the page built, and the program's --help names it there. Readme.txt says what its
# source says, and the program from the package plays the worked duel to the end.
cmake_minimum_required(VERSION 3.25)

foreach(variable GENERATOR BUILD_DIR CPACK ICONV README_ENCODING SOURCE_DIR WORK)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "package_test.cmake needs -D${variable}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

execute_process(
  COMMAND ${CPACK} -G ${GENERATOR} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK}/package
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log
  RESULT_VARIABLE failed)
file(GLOB packages ${WORK}/package/*.deb ${WORK}/package/*.zip)
list(LENGTH packages count)
if(failed OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made no single package:\n${log}")
endif()
message(STATUS "package: ${packages}")

set(root ${WORK}/root)
file(MAKE_DIRECTORY ${root})
if(GENERATOR STREQUAL "DEB")
  execute_process(
    COMMAND ${DPKG_DEB} --field ${packages} Depends
    OUTPUT_VARIABLE depends
    RESULT_VARIABLE failed)
  if(failed OR NOT depends MATCHES "libc6" OR NOT depends MATCHES "libstdc\\+\\+6")
    message(FATAL_ERROR "the package does not depend on the C and C++ libraries: '${depends}'")
  endif()
  execute_process(COMMAND ${DPKG_DEB} -x ${packages} ${root} RESULT_VARIABLE failed)
  set(program usr/bin/duelcalc)
  set(readme usr/share/doc/duelcalc/Readme.txt)
  set(page usr/share/duelcalc/duelcalc.html)
  set(others usr/share/man/man1/duelcalc.1.gz usr/share/doc/duelcalc/copyright
    usr/share/doc/duelcalc/changelog.gz)
else()
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${packages}
    WORKING_DIRECTORY ${root} RESULT_VARIABLE failed)
  get_filename_component(top ${packages} NAME_WLE)  # the zip's one folder
  set(program ${top}/duelcalc.exe)
  set(readme ${top}/Readme.txt)
  set(page ${top}/duelcalc.html)
  set(others ${top}/LICENSE.txt)
endif()
if(failed)
  message(FATAL_ERROR "could not unpack ${packages}")
endif()
if(PAGE)
  list(APPEND others ${page})
elseif(EXISTS ${root}/${page})
  message(FATAL_ERROR "the package of a build without a page has one: ${page}")
endif()
foreach(file ${program} ${readme} ${others})
  if(NOT EXISTS ${root}/${file})
    message(FATAL_ERROR "the package has no ${file}")
  endif()
endforeach()

# The page is the one built, byte for byte, and --help names it where the package put it.
if(PAGE)
  file(SHA256 ${PAGE} built)
  file(SHA256 ${root}/${page} packed)
  if(NOT packed STREQUAL built)
    message(FATAL_ERROR "the package's ${page} is not the page built, ${PAGE}")
  endif()
  execute_process(
    COMMAND ${EMULATOR} ${root}/${program} --help --encoding=utf-8
    OUTPUT_VARIABLE usage
    RESULT_VARIABLE failed)
  string(REGEX MATCH "\nВеб-страница с калькулятором: ([^\n]*)\n" line "${usage}")
  set(named ${CMAKE_MATCH_1})
  if(named MATCHES "^Z:")  # under wine
    string(REGEX REPLACE "^Z:" "" named "${named}")
    string(REPLACE "\\" "/" named "${named}")
  endif()
  if(failed OR NOT named STREQUAL "${root}/${page}")
    message(FATAL_ERROR "--help names the page '${named}', not '${root}/${page}':\n${usage}")
  endif()
endif()

# Readme.txt is its source, in Windows-1251 with every line ending in CR LF for Windows, in UTF-8
# as written elsewhere.
file(READ ${SOURCE_DIR}/doc/Readme.utf8.txt source)
if(README_ENCODING STREQUAL "CP1251")
  # Read as bytes: file(READ) without HEX drops the CRs.
  file(READ ${root}/${readme} hex HEX)
  string(REGEX MATCHALL ".." bytes "${hex}")
  string(REPLACE "0d;0a" "" bytes "${bytes}")
  if("0a" IN_LIST bytes OR "0d" IN_LIST bytes)
    message(FATAL_ERROR "Readme.txt has a line end other than CR LF")
  endif()
  execute_process(
    COMMAND ${ICONV} -f CP1251 -t UTF-8 ${root}/${readme}
    OUTPUT_VARIABLE text
    RESULT_VARIABLE failed)
  string(REPLACE "\r\n" "\n" text "${text}")
else()
  file(READ ${root}/${readme} text)
endif()
if(NOT text STREQUAL source)
  message(FATAL_ERROR "Readme.txt does not say what doc/Readme.utf8.txt says")
endif()

# The program from the package plays the worked duel: the whole dialogue, up to the 52%, and
# status 0.
execute_process(
  COMMAND ${CMAKE_COMMAND} -DPROGRAM=${root}/${program} -DEMULATOR=${EMULATOR}
    -DINPUT=${SOURCE_DIR}/tests/transcripts/worked_run.in
    -DEXPECTED=${SOURCE_DIR}/tests/transcripts/worked_run.expected -DSTATUS=0
    -DICONV=${ICONV} -DWORK=${WORK}/run -P ${SOURCE_DIR}/tests/whole_run.cmake
  RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "the program from the package did not play the worked duel")
endif()
