// LoadLibraryA, GetProcAddress, FreeLibrary and the loader's extensions, on
// the built reader module. On Windows the calls are the system's and the
// search folders are the loader's only extension.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/loader.h"
#include "platform/win.h"

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
const char kBuiltReader[] = "modules/trel.dll";
#else
const char kBuiltReader[] = "modules/trel.so";
#endif

#ifndef _WIN32
bool ends_with(const std::string &text, const std::string &tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(Library, WindowsNamesFindTheSharedObject) {
    // The build folder holds modules/trel.so; names are tried from the
    // current folder first, then under each added folder.
    fs::path before = fs::current_path();
    fs::current_path(HW_BUILD_DIR);
    const char *names[] = {"modules\\trel.dll", "MODULES\\Trel.DLL", "modules/trel.so",
                           "modules\\trel"};
    for (const char *name : names) {
        HMODULE m = LoadLibraryA(name);
        ASSERT_NE(m, nullptr) << name;
        const char *file = hw_platform_module_file(m);
        ASSERT_NE(file, nullptr) << name;
        EXPECT_TRUE(fs::path(file).is_absolute()) << file;
        EXPECT_TRUE(ends_with(file, "/modules/trel.so")) << file;
        EXPECT_NE(GetProcAddress(m, "make_vessel"), nullptr) << name;
        EXPECT_EQ(GetProcAddress(m, "reset_definition"), nullptr);  // not exported
        EXPECT_EQ(FreeLibrary(m), TRUE);
    }
    fs::current_path(before);
}
#endif

TEST(Library, MissingNamesAndUnknownHandles) {
    EXPECT_EQ(LoadLibraryA(nullptr), nullptr);
    EXPECT_EQ(LoadLibraryA(""), nullptr);
    EXPECT_EQ(LoadLibraryA("modules\\no_such_module.dll"), nullptr);
    EXPECT_EQ(hw_platform_module_file(nullptr), nullptr);
    EXPECT_EQ(GetProcAddress(nullptr, "make_vessel"), nullptr);
    EXPECT_EQ(FreeLibrary(nullptr), FALSE);
}

TEST(Library, SearchFoldersServeRelativeNames) {
    fs::path before = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    ASSERT_FALSE(fs::exists(kBuiltReader));
    EXPECT_EQ(LoadLibraryA("modules\\trel.dll"), nullptr);
    hw_platform_add_search_dir("/no/such/folder");
    hw_platform_add_search_dir(HW_BUILD_DIR);
    HMODULE m = LoadLibraryA("modules\\trel.dll");
    ASSERT_NE(m, nullptr);
    // Loaded twice: the same handle, known until the last FreeLibrary. (On
    // Windows the system finds names in any letter case, but this build
    // folder is named in its POSIX form, where only ours would.)
#ifdef _WIN32
    HMODULE again = LoadLibraryA("modules\\trel.dll");
#else
    HMODULE again = LoadLibraryA("Modules\\TREL.dll");
#endif
    EXPECT_EQ(again, m);
    EXPECT_EQ(FreeLibrary(again), TRUE);
    EXPECT_NE(hw_platform_module_file(m), nullptr);
    EXPECT_EQ(FreeLibrary(m), TRUE);
    EXPECT_EQ(hw_platform_module_file(m), nullptr);
    fs::current_path(before);
}

#ifdef _WIN32
// The modules call LoadLibraryA of kernel32 themselves (and a module may have
// taken its address before the first folder was added): that entry searches
// the added folders as well.
TEST(Library, TheSystemEntrySearchesTheAddedFolders) {
    using LoadLibraryFn = HMODULE(WINAPI *)(LPCSTR);
    const auto system_load = reinterpret_cast<LoadLibraryFn>(reinterpret_cast<void (*)()>(
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "LoadLibraryA")));
    ASSERT_NE(system_load, nullptr);
    fs::path before = fs::current_path();
    fs::current_path(fs::temp_directory_path());
    ASSERT_FALSE(fs::exists(kBuiltReader));
    EXPECT_EQ(system_load("modules\\trel.dll"), nullptr);
    const DWORD not_found = GetLastError();
    hw_platform_add_search_dir(HW_BUILD_DIR);
    HMODULE m = system_load("modules\\trel.dll");
    ASSERT_NE(m, nullptr);
    EXPECT_NE(GetProcAddress(m, "make_vessel"), nullptr);
    // A name the system finds itself is still found by the system.
    HMODULE user32 = system_load("user32.dll");
    EXPECT_NE(user32, nullptr);
    EXPECT_EQ(system_load("modules\\no_such_module.dll"), nullptr);
    EXPECT_EQ(GetLastError(), not_found);  // the system's own error, not a folder's
    FreeLibrary(user32);
    FreeLibrary(m);
    fs::current_path(before);
}
#endif

}  // namespace
