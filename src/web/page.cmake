# Writes the page: the script of the module, the dialogue's view, the planner's parts joined in
# the order given, and the users' guide put into the HTML.
#
#   cmake -DPAGE=<page.html> -DMODULE=<module .js> -DDIALOGUE=<dialogue.js>
#     -DPLANNER=<part.js|...> -DREADME=<Readme.utf8.txt> -DOUTPUT=<page> -P page.cmake

cmake_minimum_required(VERSION 3.25)

file(READ ${PAGE} page)
# The comments of the style sheet and the markup go, as the scripts' comment lines do below: they
# are for the source's readers.
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" page "${page}")
string(REGEX REPLACE "<!--([^-]|-[^-])*-->" "" page "${page}")
string(REPLACE "|" ";" PLANNER "${PLANNER}")
foreach(part MODULE DIALOGUE PLANNER)
  set(script "")
  foreach(file IN LISTS ${part})
    file(READ ${file} text)
    string(APPEND script "${text}")
  endforeach()
  # The page's own scripts go in without their comment lines and indentation, which the sources
  # keep for their readers: no script of ours has a string or template that spans lines.
  if(NOT part STREQUAL "MODULE")
    string(REGEX REPLACE "\n[ \t]*//[^\n]*" "" script "${script}")
    string(REGEX REPLACE "\n[ \t]+" "\n" script "${script}")
  endif()
  # Inside a script element, only "</script" could end it early.
  string(TOLOWER "${script}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "${${part}} holds </script and cannot be put inside the page")
  endif()
  string(REPLACE "@DUELCALC_${part}@" "${script}" page "${page}")
endforeach()

# The guide goes in as text: inside a pre element, only these three characters are markup.
file(READ ${README} guide)
string(REPLACE "&" "&amp;" guide "${guide}")
string(REPLACE "<" "&lt;" guide "${guide}")
string(REPLACE ">" "&gt;" guide "${guide}")
string(REPLACE "@DUELCALC_README@" "${guide}" page "${page}")
file(WRITE ${OUTPUT} "${page}")
