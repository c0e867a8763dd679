# What ships, and the `package` target (CPack) that zips it laid out like the
# simulator's folders: Modules/ (trel and hullwright), Config/Vessels/,
# Meshes/ and Scenarios/ with the sample tug, and Doc/ with the author's
# guide. Included at the end of the top-level CMakeLists.txt, when every
# target exists.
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
foreach(t IN LISTS hw_shipped_modules)
  install(FILES $<TARGET_FILE:${t}> DESTINATION Modules)
endforeach()
set(hw_examples ${PROJECT_SOURCE_DIR}/examples)
install(FILES ${hw_examples}/Config/Vessels/Tug.cfg DESTINATION Config/Vessels)
install(DIRECTORY ${hw_examples}/Meshes/ DESTINATION Meshes)
install(FILES ${hw_examples}/Scenarios/Tug.scn DESTINATION Scenarios)

# The guide: how to install and start, then the README's reference of the
# definition format (one text for both, so they cannot drift apart).
set(hw_readme ${PROJECT_SOURCE_DIR}/README.md)
set(hw_guide_intro ${PROJECT_SOURCE_DIR}/docs/authors_guide.md)
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${hw_readme} ${hw_guide_intro})
file(READ ${hw_guide_intro} hw_guide)
file(READ ${hw_readme} hw_readme_text)
string(FIND "${hw_readme_text}" "\n## Writing a definition file" hw_from)
if(hw_from GREATER -1)
  math(EXPR hw_from "${hw_from} + 1")
  string(SUBSTRING "${hw_readme_text}" ${hw_from} -1 hw_section)
  string(FIND "${hw_section}" "\n## " hw_to)
  string(SUBSTRING "${hw_section}" 0 ${hw_to} hw_section)
  string(APPEND hw_guide "${hw_section}\n")
endif()
file(WRITE ${CMAKE_BINARY_DIR}/package/Hullwright.md "${hw_guide}")
install(FILES ${CMAKE_BINARY_DIR}/package/Hullwright.md DESTINATION Doc)
# The mesh format for authors, beside the guide.
install(FILES ${PROJECT_SOURCE_DIR}/docs/mesh-format.md DESTINATION Doc)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Hullwright)
set(CPACK_PACKAGE_FILE_NAME Hullwright-${CMAKE_SYSTEM_NAME}-${CMAKE_SYSTEM_PROCESSOR})
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)  # the folders unpack straight into the simulator's
include(CPack)
