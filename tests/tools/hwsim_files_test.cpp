// hwsim against special files and planted links: every input that is not a
// regular file is refused at once with a message and the documented exit
// code (a pipe is never waited on, a device never read without end), and
// no output is written through a link or onto a device.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "hwsim_process.h"
#include "reader_test_util.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using hw_test::Outcome;

// A copy of the sample root in a folder of the test's own, with a pipe in it.
class HwsimFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::path(trel_test::scratch_dir()) / (std::string("files-") + info->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        hw_test::copy_root(EXAMPLES, root_);
        fifo_ = (root_ / "pipe").string();
        ASSERT_EQ(::mkfifo(fifo_.c_str(), 0600), 0);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    // A run that hangs ends after 60 s with code 124 instead of never.
    Outcome Run(const std::string &args) {
        return hw_test::run_program(HWSIM, args, root_.string(), "timeout 60 ");
    }
    std::string At(const std::string &name) const { return (root_ / name).string(); }

    fs::path root_;
    std::string fifo_;
};

TEST_F(HwsimFiles, InputsThatAreNotRegularFilesAreRefusedAtOnce) {
    struct Case {
        std::string args;
        int code;
    };
    for (const std::string &special : {fifo_, std::string("/dev/zero")}) {
        const Case cases[] = {
            {"inspect " + special, 1},
            {"inspect --json " + special, 1},
            {"lint " + special, 3},
            {"draw " + special + " --svg out.svg", 1},
            {"run " + special, 1},
            {"run Tug --frames 1 --keys " + special, 2},
            {"plot " + special + " --svg out.svg", 1},
        };
        for (const Case &c : cases) {
            Outcome r = Run(c.args);
            EXPECT_EQ(r.code, c.code) << c.args << "\n" << r.err;
            EXPECT_NE(r.err.find("not a regular file"), std::string::npos) << c.args << r.err;
        }
    }
}

// A mesh or Orbiter.cfg that is a device or a pipe is passed over with a
// message, as a missing one is; the drawing is still made.
TEST_F(HwsimFiles, SpecialMeshesAndConfigurationAreNotRead) {
    fs::remove(At("Orbiter.cfg"));
    fs::create_symlink("/dev/zero", At("Orbiter.cfg"));
    fs::remove(At("Meshes/Tug/Hull.msh"));
    fs::create_symlink(fifo_, At("Meshes/Tug/Hull.msh"));
    Outcome r = Run("draw Config/Vessels/Tug.cfg --svg out.svg");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("Hull.msh: the file is not a regular file (drawn without it)"),
              std::string::npos)
        << r.err;
    EXPECT_TRUE(fs::is_regular_file(At("out.svg")));
}

// An output name that is a link, a device or a pipe is refused; a link
// planted where a temporary file might go is never written through.
TEST_F(HwsimFiles, OutputsAreNeverWrittenThroughLinksOrOntoDevices) {
    hw_test::write_file(At("victim.txt"), "not yours\n");
    fs::create_symlink(At("victim.txt"), At("link.scn"));
    fs::create_symlink(At("victim.txt"), At("out.scn.part"));
    struct Case {
        std::string args;
        int code;
    } cases[] = {
        {"run Tug --frames 1 --save link.scn", 1},
        {"run Tug --frames 1 --save /dev/null", 1},
        {"run Tug --frames 1 --save pipe", 1},
        {"run Tug --frames 1 --csv link.scn", 1},
        {"draw Config/Vessels/Tug.cfg --svg pipe", 1},
        {"draw Config/Vessels/Tug.cfg --svg link.scn", 1},
    };
    for (const Case &c : cases) {
        Outcome r = Run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args << r.err;
        EXPECT_NE(r.err.find("is not a regular file"), std::string::npos) << c.args << r.err;
    }
    struct stat st;
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_TRUE(fs::is_symlink(At("link.scn")));
    EXPECT_TRUE(fs::is_fifo(At("pipe")));

    // The temporary file is made new beside the target: the planted
    // "out.scn.part" link is passed over.
    Outcome r = Run("run Tug --frames 1 --save out.scn");
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(At("out.scn"))));
    EXPECT_NE(hw_test::read_file(At("out.scn")).find("BEGIN_SHIPS"), std::string::npos);
    EXPECT_EQ(hw_test::read_file(At("victim.txt")), "not yours\n");
    // Nothing of the run's temporary files stays behind.
    for (const auto &e : fs::directory_iterator(root_)) {
        const std::string name = e.path().filename().string();
        if (name != "out.scn.part") {
            EXPECT_EQ(name.find(".part"), std::string::npos) << name;
        }
    }
}

// A payload whose class has no configuration stays aboard, and the run's
// exit says that a vessel was not made.
TEST_F(HwsimFiles, APayloadThatCannotBecomeAVesselStaysAboardAndTheExitSaysIt) {
    std::string def = hw_test::read_file(At("Config/Vessels/Tug.cfg"));
    def.replace(def.find("NAME = Pod1\n"), 12, "NAME = Pod1\nMODULE = Nowhere\n");
    hw_test::write_file(At("Config/Vessels/Tug.cfg"), def);
    hw_test::write_file(At("j.keys"), "1 press J\n");
    Outcome r = Run("run Tug --frames 3 --keys j.keys --save out.scn");
    EXPECT_EQ(r.code, 1) << r.err;
    EXPECT_NE(r.err.find("hwsim run: a vessel was not made: vessel class \"Nowhere\" of vessel "
                         "\"Pod1\" has no class configuration file"),
              std::string::npos)
        << r.err;
    const std::string saved = hw_test::read_file(At("out.scn"));
    EXPECT_NE(saved.find("  CURRENT_PAYLOAD 0\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Pod1:"), std::string::npos) << saved;
}

}  // namespace
