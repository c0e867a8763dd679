// hwsim run as a program: a key script's action that cannot be done ends the
// run with exit code 1, names the script's line and leaves --save's file as
// it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hw_version.h"
#include "hwsim_process.h"
#include "reader_test_util.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// A copy of the host tests' simulator root, so that the run's log stays in
// the scratch folder.
std::string sim_root() {
    const fs::path root = fs::path(trel_test::scratch_dir()) / "simroot";
    if (!fs::exists(root)) fs::copy(HOST_ROOT, root, fs::copy_options::recursive);
    return root.string();
}

// The version is the project's, as the packages' names and the module's log line give it.
TEST(Hwsim, VersionIsTheProjects) {
    hw_test::Outcome r = hw_test::run_program(HWSIM, "--version", trel_test::scratch_dir());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "hwsim " HW_VERSION "\n");
}

TEST(HwsimRun, ActionThatCannotBeDoneEndsTheRun) {
    struct Case {
        const char *script;
        const char *message;
    } cases[] = {
        {"# a comment\n2 command Nonexistent\n", "stuck.keys:2: no command \"Nonexistent\""},
        {"1 press Space\n3 click 1001\n", "stuck.keys:2: no dialog open to click in"},
        {"2 focus Nobody\n", "stuck.keys:1: no vessel \"Nobody\""},
    };
    const std::string root = sim_root();
    for (const Case &c : cases) {
        hw_test::write_file(root + "/stuck.keys", c.script);
        hw_test::write_file(root + "/kept.scn", "the user's file\n");
        hw_test::write_file(root + "/kept.csv", "time,keys\n0,\n0.05,\n");
        hw_test::Outcome r = hw_test::run_program(
            HWSIM, "run Demo --frames 5 --keys stuck.keys --save kept.scn --csv kept.csv", root);
        EXPECT_EQ(r.code, 1) << c.script << r.err;
        EXPECT_NE(r.err.find(std::string("hwsim run: ") + c.message), std::string::npos)
            << c.script << r.err;
        EXPECT_EQ(hw_test::read_file(root + "/kept.scn"), "the user's file\n") << c.script;
        // The rows of the failed run do not replace the earlier table.
        EXPECT_EQ(hw_test::read_file(root + "/kept.csv"), "time,keys\n0,\n0.05,\n") << c.script;
    }
}

// Actions after the run's last frame are not done: the run says so with the
// script's line, and runs the frames it was given.
TEST(HwsimRun, ActionAfterTheLastFrameIsSaid) {
    const std::string root = sim_root();
    hw_test::write_file(root + "/late.keys",
                        "2 press Space\n# later\n6 press Space\n7 press Space\n9 focus Crate\n");
    hw_test::Outcome r = hw_test::run_program(HWSIM, "run Demo --frames 5 --keys late.keys", root);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("hwsim run: late.keys:3: frame 6 is after the run's last frame 5 "
                         "(--frames): the action is not done (nor 2 after it)"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("[end]"), std::string::npos) << r.out;
    hw_test::Outcome whole =
        hw_test::run_program(HWSIM, "run Demo --frames 9 --keys late.keys", root);
    EXPECT_EQ(whole.code, 0) << whole.err;
    EXPECT_EQ(whole.err.find("after the run's last frame"), std::string::npos) << whole.err;
}

TEST(HwsimRun, ScriptThatCanBeDoneRunsToTheEnd) {
    const std::string root = sim_root();
    hw_test::write_file(root + "/fine.keys", "2 press Space\n3 focus Crate\n");
    hw_test::Outcome r = hw_test::run_program(HWSIM, "run Demo --frames 5 --keys fine.keys", root);
    EXPECT_EQ(r.code, 0) << r.err;
    // The focus moved at frame 3, and the run went on to its end.
    EXPECT_NE(r.out.find("[frame 3] hud: (10,10) Crate"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("[end] log: testvessel: ExitModule"), std::string::npos) << r.out;
}

// --show lists a sequence's components as the definition gives them, and
// says which the assembly drops: an id the hierarchy never reaches and a
// second component of one id in a sequence.
TEST(HwsimRun, ShowSaysWhichComponentsAreDropped) {
    const fs::path root = fs::path(trel_test::scratch_dir()) / "dropped";
    fs::remove_all(root);
    hw_test::copy_root(EXAMPLES, root);
    const fs::path tug = root / "Config" / "Vessels" / "Tug.cfg";
    hw_test::write_file(tug.string(), hw_test::read_file(tug.string()) +
                                          "\n[ANIM_COMP_40]\nseq = 1\nrot_axis = (1,0,0)\n"
                                          "[ANIM_COMP_5]\nseq = 1\nrot_axis = (1,0,0)\n");
    hw_test::Outcome r = hw_test::run_program(HWSIM, "run Tug --frames 1 --show", root.string());
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find(", components 5, 6, 40 (dropped), 5 (dropped)\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find(", components 1, 2, 3, 4\n"), std::string::npos) << r.out;
}

TEST(HwsimRun, OptionsOfLaterUseAreTaken) {
    const std::string root = sim_root();
    hw_test::Outcome r =
        hw_test::run_program(HWSIM, "run Demo --frames 1 --csv x.csv --strict", root);
    EXPECT_EQ(r.code, 0) << r.err;
    hw_test::Outcome bad = hw_test::run_program(HWSIM, "run Demo --csv", root);
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("--csv needs a value (OUT)"), std::string::npos) << bad.err;
}

// Numbers in options are read whole and within their range, or refused with
// exit code 2: never cut to the largest number or read from a part.
TEST(HwsimRun, NumbersInOptionsAreCheckedWholeAndInRange) {
    const std::string root = sim_root();
    struct Case {
        const char *args, *message;
    } cases[] = {
        {"run Demo --frames 99999999999999999999", "--frames wants a whole number from 0 to"},
        {"run Demo --frames 1000000001", "--frames wants a whole number from 0 to"},
        {"run Demo --frames -1", "--frames wants a whole number"},
        {"run Demo --frames 5x", "--frames wants a whole number"},
        {"run Demo --frames ''", "--frames wants a whole number"},
        {"draw Scenarios/Demo.scn --state =0.5", "--state wants N=POS"},
        {"draw Scenarios/Demo.scn --state 99999999999999999999=0.5", "--state wants N=POS"},
        {"draw Scenarios/Demo.scn --state ' 1=0.5'", "--state wants N=POS"},
    };
    for (const Case &c : cases) {
        hw_test::Outcome r = hw_test::run_program(HWSIM, c.args, root);
        EXPECT_EQ(r.code, 2) << c.args << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << r.err;
    }
}

}  // namespace
