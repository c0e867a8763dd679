// hwsim inspect as a program: exit codes, messages on stderr, the listing
// and the JSON of the sample definition.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "hwsim_process.h"
#include "reader_test_util.h"
#include "test_files.h"

namespace {

using hw_test::Outcome;
using hw_test::run_program;
using trel_test::scratch_dir;
using trel_test::write_file;

Outcome run(const std::string &args, const std::string &cwd = EXAMPLES,
            const std::string &program = HWSIM) {
    return run_program(program, args, cwd);
}

TEST(HwsimInspect, ListsTheSample) {
    Outcome r = run("inspect Config/Vessels/Tug.cfg --name Tug");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char *text :
         {"title: \"Tug\"", "meshname: \"Tug\\Hull\"",
          "thrusters (17):", "group_lists (4):", "mfds (2):", "touchdown_sets (2):", "docks (1):",
          "surfaces (7):", "attachments (3):", "joints (2):", "name: \"Arm grapple\"",
          // numbers with what they mean
          "key: K (37)", "angle: 2.61799383 (150 deg)", "groups: ATT_PITCHUP, ATT_UP (3, 11)",
          "th_index: 7 (thruster 7: ATT_PITCHUP, ATT_UP)"})
        EXPECT_NE(r.out.find(text), std::string::npos) << text;
}

TEST(HwsimInspect, JsonParsesBackWithEveryRecord) {
    // A Windows-style path in another letter case finds the same file.
    Outcome r = run("inspect 'config\\VESSELS\\tug.CFG' --json");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["general"]["name"], "tug");  // the default name is the file's base name
    EXPECT_EQ(j["general"]["th_count"], 17);
    EXPECT_EQ(j["thrusters"].size(), 17u);
    EXPECT_EQ(j["thrusters"][4]["groups"], nlohmann::json({7}));
    EXPECT_EQ(j["sequences"][0]["components"].size(), 4u);
    EXPECT_EQ(j["sequences"][0]["group_lists"][0], nlohmann::json({4, 5}));
    EXPECT_EQ(j["cockpits"][0]["mfds"][1]["group"], 4);
    EXPECT_EQ(j["joints"][0]["grap_attach"], 2);
    EXPECT_EQ(j["attachments"][1]["id"], "CARGO");
    EXPECT_EQ(j["crew"].size(), 1u);
}

// The whole delivery for the sample at once: every record and field, against
// a reviewed copy (tests/fixtures/reader/Tug.json). After a deliberate change
// of the sample, regenerate it with
//   hwsim inspect Config/Vessels/Tug.cfg --name Tug --json
TEST(HwsimInspect, TheSampleMatchesItsReviewedDump) {
    Outcome r = run("inspect Config/Vessels/Tug.cfg --name Tug --json");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json got = nlohmann::json::parse(r.out);
    nlohmann::json expected = nlohmann::json::parse(hw_test::read_file(FIXTURES "/Tug.json"));
    EXPECT_EQ(got, expected) << nlohmann::json::diff(expected, got).dump(2);
}

// The reader's start values, asserted in this one place: a file that parses
// to nothing delivers exactly the reviewed copy tests/fixtures/reader/
// start_values.json (regenerate it, after a deliberate change, with
//   hwsim inspect FILE --name Empty --json  on a file of "just text").
TEST(HwsimInspect, AFileThatParsesToNothingShowsTheStartValues) {
    std::string path = write_file("nothing.cfg", "just text\n[UNKNOWN]\nkey = 1\n");
    Outcome r = run("inspect '" + path + "' --name Empty --json");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json got = nlohmann::json::parse(r.out);
    nlohmann::json expected =
        nlohmann::json::parse(hw_test::read_file(FIXTURES "/start_values.json"));
    EXPECT_EQ(got, expected) << nlohmann::json::diff(expected, got).dump(2);
}

// The reader hands texts over byte for byte; JSON output keeps every byte of
// a text that is not UTF-8 (and the listing shows the bytes as they are).
TEST(HwsimInspect, JsonKeepsTextsThatAreNotUtf8) {
    std::string path = write_file("bytes.cfg", "[CONFIG]\nmeshname = Hull\xFF\xC0\xAF\n");
    // The name: a valid two-byte letter, then a sequence cut short.
    Outcome r = run("inspect '" + path + "' --name \"$(printf 'N\\303\\251\\342\\202')\" --json");
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["meshes"][0]["meshname"],
              nlohmann::json({{"text", "Hull\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
                              {"bytes", "48756c6cffc0af"}}));
    EXPECT_EQ(j["general"]["name"], nlohmann::json({{"text", "N\xC3\xA9\xEF\xBF\xBD\xEF\xBF\xBD"},
                                                    {"bytes", "4ec3a9e282"}}));
    EXPECT_EQ(j["general"]["title"].is_object(), true);
    Outcome listing = run("inspect '" + path + "'");
    EXPECT_NE(listing.out.find("meshname: \"Hull\xFF\xC0\xAF\""), std::string::npos) << listing.out;
}

// The reader reads no definition over 64 MB (silently, as always); the
// command says so.
TEST(HwsimInspect, DefinitionOverTheLimitIsRefused) {
    std::string path = write_file("huge.cfg", "[CONFIG]\n");
    std::filesystem::resize_file(path, (64u << 20) + 1);
    Outcome r = run("inspect '" + path + "'");
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("is larger than 64 MB: the reader does not read it"), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out, "");
}

TEST(HwsimInspect, ProblemsGiveAMessageAndANonzeroExit) {
    struct Case {
        std::string args;
        int code;
        const char *message;
    };
    const std::string dir = scratch_dir();
    const Case cases[] = {
        {"inspect no_such_file.cfg", 1, "cannot find definition file 'no_such_file.cfg'"},
        {"inspect '" + dir + "'", 1, "is a directory"},
        {"inspect", 2, "no definition file given"},
        {"inspect a.cfg b.cfg", 2, "more than one file"},
        {"inspect Config/Vessels/Tug.cfg --name", 2, "--name needs a value (VESSEL)"},
        {"inspect Config/Vessels/Tug.cfg --bogus", 2, "unknown option '--bogus'"},
        {"frobnicate", 2, "unknown command 'frobnicate'"},
    };
    for (const Case &c : cases) {
        Outcome r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << ": " << r.err;
        EXPECT_EQ(r.out, "") << c.args;
    }
}

// Root reads any file: run as root, hwsim runs as the unprivileged user
// "nobody" (by setpriv), with the folders above the file open to it.
TEST(HwsimInspect, UnreadableFile) {
    std::string path = write_file("locked/locked.cfg", "[CONFIG]\n");
    ASSERT_EQ(chmod(path.c_str(), 0), 0);
    std::string prefix;
    if (geteuid() == 0) {
        if (std::system("command -v setpriv >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "run as root without setpriv to run hwsim unprivileged";
        ASSERT_EQ(chmod(scratch_dir().c_str(), 0755), 0);
        ASSERT_EQ(chmod((scratch_dir() + "/locked").c_str(), 0755), 0);
        prefix = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    }
    Outcome r = run_program(HWSIM, "inspect '" + path + "'", EXAMPLES, prefix);
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("cannot read definition file"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Permission denied"), std::string::npos) << r.err;
}

TEST(HwsimInspect, MissingReaderLibrary) {
    // A copy of hwsim in a folder with no modules/ beside it and none in the
    // current folder.
    namespace fs = std::filesystem;
    fs::path bin = fs::path(scratch_dir()) / "lonely" / "bin";
    fs::create_directories(bin);
    fs::copy_file(HWSIM, bin / "hwsim", fs::copy_options::overwrite_existing);
    std::string def = write_file("lonely/def.cfg", "[CONFIG]\n");
    Outcome r = run("inspect def.cfg", (bin.parent_path()).string(), (bin / "hwsim").string());
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("cannot load the definition reader 'modules\\trel.dll'"),
              std::string::npos)
        << r.err;
}

TEST(HwsimInspect, Help) {
    Outcome top = run("--help");
    EXPECT_EQ(top.code, 0);
    EXPECT_NE(top.out.find("inspect"), std::string::npos);
    Outcome sub = run("inspect --help");
    EXPECT_EQ(sub.code, 0);
    EXPECT_NE(sub.out.find("usage: hwsim inspect FILE [--name VESSEL] [--json]"),
              std::string::npos);
}

}  // namespace
