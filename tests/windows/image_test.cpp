// The Windows images we ship, as the simulator's loader sees them: 32-bit,
// standing alone (no DLL of the compiler's run-time beside them), and trel
// exporting the single plain name the module binds.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "pe_image.h"
#include "shipped_images.h"

namespace hw_test {
// Test names and failure messages show the file, not the struct's bytes.
void PrintTo(const ShippedImage &image, std::ostream *os) {
    *os << image.path;
}
}  // namespace hw_test

namespace {

using hw_test::PeImage;
using hw_test::read_pe_image;

constexpr uint16_t kI386 = 0x14c;

std::string lower(std::string s) {
    for (char &c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(TrelImage, ExportsExactlyTheUndecoratedMakeVessel) {
    const PeImage image = read_pe_image(hw_test::kTrelImage);
    ASSERT_TRUE(image.valid) << image.error;
    EXPECT_EQ(image.exports, std::vector<std::string>{"make_vessel"});
    EXPECT_EQ(image.export_functions, 1u) << "an export without a name";
}

// The loader agrees with the file: the plain name binds, the decorated
// stdcall names that a missing --kill-at would leave do not.
TEST(TrelImage, LoaderBindsThePlainNameOnly) {
    HMODULE trel = LoadLibraryExA(hw_test::kTrelImage, nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(trel, nullptr) << GetLastError();
    EXPECT_NE(GetProcAddress(trel, "make_vessel"), nullptr);
    EXPECT_EQ(GetProcAddress(trel, "make_vessel@16"), nullptr);
    EXPECT_EQ(GetProcAddress(trel, "_make_vessel@16"), nullptr);
    FreeLibrary(trel);
}

TEST(HullwrightImage, ExportsTheSixModuleEntries) {
    if (!hw_test::kHullwrightImage[0]) GTEST_SKIP() << "hullwright is not part of this build";
    const PeImage image = read_pe_image(hw_test::kHullwrightImage);
    ASSERT_TRUE(image.valid) << image.error;
    std::vector<std::string> expected{"ExitModule", "GetModuleVersion", "InitModule",
                                      "ModuleDate", "ovcExit",          "ovcInit"};
    std::vector<std::string> got = image.exports;
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
}

class ShippedImage : public ::testing::TestWithParam<hw_test::ShippedImage> {};

TEST_P(ShippedImage, IsI386AndNeedsNoCompilerRunTimeDll) {
    const PeImage image = read_pe_image(GetParam().path);
    ASSERT_TRUE(image.valid) << image.error;
    EXPECT_EQ(image.machine, kI386);
    EXPECT_FALSE(image.imports.empty());
    for (const std::string &dll : image.imports) {
        const std::string name = lower(dll);
        for (const char *runtime : {"libstdc++", "libgcc", "libwinpthread"})
            EXPECT_NE(name.rfind(runtime, 0), 0u) << GetParam().name << " needs " << dll;
    }
}

// The DLLs the simulator loads ship without debug information: no symbol
// table and no DWARF sections (.debug_*, which the headers name "/N").
TEST(ShippedModules, CarryNoDebugInformation) {
    for (const char *path : {hw_test::kTrelImage, hw_test::kHullwrightImage}) {
        if (!path[0]) continue;
        const PeImage image = read_pe_image(path);
        ASSERT_TRUE(image.valid) << path << ": " << image.error;
        EXPECT_EQ(image.coff_symbols, 0u) << path;
        EXPECT_FALSE(image.sections.empty()) << path;
        for (const std::string &name : image.sections)
            EXPECT_TRUE(name.rfind(".debug", 0) != 0 && name.rfind("/", 0) != 0)
                << path << " has section " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Build, ShippedImage, ::testing::ValuesIn(hw_test::kShippedImages),
                         [](const auto &row) { return std::string(row.param.name); });

}  // namespace
