# Warnings are errors in our own code.
function(hw_strict target)
  if(MSVC)
    # Microsoft's compiler builds only for the simulator, which cannot be
    # built on our machines: its warnings are shown but stop no author's build.
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror -Wshadow)
  endif()
endfunction()

# A module of the simulator: a shared library named like the file the
# simulator asks for ("modules\trel.dll" is modules/trel.so here), placed in
# the build tree's modules/ folder.
function(hw_module target)
  set_target_properties(${target} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${HW_MODULE_DIR}
    RUNTIME_OUTPUT_DIRECTORY ${HW_MODULE_DIR})
endfunction()
