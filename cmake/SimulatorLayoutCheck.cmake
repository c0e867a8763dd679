# Test of the simulator's package layout (cmake/Package.cmake, component
# "simulator"), run by CTest in script mode on the Linux build:
#   cmake -DBUILD=<build> -DWORK=<dir> -DMODULES=trel.so|hullwright.so
#         -DDOCS=<source>/docs -DPAGES=authoring.md|... -P SimulatorLayoutCheck.cmake
# Installs the component as the build for the simulator zips it and checks
# that it is laid out like the simulator's folders, with everything the
# sample needs. The zip itself comes only from Microsoft's compiler.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/AuthorPages.cmake)

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --component simulator --prefix ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install --component simulator failed (exit ${rc}):\n${out}")
endif()
file(GLOB_RECURSE entries RELATIVE ${WORK} ${WORK}/*)

set(errors "")
# Nothing outside the simulator's folders (no top folder of the archive's own).
foreach(e IN LISTS entries)
  if(NOT e MATCHES "^(Modules|Config/Vessels|Meshes|Scenarios|Doc)/")
    string(APPEND errors "  ${e} is outside the simulator's folders\n")
  endif()
endforeach()
string(REPLACE "|" ";" modules "${MODULES}")
set(required Config/Vessels/Tug.cfg Scenarios/Tug.scn)
foreach(m IN LISTS modules)
  list(APPEND required Modules/${m})
endforeach()
# The author's pages that the sources hold.
hw_shipped_pages(required)
# Every mesh the sample's definition names, as Meshes/<name>.msh.
file(STRINGS ${WORK}/Config/Vessels/Tug.cfg mesh_lines REGEX "^[ \t]*meshname[ \t]*=")
foreach(line IN LISTS mesh_lines)
  string(REGEX REPLACE "^[^=]*=[ \t]*([^ \t;]+).*" "\\1" mesh "${line}")
  string(REPLACE "\\" "/" mesh "${mesh}")
  list(APPEND required Meshes/${mesh}.msh)
endforeach()
if(NOT mesh_lines)
  string(APPEND errors "  Config/Vessels/Tug.cfg names no mesh\n")
endif()
foreach(r IN LISTS required)
  if(NOT r IN_LIST entries)
    string(APPEND errors "  ${r} is missing\n")
  endif()
endforeach()

if(errors)
  list(JOIN entries "\n  " listing)
  message(FATAL_ERROR "the simulator's layout:\n${errors}It holds:\n  ${listing}")
endif()
list(LENGTH entries n)
message("simulator layout ok: ${n} files")
