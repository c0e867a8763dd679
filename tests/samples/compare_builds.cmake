# cmake -DLINUX_HWSIM=FILE -DWINDOWS_HWSIM=FILE -DWINE_RUN=FILE -DWINEPREFIX=DIR
#       -DEXAMPLES=DIR -DSCENARIO=NAME -DKEYS=FILE -DFRAMES=N -DDEFINITION=FILE
#       -DWORK=DIR -P compare_builds.cmake
# Runs one sample scenario with a key script on the Linux build's hwsim and on
# the Windows build's hwsim.exe (under Wine), each from its own fresh copy of
# the sample root, and compares what they print and the scenarios they save,
# line by line; and likewise what hwsim inspect --json prints for the sample's
# definition. A number may differ by one unit in its last printed digit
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
    set(command ${WINE_RUN} --prefix=${WINEPREFIX} ${WINDOWS_HWSIM} ${ARGN})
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

# Each build in its own copy of the root: the run with the key script and
# what the reader delivers for the definition.
message("comparing ${LINUX_HWSIM} with ${WINDOWS_HWSIM}")
foreach(build linux windows)
  set(FROM ${EXAMPLES})
  set(TO ${WORK}/${build})
  include(${CMAKE_CURRENT_LIST_DIR}/copy_root.cmake)
  hw_hwsim(${build} ${TO} ${build}_run
           run ${SCENARIO} --frames ${FRAMES} --keys ${KEYS} --save saved.scn)
  file(READ ${TO}/saved.scn ${build}_saved)
  hw_hwsim(${build} ${TO} ${build}_inspect inspect ${DEFINITION} --json)
endforeach()
hw_compare("the run's output" "${linux_run}" "${windows_run}")
hw_compare("the saved scenario" "${linux_saved}" "${windows_saved}")
hw_compare("the definition as the reader delivers it" "${linux_inspect}" "${windows_inspect}")
