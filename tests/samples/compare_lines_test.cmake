# cmake -P compare_lines_test.cmake: the comparison's cases, so that a
# comparison that lets everything through (or nothing) is caught.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/compare_lines.cmake)

# Each case: Linux line | Windows line | TRUE when they count as the same.
set(cases
  "RPOS 1.234 0.500 2.000|RPOS 1.235 0.500 2.000|TRUE"
  "RPOS 1.235 0.500 2.000|RPOS 1.234 0.500 2.000|TRUE"
  "RPOS 1.234 0.500 2.000|RPOS 1.236 0.500 2.000|FALSE"
  "RVEL 1.2999 0 0|RVEL 1.3000 0 0|TRUE"
  "RVEL 0.0000 0 0|RVEL -0.0000 0 0|TRUE"
  "RVEL 0.0001 0 0|RVEL -0.0001 0 0|FALSE"
  "AROT 10.00 0 0|AROT 10.000 0 0|FALSE"
  "Date MJD 51982.5000694441|Date MJD 51982.5000694442|TRUE"
  "X 1.5e-05|X 1.6e-05|TRUE"
  "X 1.5e-05|X 1.5e-06|FALSE"
  "PRPLEVEL 0:1.000000|PRPLEVEL 0:0.999999|TRUE"
  "PRPLEVEL 0:1.000000|PRPLEVEL 1:1.000000|FALSE"
  "SEQ 2 1 0.5000|SEQ 2 2 0.5000|FALSE"
  "Ship Tug1|Ship Tug2|FALSE"
  "hud: (5,150) Arm 0.08|hud: (5,150) Arm 0.09|TRUE"
  "hud: (5,150) Arm 0.08|hud: (5,151) Arm 0.08|FALSE"
  "STATUS Orbiting Earth|STATUS Landed Earth|FALSE"
  "RPOS 1.234 0.500|RPOS 1.234 0.500 2.000|FALSE"
)
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 a)
  list(GET parts 1 b)
  list(GET parts 2 expected)
  hw_nearly_same("${a}" "${b}" ok)
  if(NOT ok STREQUAL expected)
    string(APPEND failures "  \"${a}\" against \"${b}\": ${ok}, expected ${expected}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "wrong comparisons:\n${failures}")
endif()
message("all comparison cases hold")
