# cmake -DLINUX_HWSIM=FILE -DWINDOWS_HWSIM=FILE -DWINE_RUN=FILE -DWINEPREFIX=DIR
#       -DEXAMPLES=DIR -DSCENARIO=NAME -DKEYS=FILE -DFRAMES=N -DWORK=DIR
#       -P compare_builds.cmake
# Runs one sample scenario with a key script on the Linux build's hwsim and on
# the Windows build's hwsim.exe (under Wine), each from its own fresh copy of
# the sample root, and compares what they print and the scenarios they save,
# line by line. A number may differ by one unit in its last printed digit
# (the two builds' floating point may round the same sum differently: x87 or
# SSE, another libm); anything else must be the same text.
cmake_minimum_required(VERSION 3.20)

if(NOT EXISTS "${LINUX_HWSIM}")
  message("no Linux build of hwsim at ${LINUX_HWSIM}: build the default preset first to compare the builds")
  return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/compare_lines.cmake)

# Runs one build in its own copy of the root; sets <build>_out and <build>_scn.
function(hw_run build)
  set(root ${WORK}/${build})
  set(FROM ${EXAMPLES})
  set(TO ${root})
  include(${CMAKE_CURRENT_LIST_DIR}/copy_root.cmake)
  set(args run ${SCENARIO} --frames ${FRAMES} --keys ${KEYS} --save saved.scn)
  if(build STREQUAL "windows")
    set(command ${WINE_RUN} --prefix=${WINEPREFIX} ${WINDOWS_HWSIM} ${args})
  else()
    set(command ${LINUX_HWSIM} ${args})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${root}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${root}/saved.scn)
    message(FATAL_ERROR "the ${build} build's hwsim failed (${rc}): ${command}\n${out}${err}")
  endif()
  file(READ ${root}/saved.scn scn)
  set(${build}_out "${out}" PARENT_SCOPE)
  set(${build}_scn "${scn}" PARENT_SCOPE)
endfunction()

hw_run(linux)
hw_run(windows)
hw_compare("the run's output" "${linux_out}" "${windows_out}")
hw_compare("the saved scenario" "${linux_scn}" "${windows_scn}")
