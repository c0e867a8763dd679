# Warnings are errors in our own code where HW_WERROR is on. Our presets turn
# it on; a user's build with another compiler, whose warnings we have not
# seen, shows them without stopping.
option(HW_WERROR "Warnings are errors in our own code" OFF)

# The settings of each of our own targets: C++17 without compiler
# extensions, and the warnings.
function(hw_strict target)
  set_target_properties(${target} PROPERTIES
    CXX_STANDARD 17
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF)
  if(MSVC)
    # Microsoft's compiler builds only for the simulator, which cannot be
    # built on our machines: its warnings are shown but stop no author's build.
    target_compile_options(${target} PRIVATE /W4)
  else()
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow -Wconversion)
    # clang's -Wconversion also checks sign conversions, which GCC's does not
    # in C++: both compilers check the same conversions of our code.
    # The simulator's vectors and matrices are unions whose elements modules
    # set without inner braces ({1, 2, 3}); GCC takes that silently, and so
    # does clang here.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      target_compile_options(${target} PRIVATE -Wno-sign-conversion -Wno-missing-braces)
    endif()
    if(HW_WERROR)
      target_compile_options(${target} PRIVATE -Werror)
    endif()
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
