// The sample tug end to end: both cargo pods released with J fly on as
// vessels of their own, the engineer leaves with Alt+1 and walks back in,
// and a saved run reloads to the same state.
#include <gtest/gtest.h>

#include <filesystem>

#include "checks.h"
#include "hwhost/control.h"
#include "test_root.h"

namespace {

namespace fs = std::filesystem;

class CargoCrew : public ::testing::Test {
  protected:
    CargoCrew() {
        const fs::path examples = fs::path(HW_TEST_SOURCE_DIR) / ".." / ".." / "examples";
        // File by file: the MinGW library refuses to copy a folder into one
        // that exists (the root has Config/ already).
        for (const char *dir : {"Config", "Meshes", "Scenarios"}) {
            fs::create_directories(fs::path(root.Path()) / dir);
            for (const auto &e : fs::recursive_directory_iterator(examples / dir)) {
                const fs::path to =
                    fs::path(root.Path()) / dir / fs::relative(e.path(), examples / dir);
                if (e.is_directory())
                    fs::create_directories(to);
                else
                    fs::copy_file(e.path(), to, fs::copy_options::overwrite_existing);
            }
        }
        root.AddCrewAddon();
    }
    void Load(const std::string &scenario) {
        hwhost::set_free_space(true);  // the releases and the walk, without gravity
        hwhost::ScenarioError err;
        ASSERT_TRUE(hwhost::load_scenario(scenario, &err)) << err.text();
        tug = hwhost::find_vessel("Tug1");
        ASSERT_NE(tug, nullptr);
    }
    void Press(DWORD key, std::initializer_list<DWORD> held = {}) {
        for (DWORD h : held) hwhost::set_key_held(h, true);
        hwhost::key_event(key, true);
        hwhost::step(kDt);
        hwhost::key_event(key, false);
        for (DWORD h : held) hwhost::set_key_held(h, false);
        hwhost::step(kDt);
    }
    std::string CrewOnBoard() {
        for (const hwhost::HudText &t : hwhost::hud_text())
            if (t.text.rfind("Crew on board", 0) == 0) return t.text;
        return "";
    }

    static constexpr double kDt = 0.5;  // s per frame
    TestRoot root{Reader::Real};
    hwhost::Vessel *tug = nullptr;
};

TEST_F(CargoCrew, PodsFlyOnAndTheEngineerWalksBackIn) {
    Load("Scenarios/Tug.scn");
    EXPECT_DOUBLE_EQ(tug->empty_mass, 4200 + 350 + 300 + 62 + 78);  // hull, pods, crew
    Press(OAPI_KEY_J);  // Pod1 leaves at the end of the first of these two frames
    Press(OAPI_KEY_J);
    const hwhost::Vessel *pod1 = hwhost::find_vessel("Pod1");
    const hwhost::Vessel *pod2 = hwhost::find_vessel("Pod2");
    ASSERT_NE(pod1, nullptr);
    ASSERT_NE(pod2, nullptr);
    EXPECT_EQ(pod1->class_name, "Voidhull\\Voidhull3");
    ExpectNear(pod1->pos, _V(0, 0.4 + 0.5 * 3 * kDt, -0.8));  // three frames at 0.5 m/s
    ExpectNear(pod1->vel, _V(0, 0.5, 0));
    ExpectNear(pod1->vrot, _V(0, 0, 0.02));
    ExpectNear(pod2->pos, _V(0, 0.4 + 0.4 * kDt, -2.2 - 0.1 * kDt));  // one frame
    EXPECT_DOUBLE_EQ(pod1->empty_mass, 350);                          // its own definition
    EXPECT_DOUBLE_EQ(tug->empty_mass, 4200 + 62 + 78);
    EXPECT_EQ(tug->meshes.size(), 2u);

    Press(OAPI_KEY_1, {OAPI_KEY_LMENU});  // Alt+1: slot 1, the engineer
    hwhost::Vessel *yuri = hwhost::find_vessel("Yuri_Leonov");
    ASSERT_NE(yuri, nullptr);
    ExpectNear(yuri->pos, _V(0, 0, 6));
    EXPECT_EQ(CrewOnBoard(), "Crew on board 1");
    EXPECT_DOUBLE_EQ(tug->empty_mass, 4200 + 62);

    // Saved with the member outside, and loaded again.
    const std::string saved = hwhost::scenario_text();
    EXPECT_NE(saved.find("  CURRENT_PAYLOAD 2\n  UMMUCREW Cmdr-Ann_Ride-34-68-62\nEND"),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("  MEMBER Eng-Yuri_Leonov-41-72-78\n"), std::string::npos) << saved;
    hwhost::reset();
    root.Write("Scenarios/Saved.scn", saved);
    Load("Scenarios/Saved.scn");
    EXPECT_DOUBLE_EQ(tug->empty_mass, 4200 + 62);
    EXPECT_EQ(tug->meshes.size(), 2u);
    const std::string again = hwhost::scenario_text();
    EXPECT_EQ(again.substr(again.find("BEGIN_SHIPS")), saved.substr(saved.find("BEGIN_SHIPS")));
    hwhost::step(kDt);
    EXPECT_EQ(CrewOnBoard(), "Crew on board 1");

    yuri = hwhost::find_vessel("Yuri_Leonov");
    ASSERT_NE(yuri, nullptr);
    hwhost::set_focus(yuri);
    Press(OAPI_KEY_NUMPAD2);  // z 5: still outside the box (z 3.4 to 4.4)
    hwhost::set_focus(tug);
    hwhost::step(kDt);
    EXPECT_EQ(CrewOnBoard(), "Crew on board 1");
    hwhost::set_focus(yuri);
    Press(OAPI_KEY_NUMPAD2);  // z 4: in the airlock
    EXPECT_EQ(hwhost::find_vessel("Yuri_Leonov"), nullptr);
    hwhost::set_focus(tug);
    hwhost::step(kDt);
    EXPECT_EQ(CrewOnBoard(), "Crew on board 2");
    EXPECT_DOUBLE_EQ(tug->empty_mass, 4200 + 62 + 78);
}

// Lines the vessel refuses reach the host's default parser, which keeps them.
TEST_F(CargoCrew, RefusedCrewLinesReachTheHost) {
    root.Write("Scenarios/Refused.scn",
               "BEGIN_SHIPS\nTug1:Tug\n  UMMUCREW -Old-0-70-75\n  UMMUCREW -Ann-30-70-75\n"
               "  UMMUCREW -Big-30-70-400\n  UMMUCREW -B-30-70-75\n  UMMUCREW -C-30-70-75\n"
               "  UMMUCREW -D-30-70-75\nEND\nEND_SHIPS\n");
    Load("Scenarios/Refused.scn");
    EXPECT_EQ(tug->kept_lines,
              (std::vector<std::string>{"UMMUCREW -Old-0-70-75", "UMMUCREW -Big-30-70-400",
                                        "UMMUCREW -D-30-70-75"}));  // the last: three seats
}

}  // namespace
