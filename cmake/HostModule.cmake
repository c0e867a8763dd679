# hw_host_module(NAME SOURCES...): a vessel module written for the simulator,
# built unchanged against our host into the build tree's modules/ folder.
# Its sources include the SDK's headers by the simulator's names in whatever
# letter case they were written with ("orbitersdk.h" works on Windows): for
# each such name the sources use, a header of that exact spelling that
# forwards to the host's interface is written into the build tree.
set(hw_sdk_header_names orbitersdk.h orbiterapi.h vesselapi.h drawapi.h moduleapi.h mfdapi.h)

function(hw_host_module name)
  set(sources ${ARGN})
  set(names_dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_sdk_names)
  foreach(src IN LISTS sources)
    file(STRINGS ${src} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
      string(TOLOWER "${header}" lowered)
      if(lowered IN_LIST hw_sdk_header_names AND NOT EXISTS ${PROJECT_SOURCE_DIR}/host/include/${header})
        file(CONFIGURE OUTPUT ${names_dir}/${header}
             CONTENT "// ${header}: the simulator's header name as the module spells it.\n#include \"orbiter_api.h\"\n")
      endif()
    endforeach()
  endforeach()
  add_library(${name} SHARED ${sources})
  target_include_directories(${name} PRIVATE ${names_dir})
  target_link_libraries(${name} PRIVATE hwhost)
  hw_module(${name})
endfunction()

# HULLWRIGHT_USER_MODULES: "Name=folder;Name2=folder2": every .cpp file of each
# folder becomes module Name (modules/Name.so, modules\Name.dll on Windows).
set(HULLWRIGHT_USER_MODULES "" CACHE STRING "Vessel modules of your own to build against the host: Name=folder;...")
function(hw_user_modules)
  foreach(entry IN LISTS HULLWRIGHT_USER_MODULES)
    if(NOT entry MATCHES "^([A-Za-z0-9_]+)=(.+)$")
      message(FATAL_ERROR "HULLWRIGHT_USER_MODULES: \"${entry}\" is no Name=folder")
    endif()
    set(mname ${CMAKE_MATCH_1})
    get_filename_component(folder "${CMAKE_MATCH_2}" ABSOLUTE)
    file(GLOB msources ${folder}/*.cpp)
    if(NOT msources)
      message(FATAL_ERROR "HULLWRIGHT_USER_MODULES: ${mname}: no .cpp files in ${folder}")
    endif()
    hw_host_module(${mname} ${msources})
  endforeach()
endfunction()
