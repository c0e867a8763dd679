// LoadLibraryA, GetProcAddress and FreeLibrary on POSIX: a Windows library
// name ("modules\trel.dll") becomes the shared object beside it
// (modules/trel.so), found in any letter case as Windows would find it.
#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <vector>

#include "platform/ascii.h"
#include "platform/loader.h"
#include "platform/paths.h"
#include "platform/win.h"

namespace {

// The loader's own bookkeeping: the fallback folders, and for every handle
// it returned the file it came from and how often it was loaded.
struct LoadedModule {
    std::string file;
    int loads = 0;
};

struct Loader {
    std::vector<std::string> search_dirs;
    std::map<void *, LoadedModule> modules;
};

Loader &loader() {
    static Loader instance;
    return instance;
}

bool ends_with_dll(const std::string &name) {
    if (name.size() < 4) return false;
    return hw::ascii_same(std::string_view(name).substr(name.size() - 4), ".dll");
}

// "X.dll" becomes "X.so"; a name without an extension gets ".so", as Windows
// adds ".dll" to it.
std::string shared_object_name(const char *name) {
    std::string text(name);
    for (char &c : text)
        if (c == '\\') c = '/';
    if (ends_with_dll(text)) return text.substr(0, text.size() - 4) + ".so";
    size_t slash = text.rfind('/');
    size_t dot = text.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) text += ".so";
    return text;
}

std::string absolute(const std::string &path) {
    char buffer[PATH_MAX];
    if (::realpath(path.c_str(), buffer)) return buffer;
    return path;
}

// The file to open: as named from the current folder, else under each
// fallback folder in order. Empty when none exists.
std::string find_library_file(const std::string &name) {
    if (hw::is_file(name.c_str())) return absolute(hw::resolve_path(name.c_str()));
    if (!name.empty() && name[0] == '/') return std::string();
    for (const std::string &dir : loader().search_dirs) {
        std::string candidate = dir + "/" + name;
        if (hw::is_file(candidate.c_str())) return absolute(hw::resolve_path(candidate.c_str()));
    }
    return std::string();
}

}  // namespace

extern "C" {

HMODULE LoadLibraryA(LPCSTR name) {
    if (!name || !*name) return nullptr;
    std::string file = find_library_file(shared_object_name(name));
    if (file.empty()) return nullptr;
    void *handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return nullptr;
    LoadedModule &entry = loader().modules[handle];
    if (entry.loads == 0) entry.file = file;
    ++entry.loads;
    return static_cast<HMODULE>(handle);
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name) {
    if (!module || !name) return nullptr;
    return reinterpret_cast<FARPROC>(::dlsym(module, name));
}

BOOL FreeLibrary(HMODULE module) {
    auto &modules = loader().modules;
    auto it = modules.find(module);
    if (it == modules.end()) return FALSE;
    if (--it->second.loads == 0) modules.erase(it);
    return ::dlclose(module) == 0 ? TRUE : FALSE;
}

void hw_platform_add_search_dir(const char *dir) {
    if (dir && *dir) loader().search_dirs.emplace_back(dir);
}

const char *hw_platform_module_file(HMODULE module) {
    auto &modules = loader().modules;
    auto it = modules.find(module);
    return it == modules.end() ? nullptr : it->second.file.c_str();
}

}  // extern "C"
