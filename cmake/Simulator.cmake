# The build for the simulator itself: Microsoft's compiler (or clang-cl) with
# HULLWRIGHT_SDK_DIR naming <simulator>/Orbitersdk. It builds trel.dll and
# hullwright.dll only (no host, tools or tests: they need our host), the
# module against the SDK's headers and its Orbiter.lib. 32-bit or 64-bit is
# the compiler's (the x86 or x64 developer prompt); the records take their
# widened layout on 64-bit by themselves (records/kx_var.h).
#
# Orbitersdk.lib is not linked: it defines DllMain and GetModuleVersion,
# which the module has itself (module/dllmain_simulator.cpp does what that
# library's DllMain does; module/entry.cpp has GetModuleVersion).
#
# Nothing here can be built on Linux; the conformance tests (tests/sdk) parse
# every module source against the same headers instead.
set(HW_SIMULATOR_BUILD OFF)
if(NOT MSVC OR NOT HULLWRIGHT_SDK_DIR)
  return()
endif()
set(HW_SIMULATOR_BUILD ON)
set(HW_TESTS OFF)
set(HW_BENCH OFF)

set(hw_sdk ${HULLWRIGHT_SDK_DIR})
if(EXISTS ${hw_sdk}/OrbiterAPI.h)  # the include folder was named
  get_filename_component(hw_sdk ${hw_sdk} DIRECTORY)
endif()
foreach(f include/OrbiterAPI.h include/VesselAPI.h include/DrawAPI.h lib/Orbiter.lib)
  if(NOT EXISTS ${hw_sdk}/${f})
    message(FATAL_ERROR "HULLWRIGHT_SDK_DIR: ${hw_sdk}/${f} not found (name the simulator's Orbitersdk folder)")
  endif()
endforeach()
message(STATUS "Building for the simulator against ${hw_sdk} (${CMAKE_SIZEOF_VOID_P}-byte pointers)")

# The module links `hwhost` for the host interface; here that is the SDK.
add_library(hwhost INTERFACE)
target_include_directories(hwhost INTERFACE ${PROJECT_SOURCE_DIR}/cmake/sdk/include)
target_include_directories(hwhost SYSTEM INTERFACE ${hw_sdk}/include)
target_link_libraries(hwhost INTERFACE ${hw_sdk}/lib/Orbiter.lib)
# The C library calls of our sources are the portable ones (sscanf, strncpy).
target_compile_definitions(hwhost INTERFACE _CRT_SECURE_NO_WARNINGS)

# After the subdirectories: the module's attach step, and trel's one export
# by its plain name (the stdcall decoration make_vessel@16 removed).
function(hw_simulator_finish)
  target_sources(hullwright PRIVATE ${PROJECT_SOURCE_DIR}/module/dllmain_simulator.cpp)
  target_sources(trel PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sdk/trel.def)
endfunction()
