# Test of the `package` zip (cmake/Package.cmake), run by CTest in script mode:
#   cmake -DCPACK=... -DCONFIG=<build>/CPackConfig.cmake -DWORK=<dir>
#         -DMODULES=trel.dll|hullwright.dll -P PackageCheck.cmake
# Makes the zip as the package target does, unpacks it and checks that it is
# laid out like the simulator's folders, with everything the sample needs.
cmake_minimum_required(VERSION 3.20)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/unpacked)
execute_process(COMMAND ${CPACK} --config ${CONFIG} -B ${WORK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB zips ${WORK}/*.zip)
list(LENGTH zips n)
if(NOT rc EQUAL 0 OR NOT n EQUAL 1)
  message(FATAL_ERROR "cpack made ${n} zip files (exit ${rc}):\n${out}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E tar xf ${zips} WORKING_DIRECTORY ${WORK}/unpacked
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${zips} does not unpack")
endif()
file(GLOB_RECURSE entries RELATIVE ${WORK}/unpacked ${WORK}/unpacked/*)

set(errors "")
# Nothing outside the simulator's folders (no top folder of the archive's own).
foreach(e IN LISTS entries)
  if(NOT e MATCHES "^(Modules|Config/Vessels|Meshes|Scenarios|Doc)/")
    string(APPEND errors "  ${e} is outside the simulator's folders\n")
  endif()
endforeach()
string(REPLACE "|" ";" modules "${MODULES}")
set(required Config/Vessels/Tug.cfg Scenarios/Tug.scn Doc/Hullwright.md Doc/mesh-format.md)
foreach(m IN LISTS modules)
  list(APPEND required Modules/${m})
endforeach()
# Every mesh the sample's definition names, as Meshes/<name>.msh.
file(STRINGS ${WORK}/unpacked/Config/Vessels/Tug.cfg mesh_lines REGEX "^[ \t]*meshname[ \t]*=")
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
file(READ ${WORK}/unpacked/Doc/Hullwright.md guide)
if(NOT guide MATCHES "## Installing" OR NOT guide MATCHES "## Writing a definition file")
  string(APPEND errors "  Doc/Hullwright.md lacks its installation or its definition reference\n")
endif()

if(errors)
  list(JOIN entries "\n  " listing)
  message(FATAL_ERROR "${zips}:\n${errors}It holds:\n  ${listing}")
endif()
list(LENGTH entries n)
message("package layout ok: ${n} files in ${zips}")
