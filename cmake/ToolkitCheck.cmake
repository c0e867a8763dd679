# Test of the author's toolkit zip of the MinGW build (cmake/Package.cmake),
# run by CTest in script mode:
#   cmake -DCPACK=... -DCONFIG=<build>/CPackConfig.cmake -DWORK=<dir>
#         -DVERSION=<project version> -DRUNNER=<wine-run|--prefix=...>
#         -DDOCS=<source>/docs -DPAGES=authoring.md|...
#         -P ToolkitCheck.cmake
# Makes the zip as the package target does, unpacks it, checks what it holds
# and that it says what it is, then runs hwsim.exe lint, draw and run on the
# sample from the unpacked folder (through RUNNER: Wine), so that the zip
# works without the build tree.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/AuthorPages.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked)
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB zips ${WORK}/*.zip)
list(LENGTH zips n)
if(NOT rc EQUAL 0 OR NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made ${n} zip files (exit ${rc}):\n${out}")
endif()
set(name Hullwright-${VERSION}-tools-windows-i686)
get_filename_component(zip_name ${zips} NAME)
if(NOT zip_name STREQUAL "${name}.zip")
  message(FATAL_ERROR "the toolkit is ${zip_name}, not ${name}.zip")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zips} WORKING_DIRECTORY ${WORK}/unpacked
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${zips} does not unpack")
endif()
file(GLOB_RECURSE entries RELATIVE ${WORK}/unpacked ${WORK}/unpacked/*)

set(errors "")
# One folder of its own, and nothing in it laid out like the simulator's
# folders: a Modules/ or Config/ at its top would invite unpacking it there.
foreach(e IN LISTS entries)
  if(NOT e MATCHES "^${name}/")
    string(APPEND errors "  ${e} is outside the folder ${name}/\n")
  elseif(e MATCHES "^${name}/(Modules|modules|Config|Meshes|Scenarios)/")
    string(APPEND errors "  ${e} lies in a folder of the simulator's layout\n")
  endif()
endforeach()
set(top ${WORK}/unpacked/${name})
set(required README.txt hwsim/bin/hwsim.exe hwsim/bin/libhwhost.dll hwsim/modules/trel.dll
    hwsim/modules/hullwright.dll hwsim/modules/hullwright.rc hwsim/modules/UMmu.dll
    samples/Config/Vessels/Tug.cfg samples/Scenarios/Tug.scn samples/Scenarios/Tug.keys)
# The author's pages that the sources hold.
hw_shipped_pages(required)
foreach(r IN LISTS required)
  if(NOT EXISTS ${top}/${r})
    string(APPEND errors "  ${r} is missing\n")
  endif()
endforeach()
if(EXISTS ${top}/README.txt)
  file(READ ${top}/README.txt first_page)
  if(NOT first_page MATCHES "NOT FOR THE SIMULATOR")
    string(APPEND errors "  README.txt does not say that the toolkit is not for the simulator\n")
  endif()
endif()
if(errors)
  list(JOIN entries "\n  " listing)
  message(FATAL_ERROR "${zips}:\n${errors}It holds:\n  ${listing}")
endif()

# The commands of README.txt, from samples/, with the program of the zip.
string(REPLACE "|" ";" runner "${RUNNER}")
set(hwsim ${top}/hwsim/bin/hwsim.exe)
function(run_hwsim expect_code expect_out)
  execute_process(COMMAND ${runner} ${hwsim} ${ARGN} WORKING_DIRECTORY ${top}/samples
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc STREQUAL "${expect_code}" OR NOT out MATCHES "${expect_out}")
    message(FATAL_ERROR "hwsim.exe ${ARGN} (from the unpacked samples/): exit ${rc}, "
                        "expected ${expect_code} and output matching \"${expect_out}\"\n"
                        "stdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()
run_hwsim(0 "^hwsim ${VERSION}\n$" --version)
run_hwsim(0 "^$" lint Config/Vessels/Tug.cfg)
run_hwsim(0 "" draw Config/Vessels/Tug.cfg --svg tug.svg --anim tug-anim.svg)
foreach(sheet tug.svg tug-anim.svg)
  file(READ ${top}/samples/${sheet} svg LIMIT 200)
  if(NOT svg MATCHES "<svg")
    message(FATAL_ERROR "hwsim.exe draw wrote no SVG sheet to samples/${sheet}")
  endif()
endforeach()
# The run loads the zip's module, which writes the project's version to the log.
run_hwsim(0 "Hullwright module ${VERSION}.*seq 0: state -2 -> 1"
          run Tug --keys Scenarios/Tug.keys --frames 20 --save out.scn)
if(NOT EXISTS ${top}/samples/out.scn)
  message(FATAL_ERROR "hwsim.exe run --save wrote no samples/out.scn")
endif()
list(LENGTH entries n)
message("toolkit ok: ${n} files in ${zips}, lint, draw and run from the unpacked folder")
