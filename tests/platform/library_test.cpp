// LoadLibraryA, GetProcAddress, FreeLibrary and the loader's extensions, on
// the built reader module.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/loader.h"
#include "platform/win.h"

namespace {

namespace fs = std::filesystem;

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
    ASSERT_FALSE(fs::exists("modules/trel.so"));
    EXPECT_EQ(LoadLibraryA("modules\\trel.dll"), nullptr);
    hw_platform_add_search_dir("/no/such/folder");
    hw_platform_add_search_dir(HW_BUILD_DIR);
    HMODULE m = LoadLibraryA("modules\\trel.dll");
    ASSERT_NE(m, nullptr);
    // Loaded twice: the same handle, known until the last FreeLibrary.
    HMODULE again = LoadLibraryA("Modules\\TREL.dll");
    EXPECT_EQ(again, m);
    EXPECT_EQ(FreeLibrary(again), TRUE);
    EXPECT_NE(hw_platform_module_file(m), nullptr);
    EXPECT_EQ(FreeLibrary(m), TRUE);
    EXPECT_EQ(hw_platform_module_file(m), nullptr);
    fs::current_path(before);
}

}  // namespace
