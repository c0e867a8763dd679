// Where the module looks for a vessel's definition file.
#include "definition_path.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "test_files.h"
#include "test_root.h"

namespace {

// Follows a class name to the path of its definition file, first as plain text functions and then
// through a host whose fake reader records the path it was given. The text tests need no test
// root. The others set up class and configuration files, create a vessel, and then read
// FakeReader::LastPath or the host's journal. Files have to be in place before create_vessel,
// because the path is chosen during that call.
TEST(ClassNameCopy, LowerCaseWithBackslashes) {
    const struct {
        const char *cls, *copy;
    } rows[] = {
        {"Tug", "tug"},
        {"MyShips/Tug", "myships\\tug"},
        {"Voidhull/VOIDHULL3", "voidhull\\voidhull3"},
        {"A\\B/C", "a\\b\\c"},
        {"", ""},
    };
    for (const auto &r : rows) EXPECT_EQ(ClassNameCopy(r.cls), r.copy) << r.cls;
}

// The class name goes through ClassNameCopy first, so the prefix test sees lower case and
// backslashes: "VOIDHULL/VOIDHULLX" becomes "voidhull\voidhullx" and matches. "Voidhull\Void" ends
// before the prefix does, and "xvoidhull\voidhull" holds it only after its first character, so
// neither belongs to the family.
TEST(IsVoidhullFamily, PrefixOfTheLowerCaseCopy) {
    const struct {
        const char *cls;
        bool family;
    } rows[] = {
        {"Voidhull\\Voidhull3", true},  {"voidhull/voidhull", true}, {"VOIDHULL/VOIDHULLX", true},
        {"Voidhull\\Void", false},      {"Voidhull", false},         {"Tug", false},
        {"xvoidhull\\voidhull", false},
    };
    for (const auto &r : rows) EXPECT_EQ(IsVoidhullFamily(ClassNameCopy(r.cls)), r.family) << r.cls;
}

TEST(DefinitionCandidates, FormattedFromConfigDirAndClass) {
    EXPECT_EQ(CandidateA(".\\Config\\", "myships\\tug"), ".\\Config\\myships\\tug.cfg");
    EXPECT_EQ(CandidateB(".\\Config\\", "myships\\tug"), ".\\Config\\Vessels\\myships\\tug.cfg");
    // Unlike a class name, the vessel name keeps its capitals and its space, and no configuration
    // directory is passed in.
    EXPECT_EQ(VoidhullDefinitionPath("Box 1"), ".\\Config\\Voidhull\\Box 1.ini");
    // Directory and class are joined without a separator, so the directory must bring its own
    // trailing backslash: "D\" and "x" give "D\x.cfg".
    EXPECT_EQ(MissingDefinitionLine("D\\", "x"),
              "abort: neither vessel configuration \"D\\x.cfg\" nor \"D\\Vessels\\x.cfg\" was "
              "found!");
}

// A configuration directory or class name far longer than any fixed buffer
// is formatted whole, and a copy into a fixed buffer is cut and terminated.
TEST(DefinitionCandidates, LongTextsAreNeverCutOrOverrun) {
    const std::string dir(3000, 'd');
    const std::string cls(2000, 'c');
    // The expected text has 3000 + 8 + 2000 + 4 = 5012 characters.
    EXPECT_EQ(CandidateB(dir.c_str(), cls), dir + "Vessels\\" + cls + ".cfg");
    char buffer[16];
    memset(buffer, 'x', sizeof buffer);
    // The limit of 8 includes the terminator: seven characters are copied and the zero lands in
    // buffer[7]. The buffer is larger than the limit, so that the 'x' at buffer[8] can show that
    // nothing was written beyond it.
    CopyBounded(buffer, 8, dir.c_str());
    EXPECT_STREQ(buffer, "ddddddd");
    EXPECT_EQ(buffer[8], 'x');
}

// Through the host: which path the reader is handed.
class DefinitionPath : public ::testing::Test {
  protected:
    TestRoot root{Reader::Fake};
};

TEST_F(DefinitionPath, VoidhullFamilyUsesTheVesselNameWithoutOrbiterCfg) {
    root.Write("Config/Vessels/Voidhull/Voidhull3.cfg", "Module = hullwright\n");
    ASSERT_NE(hwhost::create_vessel("Crate 7", "Voidhull/Voidhull3"), nullptr);
    EXPECT_EQ(FakeReader::LastPath(), ".\\Config\\Voidhull\\Crate 7.ini");
    EXPECT_EQ(FakeReader::LastName(), "Crate 7");
    // The path comes from the vessel name alone, so Orbiter.cfg is not opened for a ConfigDir.
    EXPECT_EQ(CountCalls("oapiOpenFile"), 0);
}

// Candidate A (<ConfigDir><class>.cfg) before candidate B
// (<ConfigDir>Vessels\<class>.cfg); ConfigDir from Orbiter.cfg, ".\Config\"
// where it does not say.
TEST(DefinitionPathChoice, CandidatesInOrder) {
    const struct {
        const char *what;
        std::vector<std::pair<const char *, const char *>> files;
        const char *path;
    } rows[] = {
        {"A is tried first",
         {{"Config/tug.cfg", "Module = hullwright\n; candidate A\n"}},
         ".\\Config\\tug.cfg"},
        {"B when A is missing", {}, ".\\Config\\Vessels\\tug.cfg"},
        {"ConfigDir from Orbiter.cfg",
         {{"Orbiter.cfg", "ConfigDir = .\\Other\\\n"}, {"Other/Vessels/Tug.cfg", "; definition\n"}},
         ".\\Other\\Vessels\\tug.cfg"},
        {"Orbiter.cfg without ConfigDir means Config",
         {{"Orbiter.cfg", "Other = x\n"}},
         ".\\Config\\Vessels\\tug.cfg"},
    };
    // The row without files relies on what AddClass sets up. Expected paths end in "tug.cfg" even
    // where the file is written as "Tug.cfg", because they are built from the lower-case copy of
    // the class name.
    for (const auto &r : rows) {
        // A fresh root for each row keeps one row's files, such as Config/tug.cfg, from deciding
        // the next row's path.
        TestRoot root(Reader::Fake);
        root.AddClass("Tug");
        for (const auto &f : r.files) root.Write(f.first, f.second);
        ASSERT_NE(hwhost::create_vessel("T", "Tug"), nullptr) << r.what;
        EXPECT_EQ(FakeReader::LastPath(), r.path) << r.what;
    }
}

// Orbiter.cfg is read through the host's file calls, once.
TEST_F(DefinitionPath, OrbiterCfgIsReadOnceThroughTheHost) {
    root.AddClass("Tug");
    root.Write("Orbiter.cfg", "ConfigDir = .\\Other\\\n");
    root.Write("Other/Vessels/Tug.cfg", "; definition\n");
    ASSERT_NE(hwhost::create_vessel("T", "Tug"), nullptr);
    const auto opened = hwhost::calls_named("oapiOpenFile");
    // An exact count of one also shows that looking for the candidates adds no oapiOpenFile call.
    // The assertion guards the index below.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].args.find("Orbiter.cfg"), std::string::npos) << opened[0].args;
    EXPECT_EQ(CountCalls("oapiReadItem_string"), 1);
    EXPECT_EQ(CountCalls("oapiCloseFile"), 1);
}

TEST_F(DefinitionPath, NeitherCandidateLogsAndEndsTheProcess) {
    root.AddClass("Tug");
    // No file is written under Nowhere, so both candidates are missing.
    root.Write("Orbiter.cfg", "ConfigDir = .\\Nowhere\\\n");
#ifdef _WIN32
    const int minus_one = -1;  // the whole 32-bit exit code
#else
    const int minus_one = 255;  // the low byte of the exit code
#endif
    // The call ends a child process, not the test itself. The empty pattern accepts any error
    // output; the message is checked afterwards in the log file, which outlasts the child.
    EXPECT_EXIT(hwhost::create_vessel("T", "Tug"), ::testing::ExitedWithCode(minus_one), "");
    EXPECT_NE(hw_test::read_file(root.Path() + "/Orbiter.log")
                  .find("abort: neither vessel configuration \".\\Nowhere\\tug.cfg\" nor "
                        "\".\\Nowhere\\Vessels\\tug.cfg\" was found!"),
              std::string::npos);
}

}  // namespace
