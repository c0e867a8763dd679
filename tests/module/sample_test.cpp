// The sample in examples/: its scenario loads, and the real reader and the
// module build the tug from the text definition.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_root.h"

namespace {

namespace fs = std::filesystem;

TEST(Sample, TugScenarioBuildsTheVesselFromItsDefinition) {
    TestRoot root(Reader::Real);
    const fs::path examples = fs::path(HW_TEST_SOURCE_DIR) / ".." / ".." / "examples";
#ifdef _WIN32
    // No symbolic links for us on Windows: copies.
    fs::copy(examples / "Config" / "Vessels" / "Tug.cfg",
             fs::path(root.Path()) / "Config" / "Vessels" / "Tug.cfg");
    fs::copy(examples / "Meshes" / "Tug", fs::path(root.Path()) / "Meshes" / "Tug",
             fs::copy_options::recursive);
    fs::copy(examples / "Meshes" / "Cargo", fs::path(root.Path()) / "Meshes" / "Cargo",
             fs::copy_options::recursive);
#else
    fs::create_symlink(examples / "Config" / "Vessels" / "Tug.cfg",
                       fs::path(root.Path()) / "Config" / "Vessels" / "Tug.cfg");
    fs::create_symlink(examples / "Meshes" / "Tug", fs::path(root.Path()) / "Meshes" / "Tug");
    fs::create_symlink(examples / "Meshes" / "Cargo", fs::path(root.Path()) / "Meshes" / "Cargo");
#endif
    fs::create_directories(fs::path(root.Path()) / "Scenarios");
    hwhost::ScenarioError err;
    ASSERT_TRUE(hwhost::load_scenario((examples / "Scenarios" / "Tug.scn").string(), &err))
        << err.text();
    const hwhost::Vessel *v = hwhost::find_vessel("Tug1");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->size, 6.5);
    EXPECT_EQ(v->empty_mass, 4200 + 350 + 300);  // the hull and its two cargo pods
    ASSERT_EQ(v->propellants.size(), 1u);
    EXPECT_EQ(v->propellants[0]->maxmass, 1800);
    EXPECT_FALSE(v->thrusters.empty());
    ASSERT_EQ(v->meshes.size(), 2u + 3u);  // hull, cockpit; pod 1 with its lid, pod 2
    for (const hwhost::MeshSlot &m : v->meshes) EXPECT_TRUE(m.mesh && m.mesh->found);
    EXPECT_EQ(v->docks.size(), 1u);
    EXPECT_EQ(v->attachments.size(), 3u);
    EXPECT_EQ(v->airfoils.size(), 2u);
    EXPECT_FALSE(v->control_surfaces.empty());
    EXPECT_EQ(v->drag_elements.size(), 1u);
    EXPECT_EQ(hwhost::focus(), v);
    for (const std::string &line : hwhost::log_lines())
        EXPECT_EQ(line.find("not found"), std::string::npos) << line;
}

}  // namespace
