// GetPrivateProfileStringA against the case table (the same table runs against
// the real call on Windows builds).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/win.h"
#include "profile_cases.h"

namespace {

std::string write_file(const std::string &name, const char *text) {
    std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (f) {
        std::fwrite(text, 1, std::strlen(text), f);
        std::fclose(f);
    }
    return path;
}

class ProfileCaseTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileCaseTest, GivesTheExpectedTextAndCount) {
    const ProfileCase &c = GetParam();
    std::string path = (std::filesystem::temp_directory_path() / "hw_profile_absent.ini").string();
    std::remove(path.c_str());
    if (c.file) path = write_file("hw_profile_case.ini", c.file);
    char out[128];
    std::memset(out, 'X', sizeof out);
    DWORD n = GetPrivateProfileStringA(c.section, c.key, c.fallback, out, c.size, path.c_str());
    EXPECT_EQ(n, c.count) << c.rule;
    EXPECT_STREQ(out, c.expected) << c.rule;
    EXPECT_EQ(out[c.size], 'X') << c.rule << ": wrote past the buffer";
    if (c.file) std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Rules, ProfileCaseTest, ::testing::ValuesIn(kProfileCases));

TEST(ProfileLists, KeysAndSectionsAreNulSeparated) {
    std::string path = write_file("hw_profile_list.ini", "[A]\nx=1\ny=2\n[B]\n");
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
    EXPECT_EQ(std::string(out, 3), std::string("x\0\0", 3));
    std::remove(path.c_str());
}

}  // namespace
