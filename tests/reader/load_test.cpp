// Loading the file: Windows-style paths, the leading "/", and the number of
// allocations, which does not grow with the number of lines.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "blocks.h"
#include "reader_test_util.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation of this test program is counted.
void *operator new(std::size_t size) {
    ++g_allocations;
    if (void *p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using trel_test::parse_path;
using trel_test::parse_text;
using trel_test::write_file;

class InScratchFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        before_ = std::filesystem::current_path();
        std::filesystem::current_path(trel_test::scratch_dir());
        write_file("Config/Vessels/Tug.cfg", "[CONFIG]\nsize = 5\n");
    }
    void TearDown() override { std::filesystem::current_path(before_); }
    std::filesystem::path before_;
};

TEST_F(InScratchFolder, PathsAsWrittenOnWindows) {
    const char *paths[] = {"Config/Vessels/Tug.cfg", "Config\\Vessels\\Tug.cfg",
                           ".\\config\\VESSELS\\tug.cfg", "/Config/Vessels/Tug.cfg"};
    for (const char *path : paths) EXPECT_EQ(parse_path(path).g.size, 5.0) << path;
    EXPECT_EQ(parse_path("Config\\Vessels\\Other.cfg").g.size, 1.0);
    EXPECT_EQ(parse_path("Config\\Vessels").g.size, 1.0);  // a directory
}

TEST(Load, AnAbsolutePathIsReadWhenItsRelativeFormNamesNothing) {
#ifdef _WIN32
    GTEST_SKIP() << "a POSIX root path";
#endif
    std::string path = write_file("absolute.cfg", "[CONFIG]\nsize = 6\n");
    ASSERT_EQ(path[0], '/');
    EXPECT_EQ(parse_path(path.c_str()).g.size, 6.0);
}

// Key lines that create no element: the parse may allocate per file and
// per element, never per line.
std::string lines(int count) {
    std::string text = "[CONFIG]\n";
    for (int i = 0; i < count; ++i) text += "size = 2 ; a comment\nunknown_key = (1, 2, 3)\n";
    return text;
}

long allocations_to_parse(const std::string &path) {
    long before = g_allocations;
    parse_path(path.c_str());
    return g_allocations - before;
}

TEST(Load, AllocationsDoNotGrowWithTheLines) {
    std::string few = write_file("few_lines.cfg", lines(10));
    std::string many = write_file("many_lines.cfg", lines(10000));
    allocations_to_parse(many);  // the reader's own blocks reach their size
    const long for_few = allocations_to_parse(few);
    EXPECT_GT(for_few, 0);  // the parse state and the file buffer at least
    EXPECT_EQ(allocations_to_parse(many), for_few);
    EXPECT_EQ(parse_text(lines(3)).g.size, 2.0);
}

// Sections of every kind that makes nested blocks: a sequence with a
// component, a cockpit with two displays, a dock and an attachment point.
std::string sections(int count) {
    std::string text = "[CONFIG]\nmeshname = Hull\n";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        text += "[ANIM_SEQ_" + n + "]\nduration = 2\n[ANIM_COMP_" + n + "]\nseq = " + n +
                "\ngroups = 1, 2, 3\n[VC]\nmfd_left = 1\nmfd_right = 2\n[DOCK_" + n +
                "]\npos = 1, 2, 3\n[PARENT_ATTACH_" + n + "]\nid = X\n";
    }
    return text;
}

TEST(Load, AllocationsDoNotGrowWithTheSections) {
#if TREL_EXACT_BLOCKS
    GTEST_SKIP() << "sanitizer builds give every block an allocation of its own";
#endif
    std::string few = write_file("few_sections.cfg", sections(3));
    std::string many = write_file("many_sections.cfg", sections(3000));
    allocations_to_parse(many);  // the reader's own blocks reach their size
    const long for_few = allocations_to_parse(few);
    EXPECT_EQ(allocations_to_parse(many), for_few);
    auto p = parse_path(many.c_str());
    EXPECT_EQ(p.g.anim_count, 3000);
    EXPECT_EQ(p.d.anim[2999].comp_count, 1);
    EXPECT_EQ(p.g.vc_count, 3000);
    EXPECT_EQ(p.g.attach_count, 3000);
}

}  // namespace
