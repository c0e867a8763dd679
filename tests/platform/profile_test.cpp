// GetPrivateProfileStringA against the case table (the same table runs against
// the real call on Windows builds).
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/win.h"
#include "profile_cases.h"
#include "test_files.h"

#ifdef _WIN32
#include <process.h>
#define hw_process_id _getpid
#else
#include <unistd.h>
#define hw_process_id getpid
#endif

// Test names show the rule, not the row's bytes.
void PrintTo(const ProfileCase &c, std::ostream *os) {
    *os << c.rule;
}

namespace {

// A file name of this test and process alone: CTest runs every row as a
// process of its own, in parallel, and other builds may run the same rows
// at the same time. Windows also keeps recently read profile files, so a
// row must not meet another row's file under the same name.
std::string own_name(const char *tag) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char &c : name)
        if (c == '/') c = '_';
    return "hw_profile_" + std::to_string(hw_process_id()) + "_" + name + "_" + tag + ".ini";
}

std::string write_file(const std::string &name, const char *text) {
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    hw_test::write_file(path, text);
    return path;
}

class ProfileCaseTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCaseTest, GivesTheExpectedTextAndCount) {
    const ProfileCase &c = GetParam();
    std::string path = (std::filesystem::temp_directory_path() / own_name("absent")).string();
    std::remove(path.c_str());
    if (c.file) path = write_file(own_name("case"), c.file);
    char out[128];
    std::memset(out, 'X', sizeof out);
    DWORD n = GetPrivateProfileStringA(c.section, c.key, c.fallback, out, c.size, path.c_str());
    EXPECT_EQ(n, c.count) << c.rule;
    EXPECT_STREQ(out, c.expected) << c.rule;
    EXPECT_EQ(out[c.size], 'X') << c.rule << ": wrote past the buffer";
    if (c.file) std::remove(path.c_str());
}

// A file read once and asked many times answers every row as the call does.
TEST_P(ProfileCaseTest, KeptFileGivesTheSameTextAndCount) {
    const ProfileCase &c = GetParam();
    std::string path = (std::filesystem::temp_directory_path() / own_name("absent")).string();
    std::remove(path.c_str());
    if (c.file) path = write_file(own_name("kept"), c.file);
    hw_profile *profile = hw_profile_open(path.c_str());
    for (int ask = 0; ask < 2; ++ask) {
        char out[128];
        std::memset(out, 'X', sizeof out);
        DWORD n = hw_profile_string(profile, c.section, c.key, c.fallback, out, c.size);
        EXPECT_EQ(n, c.count) << c.rule;
        EXPECT_STREQ(out, c.expected) << c.rule;
        EXPECT_EQ(out[c.size], 'X') << c.rule << ": wrote past the buffer";
    }
    hw_profile_close(profile);
    if (c.file) std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileCaseTest, ::testing::ValuesIn(kProfileCases));

TEST(ProfileLists, KeysAndSectionsAreNulSeparated) {
    std::string path = write_file(own_name("list"), "[A]\nx=1\ny=2\n[B]\n");
    char out[32];
    DWORD n = GetPrivateProfileStringA("a", nullptr, "", out, sizeof out, path.c_str());
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(std::string(out, 5), std::string("x\0y\0\0", 5));
    n = GetPrivateProfileStringA(nullptr, nullptr, "", out, sizeof out, path.c_str());
    EXPECT_EQ(n, 4u);
    EXPECT_EQ(std::string(out, 5), std::string("A\0B\0\0", 5));
    // A list that does not fit ends with two NULs and counts size - 2.
    n = GetPrivateProfileStringA("A", nullptr, "", out, 3, path.c_str());
    EXPECT_EQ(n, 1u);
#ifdef _WIN32
    // Wine 8 ends this cut list after one NUL and leaves the last byte as it
    // was; the two NULs are the documented form, which ours follows.
    EXPECT_EQ(std::string(out, 2), std::string("x\0", 2));
#else
    EXPECT_EQ(std::string(out, 3), std::string("x\0\0", 3));
#endif
    std::remove(path.c_str());
}

}  // namespace
