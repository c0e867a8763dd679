// The drawing poses a vessel's meshes from its definition; the host animates
// the same vessel built by the module. Both must show the same geometry.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "hwhost/control.h"
#include "platform/loader.h"
#include "platform/win.h"
#include "tool_test_util.h"
#include "vessel_pose.h"

namespace {

namespace fs = std::filesystem;

TEST(Pose, TheDrawnMeshesAreTheHostsAnimatedMeshes) {
    Scratch root;
    const fs::path r(root.Path()), ex(Examples());
    fs::create_directories(r / "Scenarios");
    fs::create_symlink(ex / "Config", r / "Config");
    fs::create_symlink(ex / "Meshes", r / "Meshes");
    // Doors open, gear half way, the shoulder turned.
    std::ofstream(r / "Scenarios" / "pose.scn")
        << "BEGIN_SHIPS\nT:Tug\n  STATUS Orbiting Earth\n  SEQ 0 2 1.0000\n  SEQ 1 0 0.6000\n"
           "  SEQ 2 0 0.2500\nEND\nEND_SHIPS\n";
    char here[4096];
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    hw_platform_add_search_dir(HW_TOOLS_BIN_DIR "/..");
    ASSERT_TRUE(hwhost::set_root(root.Path()));
    hwhost::ScenarioError err;
    ASSERT_TRUE(hwhost::load_scenario("Scenarios/pose.scn", &err)) << err.text();
    hwhost::step(0.05);
    hwhost::Vessel *v = hwhost::find_vessel("T");
    ASSERT_NE(v, nullptr);

    HMODULE reader = LoadLibraryA("modules\\trel.dll");
    ASSERT_NE(reader, nullptr);
    auto make_vessel = reinterpret_cast<make_vessel_fn>(
        reinterpret_cast<void (*)(void)>(GetProcAddress(reader, "make_vessel")));
    ASSERT_NE(make_vessel, nullptr);
    kxhdll_general g;
    kxhdll_data d;
    std::memset(&g, 0, sizeof g);
    std::memset(&d, 0, sizeof d);
    make_vessel(&g, &d, "Config/Vessels/Tug.cfg", "T");
    hwsim::PosedVessel pose;
    hwsim::pose_vessel(g, d, {1.0, 0.6, 0.25}, pose);
    EXPECT_EQ(pose.positions, (std::vector<double>{1.0, 0.6, 0.25, 0.0}));

    // The definition's meshes come first on the vessel; the payloads' meshes
    // after them move with no sequence.
    ASSERT_EQ(pose.meshes.size(), 2u);
    ASSERT_GE(v->meshes.size(), pose.meshes.size());
    size_t moved = 0;
    for (size_t m = 0; m < pose.meshes.size(); ++m) {
        const auto &host = v->meshes[m].geometry.groups, &drawn = pose.meshes[m].geometry.groups;
        const auto &file = v->meshes[m].mesh->data.groups;
        ASSERT_EQ(host.size(), drawn.size());
        for (size_t gi = 0; gi < host.size(); ++gi)
            for (size_t k = 0; k < host[gi].vertices.size(); ++k) {
                const auto &a = host[gi].vertices[k], &b = drawn[gi].vertices[k];
                ASSERT_NEAR(a.x, b.x, 1e-5) << m << " " << gi << " " << k;
                ASSERT_NEAR(a.y, b.y, 1e-5) << m << " " << gi << " " << k;
                ASSERT_NEAR(a.z, b.z, 1e-5) << m << " " << gi << " " << k;
                if (std::fabs(a.y - file[gi].vertices[k].y) > 1e-3) ++moved;
            }
    }
    EXPECT_GT(moved, 20u);  // the doors and the gear did move
    FreeLibrary(reader);
    hwhost::reset();
    ASSERT_EQ(chdir(here), 0);
}

}  // namespace
