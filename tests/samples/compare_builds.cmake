# cmake -DLINUX_HWSIM=FILE -DWINDOWS_HWSIM=FILE -DRUNNER="wine-run|--prefix=DIR"
#       -DEXAMPLES=DIR -DWORK=DIR [-DRUN="run|SCENARIO|...|--save|saved.scn"]
#       -P compare_builds.cmake
# Runs hwsim of the Linux build and hwsim.exe of the Windows build (under
# Wine), each in its own fresh copy of the sample root, and compares what they
# give line by line: with RUN, what that run prints and the scenario it saves;
# without, what hwsim inspect --json prints for every definition in
# Config/Vessels. A number may differ by one unit in its last printed digit
# (the two builds' floating point may round the same sum differently: x87 or
# SSE, another libm); anything else must be the same text.
cmake_minimum_required(VERSION 3.20)

if(NOT EXISTS "${LINUX_HWSIM}")
  message("no Linux build of hwsim at ${LINUX_HWSIM}: build the default preset first to compare the builds")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/compare_lines.cmake)

# Runs hwsim ARGN of one build in the root; sets out to what it printed.
function(hw_hwsim build root out)
  if(build STREQUAL "windows")
    string(REPLACE "|" ";" runner "${RUNNER}")
    set(command ${runner} ${WINDOWS_HWSIM} ${ARGN})
  else()
    set(command ${LINUX_HWSIM} ${ARGN})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${root}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE text ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the ${build} build's hwsim failed (${rc}): ${command}\n${text}${err}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Each build in its own copy of the root.
message("comparing ${LINUX_HWSIM} with ${WINDOWS_HWSIM}")
foreach(build linux windows)
  set(FROM ${EXAMPLES})
  set(TO ${WORK}/${build})
  include(${CMAKE_CURRENT_LIST_DIR}/copy_root.cmake)
endforeach()

if(DEFINED RUN)
  string(REPLACE "|" ";" run "${RUN}")  # hwsim's arguments
  foreach(build linux windows)
    hw_hwsim(${build} ${WORK}/${build} ${build}_run ${run})
    file(READ ${WORK}/${build}/saved.scn ${build}_saved)
  endforeach()
  hw_compare("the run's output" "${linux_run}" "${windows_run}")
  hw_compare("the saved scenario" "${linux_saved}" "${windows_saved}")
  return()
endif()

file(GLOB definitions RELATIVE ${WORK}/linux ${WORK}/linux/Config/Vessels/*.cfg)
if(NOT definitions)
  message(FATAL_ERROR "no definitions in ${EXAMPLES}/Config/Vessels")
endif()
foreach(definition IN LISTS definitions)
  foreach(build linux windows)
    hw_hwsim(${build} ${WORK}/${build} ${build}_inspect inspect ${definition} --json)
  endforeach()
  hw_compare("${definition} as the reader delivers it" "${linux_inspect}" "${windows_inspect}")
endforeach()
