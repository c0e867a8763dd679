// Paths written on Windows, found on POSIX: backslashes, letter case.
#include "platform/paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Checks path lookup against a small folder tree built once in a fresh temporary folder. The
// suite's setup makes the tree and keeps its path in the static root_, the tests only read it, and
// the teardown removes it, so they can run in any order. The tests pass names with backslashes and
// wrong letter case, then compare the resolved text, or the answers of the exists, folder, file
// and open calls, with what is really on disk.
class Paths : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        std::string pattern = (fs::temp_directory_path() / "hw_paths_XXXXXX").string();
        // mkdtemp overwrites the six X in place, so it gets a writable, NUL-terminated copy of the
        // pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        ASSERT_NE(mkdtemp(buffer.data()), nullptr);
        root_ = buffer.data();
        fs::create_directories(root_ + "/Config/Vessels");
        std::ofstream(root_ + "/Config/Vessels/Tug.cfg") << "[CONFIG]\n";
        // Two names that differ only in case need a file system that keeps them apart.
        std::ofstream(root_ + "/Config/same.txt") << "lower";
        std::ofstream(root_ + "/Config/SAME.txt") << "upper";
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }
    static std::string root_;
};

std::string Paths::root_;

TEST_F(Paths, ResolveFindsEachComponentInAnyCase) {
    struct Case {
        const char *given;     // below the root
        const char *resolved;  // below the root
    };
    // Only names found on disk are corrected: Missing.cfg keeps its spelling after Config/Vessels.
    // A double slash shrinks to one, a trailing slash stays, and . and .. are kept in place rather
    // than folded away.
    const Case cases[] = {
        {"Config/Vessels/Tug.cfg", "Config/Vessels/Tug.cfg"},
        {"Config\\Vessels\\Tug.cfg", "Config/Vessels/Tug.cfg"},
        {"CONFIG\\vessels\\tug.CFG", "Config/Vessels/Tug.cfg"},
        {"config//VESSELS/", "Config/Vessels/"},
        {"config\\.\\vessels\\..\\Vessels\\TUG.cfg", "Config/./Vessels/../Vessels/Tug.cfg"},
        {"config\\vessels\\Missing.cfg", "Config/Vessels/Missing.cfg"},
        {"nowhere\\Vessels\\tug.cfg", "nowhere/Vessels/tug.cfg"},  // nothing below a missing folder
        {"config/same.txt", "Config/same.txt"},                    // the exact name first
        {"config/SAME.txt", "Config/SAME.txt"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hw::resolve_path((root_ + "/" + c.given).c_str()), root_ + "/" + c.resolved)
            << c.given;
    EXPECT_EQ(hw::resolve_path(nullptr), "");
    EXPECT_EQ(hw::resolve_path(""), "");
}

TEST_F(Paths, RelativePathsResolveFromTheCurrentFolder) {
    // The current folder belongs to the whole process. The checks are EXPECTs, so a failed one
    // still reaches the line that restores it.
    fs::path before = fs::current_path();
    fs::current_path(root_);
    EXPECT_EQ(hw::resolve_path("config\\vessels\\tug.cfg"), "Config/Vessels/Tug.cfg");
    EXPECT_EQ(hw::resolve_path(".\\CONFIG\\Vessels"), "./Config/Vessels");
    EXPECT_TRUE(hw::path_exists(".\\config\\VESSELS\\Tug.cfg"));
    fs::current_path(before);
}

TEST_F(Paths, ExistsDirectoryAndOpen) {
    struct Case {
        const char *given;
        bool exists, directory, opens;
    };
    // A folder exists yet gives no FILE, with or without a trailing backslash.
    const Case cases[] = {
        {"config\\vessels\\TUG.cfg", true, false, true},
        {"CONFIG", true, true, false},
        {"Config\\Vessels\\", true, true, false},
        {"config\\vessels\\none.cfg", false, false, false},
    };
    for (const Case &c : cases) {
        std::string path = root_ + "/" + c.given;
        EXPECT_EQ(hw::path_exists(path.c_str()), c.exists) << c.given;
        EXPECT_EQ(hw::is_directory(path.c_str()), c.directory) << c.given;
        EXPECT_EQ(hw::is_file(path.c_str()), c.exists && !c.directory) << c.given;
        std::FILE *f = hw::open_for_reading(path.c_str());
        EXPECT_EQ(f != nullptr, c.opens) << c.given;
        if (f) {
            // The zeroed buffer leaves a NUL after the 8 bytes read, which EXPECT_STREQ needs.
            char text[16] = {};
            EXPECT_EQ(std::fread(text, 1, 8, f), 8u);
            EXPECT_STREQ(text, "[CONFIG]");
            std::fclose(f);
        }
    }
    // The cast lets both entries deduce as const char *; a bare nullptr would not compile here.
    for (const char *empty : {"", static_cast<const char *>(nullptr)}) {
        EXPECT_FALSE(hw::path_exists(empty));
        EXPECT_FALSE(hw::is_directory(empty));
        EXPECT_FALSE(hw::is_file(empty));
        EXPECT_EQ(hw::open_for_reading(empty), nullptr);
    }
}

// Names that stay inside their folder, ".." included, still resolve.
TEST_F(Paths, NamesThatStayInsideTheirFolder) {
    struct Row {
        const char *name;
        bool inside;
    } rows[] = {{"Tug", true},
                {"Vessels\\Tug", true},
                {"a/../Tug", true},
                {"./Tug", true},
                {"..\\Tug", false},
                {"../../x", false},
                {"a\\..\\..\\x", false},
                {"/etc/x", false},
                {"\\x", false},
                {"C:\\x", false},
                {"", false}};
    for (const Row &r : rows) EXPECT_EQ(hw::stays_inside(r.name), r.inside) << r.name;
}

}  // namespace
