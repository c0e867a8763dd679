# What ships, and the `package` target (CPack) that zips it. Included at the
# end of the top-level CMakeLists.txt, when every target exists. Two zips, each
# from the one build that makes what it holds, both named with the project's
# version:
#
# * the build for the simulator (cmake/Simulator.cmake) makes
#   Hullwright-<version>-simulator-<x86|x64>.zip, laid out like the
#   simulator's folders: Modules/ (trel.dll, hullwright.dll), the sample tug
#   in Config/Vessels/, Meshes/ and Scenarios/, and Doc/ with the author's
#   pages. It unpacks straight into the simulator.
# * the MinGW build makes Hullwright-<version>-tools-windows-i686.zip, the
#   author's toolkit: hwsim.exe with our host and its modules in hwsim/, the
#   samples in samples/ (a simulator root of their own), Doc/ and README.txt,
#   which says that it checks definitions and is not for the simulator. Its
#   hullwright.dll imports our host, so it must never look like the other.
#
# Other builds make no package; the Linux build's test installs the
# simulator's layout on its own.
set(hw_shipped_modules trel hullwright)

# The DLLs of the MinGW build ship without debug information (trel.dll is
# 3.2 MB with it, a tenth of that without): linked with -s.
option(HW_STRIP_MODULES "MinGW: link the shipped DLLs without debug information" ON)
foreach(t IN LISTS hw_shipped_modules)
  if(TARGET ${t} AND MINGW AND HW_STRIP_MODULES)
    target_link_options(${t} PRIVATE -s)
  endif()
endforeach()

if(NOT TARGET hullwright OR NOT TARGET trel)
  return()
endif()

# The author's pages, as they are in docs/ (links between them keep working
# side by side), each when it is there.
function(hw_install_author_pages destination component)
  foreach(page IN LISTS HW_AUTHOR_PAGES)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/${page} DESTINATION ${destination}
            COMPONENT ${component} OPTIONAL)
  endforeach()
  foreach(picture tug-views.svg tug-anim.svg tug-plot.svg)
    install(FILES ${PROJECT_SOURCE_DIR}/docs/${picture} DESTINATION ${destination}
            COMPONENT ${component})
  endforeach()
endfunction()

set(hw_examples ${PROJECT_SOURCE_DIR}/examples)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Hullwright)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})

# The simulator's layout (component "simulator"), declared by every build but
# MinGW's, whose module imports our host: the Linux build installs it for its
# test (cmake --install --component simulator), the build for the simulator
# zips it.
if(NOT MINGW)
  foreach(t IN LISTS hw_shipped_modules)
    install(FILES $<TARGET_FILE:${t}> DESTINATION Modules COMPONENT simulator)
  endforeach()
  install(FILES ${hw_examples}/Config/Vessels/Tug.cfg DESTINATION Config/Vessels
          COMPONENT simulator)
  install(DIRECTORY ${hw_examples}/Meshes/ DESTINATION Meshes COMPONENT simulator)
  install(FILES ${hw_examples}/Scenarios/Tug.scn DESTINATION Scenarios COMPONENT simulator)
  hw_install_author_pages(Doc simulator)
endif()

if(HW_SIMULATOR_BUILD)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(hw_arch x64)
  else()
    set(hw_arch x86)
  endif()
  set(CPACK_COMPONENTS_ALL simulator)
  set(CPACK_PACKAGE_FILE_NAME Hullwright-${PROJECT_VERSION}-simulator-${hw_arch})
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)  # the folders unpack straight into the simulator's
  include(CPack)
elseif(MINGW AND TARGET hwsim AND TARGET UMmu)
  # The build tree's own layout (bin/ beside modules/): hwsim finds the
  # modules from its own folder, so the toolkit runs from wherever it is
  # unpacked. Debug information is stripped (hwsim.exe is 27 MB with it).
  install(TARGETS hwsim hwhost RUNTIME DESTINATION hwsim/bin COMPONENT toolkit)
  install(TARGETS trel hullwright UMmu RUNTIME DESTINATION hwsim/modules COMPONENT toolkit)
  install(FILES ${PROJECT_SOURCE_DIR}/module/hullwright.rc DESTINATION hwsim/modules
          COMPONENT toolkit)
  install(DIRECTORY ${hw_examples}/ DESTINATION samples COMPONENT toolkit)
  install(FILES ${PROJECT_SOURCE_DIR}/tools/hwsim/toolkit-README.txt DESTINATION .
          RENAME README.txt COMPONENT toolkit)
  hw_install_author_pages(Doc toolkit)
  set(CPACK_COMPONENTS_ALL toolkit)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_PACKAGE_FILE_NAME Hullwright-${PROJECT_VERSION}-tools-windows-i686)
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)  # one folder of its own, nothing like the simulator's
  include(CPack)
endif()
