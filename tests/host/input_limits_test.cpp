// Input the host refuses with a message instead of misreading it: a class
// configuration that exists but cannot be read, and files over the input
// limit (a scenario, a class configuration, a device that never ends). Key
// scripts over the limit: tests/tools/key_script_test.cpp.
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "host_fixture.h"

using namespace hwhost;

namespace {

class InputLimitsTest : public HostTest {
  protected:
    // A sparse file of 64 MB and one byte: over the limit, without the disk space.
    std::string oversized(const std::string &relative) {
        std::string path = write(relative, "BEGIN_SHIPS\n");
        std::filesystem::resize_file(path, (64u << 20) + 1);
        return path;
    }
    // A class configuration that exists but whose read fails (EIO at offset 0
    // of /proc/self/mem; a file of mode 0 would not do, as root reads it).
    void unreadable_class(const std::string &cls) {
        std::filesystem::create_symlink("/proc/self/mem", "Config/" + cls + ".cfg");
    }
};

TEST_F(InputLimitsTest, UnreadableClassConfigurationIsAnErrorLikeAMissingOne) {
    unreadable_class("Locked");
    write("Scenarios/locked.scn", "BEGIN_SHIPS\nA:TestVessel\nEND\nB:Locked\nEND\nEND_SHIPS\n");
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/locked.scn", &err));
    EXPECT_EQ(err.line, 4);
    EXPECT_NE(err.message.find("of vessel \"B\" cannot be read"), std::string::npos) << err.text();
    EXPECT_TRUE(vessels().empty());
}

using InputLimitsDeathTest = InputLimitsTest;

TEST_F(InputLimitsDeathTest, CreatingAVesselOfAnUnreadableClassEndsTheRun) {
    unreadable_class("Locked");
    EXPECT_EXIT(create_vessel("X", "Locked"), ::testing::ExitedWithCode(1),
                "class configuration file \"[^\"]*Config/Locked.cfg\" of vessel \"X\" cannot be "
                "read");
}

TEST_F(InputLimitsTest, FilesOverTheLimitAreRefusedWithTheirReason) {
    oversized("Scenarios/huge.scn");
    oversized("Config/Huge.cfg");
    write("Scenarios/hugeclass.scn", "BEGIN_SHIPS\nA:Huge\nEND\nEND_SHIPS\n");
    struct Row {
        const char *scenario, *message;
    } rows[] = {{"Scenarios/huge.scn", "the scenario file is larger than 64 MB"},
                {"/dev/zero", "the scenario file is not a regular file"},
                {"Scenarios/hugeclass.scn", "of vessel \"A\" is larger than 64 MB"}};
    for (const Row &r : rows) {
        ScenarioError err;
        EXPECT_FALSE(load_scenario(r.scenario, &err)) << r.scenario;
        EXPECT_NE(err.message.find(r.message), std::string::npos) << err.text();
        EXPECT_TRUE(vessels().empty());
    }
}

}  // namespace
