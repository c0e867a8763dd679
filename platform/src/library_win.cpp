// Windows: the loader's fallback folders, as the POSIX layer has them. The
// first folder added diverts LoadLibraryA of the whole process (divert_win.h),
// so that the host's own loads, the modules' loads ("modules\trel.dll" from
// hullwright, the crew add-on from its client) and those of modules loaded
// later all search the same way: the system's search first, and a relative
// name it does not find is tried under each added folder in order.
//
// The folders live in the image that added the first one; only the program
// (hwsim, a test program) adds them.
#include <string>
#include <vector>

#include "divert_win.h"
#include "platform/loader.h"

namespace {

std::vector<std::string> &search_dirs() {
    static std::vector<std::string> dirs;
    return dirs;
}

bool is_absolute(const char *name) {
    return name[0] == '\\' || name[0] == '/' || (name[0] && name[1] == ':');
}

bool names_a_file(const char *name) {
    const DWORD attributes = GetFileAttributesA(name);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// LoadLibraryA is LoadLibraryExA without flags; the diverted entry cannot be
// called any more, the other one still can.
HMODULE WINAPI load_library_searching(LPCSTR name) {
    HMODULE module = LoadLibraryExA(name, nullptr, 0);
    if (module || !name || !*name || is_absolute(name)) return module;
    const DWORD error = GetLastError();  // the caller sees the system's own
    // A file the system found but could not load is not looked for elsewhere.
    if (names_a_file(name)) {
        SetLastError(error);
        return nullptr;
    }
    for (const std::string &dir : search_dirs()) {
        module = LoadLibraryExA((dir + "\\" + name).c_str(), nullptr, 0);
        if (module) return module;
    }
    SetLastError(error);
    return nullptr;
}

}  // namespace

extern "C" void hw_platform_add_search_dir(const char *dir) {
    static bool diverted = false;
    if (!dir || !*dir) return;
    search_dirs().emplace_back(dir);
    if (diverted) return;
    diverted = hw::divert_export("kernel32.dll", "LoadLibraryA",
                                 reinterpret_cast<const void *>(&load_library_searching));
}
