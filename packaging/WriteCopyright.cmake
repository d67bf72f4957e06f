# Writes Debian's copyright file with the licence of the font Tockwell's page ships, taken
# from the licence file that comes with the font, so that the two always agree.
# Expects TEMPLATE (copyright.in), FONT_LICENCE (the font's OFL.txt) and OUTPUT.
cmake_minimum_required(VERSION 3.25)
if(NOT EXISTS "${FONT_LICENCE}")
  message(FATAL_ERROR "the font's licence is missing: ${FONT_LICENCE}")
endif()
file(READ "${FONT_LICENCE}" text)
# The licence itself; the lines above it name the font's authors, which the Files paragraph
# states.
string(FIND "${text}" "SIL OPEN FONT LICENSE Version 1.1" start)
if(start LESS 0)
  message(FATAL_ERROR "${FONT_LICENCE} does not hold the SIL Open Font License 1.1")
endif()
string(SUBSTRING "${text}" ${start} -1 text)
string(REPLACE "\r" "" text "${text}")
string(REGEX REPLACE "[ \t]+\n" "\n" text "${text}")
string(STRIP "${text}" text)
# The copyright format's continuation lines: each indented by a space, an empty one as " .".
string(REPLACE "\n" "\n " text " ${text}")
foreach(pass 1 2)
  string(REPLACE "\n \n" "\n .\n" text "${text}")
endforeach()
set(FONT_LICENCE_TEXT "${text}")
file(READ "${TEMPLATE}" copyright)
string(REPLACE "@FONT_LICENCE@" "${FONT_LICENCE_TEXT}" copyright "${copyright}")
file(WRITE "${OUTPUT}" "${copyright}")
