# Cross build for 32-bit Windows with MinGW-w64 (i686). The programs it builds
# run here under Wine: CTest starts every test through cmake/wine-run, which
# keeps its own Wine prefix inside the build tree.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(HW_MINGW_TRIPLE i686-w64-mingw32)
# The posix thread model: GoogleTest needs std::mutex and friends, which the
# win32 model of these compilers lacks. With -static below, winpthread is
# linked in too, so no extra DLL is needed at run time.
set(CMAKE_C_COMPILER ${HW_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HW_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${HW_MINGW_TRIPLE}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${HW_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# M_PI and friends: MinGW's <math.h>, like the Windows SDK's, declares them
# only on request when the language is strict (-std=c++17, no extensions).
set(CMAKE_C_FLAGS_INIT "-D_USE_MATH_DEFINES")
set(CMAKE_CXX_FLAGS_INIT "-D_USE_MATH_DEFINES")

# Each DLL and program stands alone: the compiler's run-time is linked in, so
# nothing but the system DLLs has to sit beside trel.dll or hullwright.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++ -static")

# The Wine prefix lives in the build tree, so a fresh build needs nothing set
# up in the user's home and two build trees never share Wine state. It is made
# ready at configure time: the first boot takes longer than GoogleTest's test
# discovery waits for a test program.
set(HW_WINE_RUN ${CMAKE_CURRENT_LIST_DIR}/wine-run)
set(HW_WINEPREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
set(CMAKE_CROSSCOMPILING_EMULATOR ${HW_WINE_RUN} --prefix=${HW_WINEPREFIX})
get_property(hw_in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT hw_in_try_compile AND NOT EXISTS ${HW_WINEPREFIX}/.hw-ready)
  message(STATUS "Creating the Wine prefix ${HW_WINEPREFIX}")
  execute_process(COMMAND ${HW_WINE_RUN} --prefix=${HW_WINEPREFIX} RESULT_VARIABLE hw_wine_rc)
  if(NOT hw_wine_rc EQUAL 0)
    message(WARNING "Wine prefix not ready (${hw_wine_rc}): tests cannot run")
  endif()
endif()

# The header-only JSON library of the build machine fits this target too, but
# its package names /usr/include as the include folder, which would put the
# build machine's C headers before MinGW's. A package of our own in the build
# tree offers the same target with a folder that holds only nlohmann/.
set(hw_json_config /usr/share/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake)
if(NOT hw_in_try_compile AND EXISTS ${hw_json_config})
  set(hw_json ${CMAKE_BINARY_DIR}/build-machine-headers)
  file(MAKE_DIRECTORY ${hw_json}/include)
  if(NOT EXISTS ${hw_json}/include/nlohmann)
    file(CREATE_LINK /usr/include/nlohmann ${hw_json}/include/nlohmann SYMBOLIC)
  endif()
  file(WRITE ${hw_json}/nlohmann_jsonConfigVersion.cmake "include(${hw_json_config})\n")
  file(WRITE ${hw_json}/nlohmann_jsonConfig.cmake
"if(NOT TARGET nlohmann_json::nlohmann_json)
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES ${hw_json}/include)
endif()
")
  set(nlohmann_json_DIR ${hw_json} CACHE PATH "header-only JSON library" FORCE)
endif()
