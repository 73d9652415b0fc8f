# Writes the manual page from what the built program prints for --help and --version,
# so that its options cannot drift from the command line's.
#
#   cmake -DPROGRAM=<built program> -DTEMPLATE=<page>.in -DOUTPUT=<page>
#         -DTRITHUC_RELEASE_DATE=<YYYY-MM-DD> -P ManPage.cmake
#
# The usage reads: "Usage: NAME [options]", a blank line, a one-line summary, a blank
# line, "Options:", then one option a line: two spaces, the option and its argument,
# two or more spaces, its description.

cmake_minimum_required(VERSION 3.22)

foreach(required PROGRAM TEMPLATE OUTPUT TRITHUC_RELEASE_DATE)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "ManPage.cmake needs -D${required}=...")
  endif()
endforeach()

function(run_program argument out)
  execute_process(COMMAND ${PROGRAM} ${argument} OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} ${argument} failed (${status})")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Roff text: backslashes printed as such, a dash that starts a word as a minus (an
# option's), and a leading dot or quote not read as a request.
function(roff_text text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REGEX REPLACE "(^|[ (|])-" "\\1\\\\-" text "${text}")
  string(REPLACE "\\--" "\\-\\-" text "${text}")
  string(REGEX REPLACE "^([.'])" "\\\\&\\1" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

run_program(--help usage)
run_program(--version version)
string(STRIP "${version}" PROGRAM_VERSION)

# CMake lists split at semicolons and treat brackets specially: hide both per line.
string(REPLACE ";" "<semicolon>" usage "${usage}")
string(REPLACE "[" "<open>" usage "${usage}")
string(REPLACE "]" "<close>" usage "${usage}")
string(REPLACE "\n" ";" lines "${usage}")

list(GET lines 0 usageLine)
if(NOT usageLine MATCHES "^Usage: ([^ ]+) ")
  message(FATAL_ERROR "${PROGRAM} --help does not start with a usage line: ${usageLine}")
endif()
set(PROGRAM "${CMAKE_MATCH_1}")
string(TOUPPER "${PROGRAM}" PAGE_TITLE)
list(GET lines 2 summary)
string(REGEX REPLACE "\\.$" "" summary "${summary}")
roff_text("${summary}" SUMMARY)

set(OPTIONS "")
set(inOptions FALSE)
foreach(line IN LISTS lines)
  string(REPLACE "<semicolon>" ";" line "${line}")
  string(REPLACE "<open>" "[" line "${line}")
  string(REPLACE "<close>" "]" line "${line}")
  if(line STREQUAL "Options:")
    set(inOptions TRUE)
  elseif(inOptions AND line MATCHES "^  (-[^ ]+)( [^ ]+)?   *([^ ].*)$")
    set(option "${CMAKE_MATCH_1}")
    set(argument "${CMAKE_MATCH_2}")
    roff_text("${CMAKE_MATCH_3}" description)
    string(REPLACE "-" "\\-" option "${option}")
    set(entry ".TP\n\\fB${option}\\fR")
    if(argument)
      string(STRIP "${argument}" argument)
      string(REPLACE "-" "\\-" argument "${argument}")
      string(APPEND entry " \\fI${argument}\\fR")
    endif()
    string(APPEND OPTIONS "${entry}\n${description}\n")
  elseif(inOptions AND NOT line STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --help has a line that is no option: '${line}'")
  endif()
endforeach()
if(OPTIONS STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} --help lists no options")
endif()
string(STRIP "${OPTIONS}" OPTIONS)

configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
