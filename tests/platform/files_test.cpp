// The one bounded reader and the one writer every layer uses: only regular
// files within the bound are read; a write lands whole or not at all, never
// through a link and never onto anything but a regular file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/ascii.h"
#include "platform/profile.h"
#include "platform/read_file.h"
#include "platform/write_file.h"
#include "test_files.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

class Files : public ::testing::Test {
  protected:
    void SetUp() override {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / (std::string("hw_files_") + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::string At(const std::string &name) const { return (dir_ / name).string(); }
    // The names in the folder: no temporary file may stay behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto &e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(Files, AWriteReplacesTheFileWholeOrLeavesItAsItWas) {
    const std::string out = At("out.txt");
    std::string error;
    ASSERT_TRUE(hw::write_whole_file(out, "first\n", error)) << error;
    EXPECT_EQ(hw_test::read_file(out), "first\n");
    ASSERT_TRUE(hw::write_whole_file(out, "second, longer\n", error)) << error;
    EXPECT_EQ(hw_test::read_file(out), "second, longer\n");
    {
        // Written into but never committed (a failed run, a drawing that
        // failed half-way): the earlier file stays whole.
        hw::SafeWrite w;
        ASSERT_TRUE(w.open(out, error)) << error;
        std::fputs("cut sho", w.file());
        std::fflush(w.file());
        EXPECT_EQ(hw_test::read_file(out), "second, longer\n");
    }
    EXPECT_EQ(hw_test::read_file(out), "second, longer\n");
    EXPECT_EQ(Names(), std::vector<std::string>{"out.txt"});
}

TEST_F(Files, AFolderOrAMissingFolderIsNotWrittenOver) {
    fs::create_directories(At("folder"));
    std::string error;
    EXPECT_FALSE(hw::write_whole_file(At("folder"), "x", error));
    EXPECT_NE(error.find("is not a regular file"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_directory(At("folder")));
    EXPECT_FALSE(hw::write_whole_file(At("nowhere/out.txt"), "x", error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    EXPECT_EQ(Names(), std::vector<std::string>{"folder"});
}

TEST_F(Files, OnlyRegularFilesWithinTheBoundAreRead) {
    hw_test::write_file(At("small.txt"), "a\nb\n");
    hw_test::write_file(At("huge.txt"), "x");
    fs::resize_file(At("huge.txt"), hw::kMaxInputBytes + 1);  // sparse: no disk space taken
    hw_test::write_file(At("limit.txt"), "x");
    fs::resize_file(At("limit.txt"), hw::kMaxInputBytes);
    fs::create_directories(At("folder"));
    struct Row {
        std::string path;
        hw::ReadResult result;
        size_t size;
    } rows[] = {{At("small.txt"), hw::ReadResult::ok, 4},
                {At("limit.txt"), hw::ReadResult::ok, hw::kMaxInputBytes},
                {At("huge.txt"), hw::ReadResult::too_large, 0},
                {At("folder"), hw::ReadResult::not_regular, 0},
                {At("missing.txt"), hw::ReadResult::cannot_open, 0}};
    for (const Row &r : rows) {
        std::string text;
        EXPECT_EQ(hw::read_bounded(r.path.c_str(), text), r.result) << r.path;
        EXPECT_EQ(text.size(), r.size) << r.path;
    }
    EXPECT_EQ(hw::read_problem_text(hw::ReadResult::not_regular), "is not a regular file");
    EXPECT_EQ(hw::read_problem_text(hw::ReadResult::too_large), "is larger than 64 MB");
}

// LF, CR LF and a lone CR end a line alike; nothing else does.
TEST(TextLines, EveryLineEndIsOne) {
    struct Row {
        const char *text;
        std::vector<std::string> lines;
    } rows[] = {{"a\nb\n", {"a", "b"}},     {"a\r\nb\r\n", {"a", "b"}},
                {"a\rb\r", {"a", "b"}},     {"a\r\rb", {"a", "", "b"}},
                {"a\n\rb", {"a", "", "b"}}, {"a\n\nb", {"a", "", "b"}},
                {"a\tb c", {"a\tb c"}},     {"", {}}};
    for (const Row &r : rows) {
        const std::string text = r.text;
        std::vector<std::string> got;
        for (size_t pos = 0; pos < text.size();) got.emplace_back(hw::next_text_line(text, pos));
        EXPECT_EQ(got, r.lines) << r.text;
    }
}

#ifndef _WIN32
// A pipe is refused at once (a reader that opened it would wait for ever), a
// device that never ends is not read, by every reader the layers share.
TEST_F(Files, PipesAndDevicesAreRefusedAtOnce) {
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    for (const std::string &path :
         {At("pipe"), std::string("/dev/zero"), std::string("/dev/null")}) {
        std::string text;
        EXPECT_EQ(hw::read_bounded(path.c_str(), text), hw::ReadResult::not_regular) << path;
        char value[16];
        EXPECT_EQ(GetPrivateProfileStringA("S", "K", "fallback", value, sizeof value, path.c_str()),
                  8u)
            << path;
        EXPECT_STREQ(value, "fallback");
    }
}

// A file of the system that tells a size of 0 is still read to its end.
TEST_F(Files, AFileThatTellsNoSizeIsReadToItsEnd) {
    std::string text;
    ASSERT_EQ(hw::read_bounded("/proc/self/status", text), hw::ReadResult::ok);
    EXPECT_NE(text.find("Name:"), std::string::npos);
}

// A link or a device as the target is refused; a link planted at a name the
// temporary file might take is passed over, never written through.
TEST_F(Files, LinksAndDevicesAreNeverWrittenThrough) {
    hw_test::write_file(At("victim.txt"), "not yours\n");
    fs::create_symlink(At("victim.txt"), At("link.txt"));
    ASSERT_EQ(::mkfifo(At("pipe").c_str(), 0600), 0);
    for (const std::string &target : {At("link.txt"), At("pipe"), std::string("/dev/null")}) {
        std::string error;
        EXPECT_FALSE(hw::write_whole_file(target, "x", error)) << target;
        EXPECT_EQ(error, "'" + target +
                             "' is not a regular file (a link, a device, a pipe or a folder): it "
                             "is not written over");
    }
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(fs::is_symlink(At("link.txt")));

    fs::create_symlink(At("victim.txt"), At("out.txt.part"));
    std::string error;
    ASSERT_TRUE(hw::write_whole_file(At("out.txt"), "saved\n", error)) << error;
    EXPECT_FALSE(fs::is_symlink(At("out.txt")));
    EXPECT_EQ(hw_test::read_file(At("out.txt")), "saved\n");
    EXPECT_EQ(hw_test::read_file(At("victim.txt")), "not yours\n");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.txt", "out.txt", "out.txt.part", "pipe",
                                                 "victim.txt"}));
}
#endif

}  // namespace
