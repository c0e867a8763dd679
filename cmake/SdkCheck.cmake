# The syntax check of the module's sources against the simulator's SDK
# headers, run by CTest in script mode (tests/sdk/CMakeLists.txt):
#
#   cmake -DSDK_DIR=... -DCLANG=... -DTARGET=i686-w64-windows-gnu
#         -DMINGW_CXX=i686-w64-mingw32-g++-posix -DCHECK_DIR=<repo>/cmake/sdk
#         -DWORK_DIR=... -DINCLUDES=a|b|c [-DEXCLUDE=d|e]
#         [-DSOURCES=x.cpp|y.cpp | -DSOURCE_DIR=<repo>/module]
#         -P SdkCheck.cmake
#
# Every .cpp below SOURCE_DIR is found when the test runs, so sources added
# later are checked without touching the test. Each one is parsed by
# clang++ -fsyntax-only -fms-extensions for TARGET, with the MinGW cross
# compiler's C++ headers, the prelude of CHECK_DIR/check in front, and
# "orbiter_api.h" standing for the SDK's OrbiterAPI.h, VesselAPI.h and
# DrawAPI.h. A string literal passed as `char *` is an error, as it is for
# Microsoft's compiler in its standard mode.
#
# Without an SDK folder, clang or the cross compiler the check prints one
# line starting "SDK check skipped:" (the test's skip pattern) and passes.

cmake_minimum_required(VERSION 3.20)

if(NOT SDK_DIR)
  message("SDK check skipped: HULLWRIGHT_SDK_DIR is not set (configure with -DHULLWRIGHT_SDK_DIR=<SDK include folder>)")
  return()
endif()
# The Orbitersdk folder itself or its include folder.
if(EXISTS "${SDK_DIR}/include/OrbiterAPI.h")
  set(SDK_DIR "${SDK_DIR}/include")
endif()
if(NOT EXISTS "${SDK_DIR}/OrbiterAPI.h")
  message("SDK check skipped: HULLWRIGHT_SDK_DIR (${SDK_DIR}) holds no OrbiterAPI.h")
  return()
endif()
if(NOT CLANG OR NOT EXISTS "${CLANG}")
  message("SDK check skipped: clang++ was not found")
  return()
endif()
execute_process(COMMAND ${MINGW_CXX} -print-file-name=include/c++
                OUTPUT_VARIABLE cxx_include OUTPUT_STRIP_TRAILING_WHITESPACE
                RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0 OR NOT IS_DIRECTORY "${cxx_include}")
  message("SDK check skipped: ${MINGW_CXX} (the C++ headers for ${TARGET}) was not found")
  return()
endif()
execute_process(COMMAND ${MINGW_CXX} -dumpmachine
                OUTPUT_VARIABLE triple OUTPUT_STRIP_TRAILING_WHITESPACE)

if(SOURCES)
  string(REPLACE "|" ";" sources "${SOURCES}")
else()
  file(GLOB_RECURSE sources "${SOURCE_DIR}/*.cpp")
  list(SORT sources)
endif()
if(NOT sources)
  message(FATAL_ERROR "SDK check: no sources found under ${SOURCE_DIR}")
endif()

set(flags --target=${TARGET} -std=c++17 -fms-extensions -Werror=writable-strings
    -isystem ${cxx_include} -isystem ${cxx_include}/${triple})
set(includes -I${CHECK_DIR}/check -I${CHECK_DIR}/include)
# The module's own include folders, without our host's interface (EXCLUDE),
# whose place the SDK takes.
string(REPLACE "|" ";" extra "${INCLUDES}")
string(REPLACE "|" ";" exclude "${EXCLUDE}")
list(REMOVE_DUPLICATES extra)
foreach(dir IN LISTS extra)
  if(dir AND NOT dir IN_LIST exclude)
    list(APPEND includes -I${dir})
  endif()
endforeach()
list(APPEND includes -isystem ${SDK_DIR})

# The prelude (the whole C++ library and <windows.h>) is most of the parse:
# it is read once into a precompiled header.
file(MAKE_DIRECTORY "${WORK_DIR}")
set(pch "${WORK_DIR}/prelude-${TARGET}.pch")
execute_process(COMMAND ${CLANG} ${flags} -x c++-header ${CHECK_DIR}/check/prelude.h -o ${pch}
                RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "SDK check: the prelude does not parse for ${TARGET}:\n${err}")
endif()

set(failed 0)
foreach(src IN LISTS sources)
  execute_process(COMMAND ${CLANG} ${flags} -fsyntax-only -include-pch ${pch} ${includes} ${src}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    math(EXPR failed "${failed} + 1")
    message("${out}")
  endif()
endforeach()
list(LENGTH sources n)
if(failed GREATER 0)
  message(FATAL_ERROR "SDK check: ${failed} of ${n} sources fail against ${SDK_DIR} for ${TARGET}")
endif()
message("SDK check: ${n} sources parse against ${SDK_DIR} for ${TARGET}")
