// Extensions of the library loader that Windows does not have.
//
// hw_platform_add_search_dir: relative library names that are not found from
// the current folder are tried under each added folder, in the order added.
// hwsim adds "<folder of its executable>/.." so that "modules\trel.dll" finds
// the build tree's modules/trel.so (modules\trel.dll on Windows) from any
// simulator root; on Windows every LoadLibraryA of the process, the modules'
// own included, then searches the same way, as the POSIX layer's does.
//
// hw_platform_module_file: the file a library loaded by LoadLibraryA was
// opened from (an absolute path), or null for a handle it did not return.
// The host uses it to find a module's resource script beside the module.
#ifndef HW_PLATFORM_LOADER_H
#define HW_PLATFORM_LOADER_H

#include "platform/win.h"

#ifdef _WIN32

#ifdef __cplusplus
extern "C" {
#endif
// The first call diverts the process's LoadLibraryA to a search that also
// tries the added folders (platform/src/library_win.cpp).
void hw_platform_add_search_dir(const char *dir);
#ifdef __cplusplus
}
#endif

// The real file name comes from the system.
inline const char *hw_platform_module_file(HMODULE module) {
    static char file[MAX_PATH];
    if (!module || !GetModuleFileNameA(module, file, MAX_PATH)) return nullptr;
    return file;
}

#else

#ifdef __cplusplus
extern "C" {
#endif

HW_PLATFORM_API void hw_platform_add_search_dir(const char *dir);
HW_PLATFORM_API const char *hw_platform_module_file(HMODULE module);

#ifdef __cplusplus
}
#endif

#endif  // _WIN32
#endif  // HW_PLATFORM_LOADER_H
