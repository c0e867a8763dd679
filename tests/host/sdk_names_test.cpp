// A module written with the simulator's SDK names alone (tests/host/sdkprobe):
// it loads and runs; what the host keeps of it is there; what a headless host
// cannot show costs nothing and says nothing; what the host does not support
// yet is logged once by name however often it is called.
#include <algorithm>

#include "host_fixture.h"
#include "hwhost/state.h"

namespace {

const char *kProbeScenario =
    "BEGIN_SHIPS\n"
    "Probe:SdkProbe\n"
    "  STATUS Orbiting Earth\n"
    "  RPOS 7000000 0 0\n"
    "  RVEL 0 0 7546\n"
    "  DOOR 4 0.2500\n"
    "END\n"
    "END_SHIPS\n";

class SdkNamesTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        load_text(kProbeScenario, "probe.scn");
        v_ = hwhost::find_vessel("Probe");
        ASSERT_NE(v_, nullptr);
    }
    size_t log_count(const std::string &part) const {
        const auto &log = hwhost::log_lines();
        return static_cast<size_t>(std::count_if(log.begin(), log.end(), [&](const std::string &l) {
            return l.find(part) != std::string::npos;
        }));
    }
    hwhost::Vessel *v_ = nullptr;
};

TEST_F(SdkNamesTest, WhatTheHostKeepsOfTheModuleIsThere) {
    EXPECT_EQ(v_->iface->Version(), 3) << "a VESSEL4";
    EXPECT_DOUBLE_EQ(v_->size, 2.5) << "read from its class configuration";
    ASSERT_EQ(v_->meshes.size(), 2u);
    ASSERT_NE(v_->meshes[0].mesh, nullptr) << "AddMesh by name loads Meshes/testbox.msh";
    EXPECT_EQ(v_->meshes[0].mesh->name, "testbox");
    EXPECT_TRUE(v_->meshes[0].mesh->found);
    // The triangle made in code: vertex 0 moved by 0.5 along x, the user
    // flag set, vertex 2 raised through the group's own vertex array.
    ASSERT_NE(v_->meshes[1].mesh, nullptr);
    EXPECT_TRUE(v_->meshes[1].mesh->made);
    ASSERT_EQ(v_->meshes[1].geometry.groups.size(), 1u);
    const hwhost::MeshGroup &tri = v_->meshes[1].geometry.groups[0];
    ASSERT_EQ(tri.vertices.size(), 3u);
    EXPECT_FLOAT_EQ(tri.vertices[0].x, 0.5f);
    EXPECT_FLOAT_EQ(tri.vertices[1].x, 1.0f);
    EXPECT_FLOAT_EQ(tri.vertices[2].y, 2.0f);
    EXPECT_EQ(tri.flags, 7u);
    EXPECT_EQ(tri.indices, (std::vector<uint16_t>{0, 1, 2}));
    ASSERT_EQ(v_->docks.size(), 1u) << "SetDockParams makes the first port";
    EXPECT_DOUBLE_EQ(v_->docks[0]->pos.y, 1.5);
    EXPECT_DOUBLE_EQ(v_->docks[0]->rot.z, 1.0);
    // The flame 1 m behind its thruster at (0, 0, -2), pointing away from its thrust.
    ASSERT_EQ(v_->exhausts.size(), 1u);
    EXPECT_TRUE(v_->exhausts[0]->has_pos);
    EXPECT_DOUBLE_EQ(v_->exhausts[0]->pos.z, -3.0);
    EXPECT_DOUBLE_EQ(v_->exhausts[0]->dir.z, -1.0);
    // Both particle streams, kept for the replay with the records the module gave.
    ASSERT_EQ(v_->streams.size(), 2u);
    const hwhost::ParticleStream &plume = *v_->streams[0], &vent = *v_->streams[1];
    EXPECT_EQ(plume.kind, hwhost::ParticleStream::EXHAUST);
    EXPECT_EQ(plume.thruster, v_->thrusters[0].get());
    EXPECT_TRUE(plume.has_pos);
    EXPECT_DOUBLE_EQ(plume.pos.z, -4.0);
    EXPECT_TRUE(plume.has_spec);
    EXPECT_DOUBLE_EQ(plume.particles.srcrate, 10.0);
    EXPECT_EQ(plume.particles.levelmap, PARTICLESTREAMSPEC::LVL_SQRT);
    EXPECT_EQ(vent.kind, hwhost::ParticleStream::PARTICLE);
    ASSERT_NE(vent.level, nullptr);
    EXPECT_DOUBLE_EQ(vent.dir.y, -1.0);
    ASSERT_EQ(v_->beacons.size(), 1u);
    EXPECT_EQ(v_->beacons[0]->shape, static_cast<DWORD>(BEACONSHAPE_STAR));
    ASSERT_EQ(v_->lights.size(), 1u);
    EXPECT_EQ(v_->lights[0]->GetType(), LightEmitter::LT_SPOT);
    EXPECT_FALSE(v_->lights[0]->IsActive());
    EXPECT_EQ(v_->iface->LightEmitterCount(), 1u);
    EXPECT_EQ(v_->iface->GetNavCount(), 2u);
    // The stream follows the module's level as it changes.
    hwhost::step(0.05);
    hwhost::step(0.05);
    hwhost::step(0.05);
    EXPECT_DOUBLE_EQ(*vent.level, 1.0);
}

TEST_F(SdkNamesTest, WhatIsNotSupportedYetIsLoggedOnceByName) {
    for (int i = 0; i < 5; ++i) hwhost::step(0.05);
    // oapiCreateInterpreter is called in clbkSetClassCaps and again in clbkPostCreation.
    EXPECT_EQ(log_count("not supported by this host yet: oapiCreateInterpreter"), 1u);
    EXPECT_EQ(log_count("not supported by this host yet: oapiRegisterModule"), 1u);
    // What a headless host cannot show is no fault: no line for it.
    for (const char *shown : {"oapiCreateSurface", "oapiBlt", "oapiGetSketchpad", "oapiSetHUDMode",
                              "oapiOpenMFD", "oapiCameraSetCockpitDir", "oapiCreateFont"})
        EXPECT_EQ(log_count(shown), 0u) << shown;
    EXPECT_TRUE(hwhost::message_boxes().empty());
}

// The module's two-state animation reads its scenario line, moves in the
// frames and is saved in the simulator's "DOOR ACTION POS" form; the key
// handler sees the SDK's key codes and modifiers.
TEST_F(SdkNamesTest, ItsScenarioLinesAndKeysWork) {
    hwhost::step(0.05);
    EXPECT_EQ(hwhost::debug_line(), "door 0.35 vent 0.0") << "opening (4) from 0.25";
    std::vector<std::string> lines = hwhost::saved_state_lines(v_);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string &l) {
                                return l.find("DOOR 4 0.3500") != std::string::npos;
                            }),
              1)
        << "saved as it stands now";
    hwhost::set_key_held(OAPI_KEY_LSHIFT, true);
    hwhost::key_event(OAPI_KEY_D, true);
    hwhost::step(0.05);
    hwhost::step(0.05);
    EXPECT_EQ(hwhost::debug_line().substr(0, 9), "door 0.35") << "closing again after Shift+D";
}

// A focus switch reaches the vessel that loses the focus and the one that
// gets it, each told both vessels.
TEST_F(SdkNamesTest, AFocusSwitchCallsClbkFocusChanged) {
    hwhost::Vessel *other = hwhost::create_vessel("Other", "SdkProbe");
    ASSERT_NE(other, nullptr);
    ASSERT_EQ(hwhost::focus(), v_);
    hwhost::set_focus(other);
    EXPECT_EQ(hwhost::debug_line(), "got focus: Other after Probe")
        << "the one getting it comes last";
    oapiSetFocusObject(v_->iface->GetHandle());
    EXPECT_EQ(hwhost::debug_line(), "got focus: Probe after Other");
    EXPECT_EQ(hwhost::focus(), v_);
    hwhost::set_focus(v_);
    EXPECT_EQ(hwhost::debug_line(), "got focus: Probe after Other") << "no switch, no call";
}

}  // namespace

// The probe asks about its body and modes as it is created (see
// ask_about_the_world in the probe); its answers and the callbacks each mode
// change reaches are in the log, in this order.
TEST_F(SdkNamesTest, BodyQueriesAndModeCallbacksAnswerAsTheSimulator) {
    hwhost::step(0.05);  // kill rotation ends at once: the probe does not turn
    const char *expected[] = {
        // The Sun and the Moon around Earth; Earth's air, not the Moon's; no
        // harmonics, no terrain; the ground at the equator turns at
        // 2 pi R / T = 464.6 m/s east, and the air with it; 30 E 10 N back
        // from the global frame.
        "probe: parent yes child yes air 1/0 J 0 0 elev 0 none ground 464.6 wind 464.6 0.0 "
        "equ 30.0000 10.0000 7000000 airspeed 1",
        "ERROR: probe: an error line [ask_about_the_world | ",
        "probe: clbkRCSMode 2",  // setting rotation again changes nothing
        "probe: focus attitude mode 2",
        "probe: clbkADCtrlMode 5",
        "probe: clbkNavMode 1 on",
        "probe: clbkNavMode 3 on",
        "probe: clbkNavMode 3 off",  // retrograde ends prograde
        "probe: clbkNavMode 4 on",
        "probe: clbkHUDMode 2",
        "probe: HUD 2 module version 1",
        "probe: camera none 3 0 1",
        "probe: graph -2 .. 9",
        "probe: clbkNavMode 1 off",
    };
    std::vector<std::string> probe_lines;
    for (const std::string &l : hwhost::log_lines())
        if (l.find("probe: ") != std::string::npos) probe_lines.push_back(l);
    ASSERT_EQ(probe_lines.size(), sizeof expected / sizeof *expected);
    for (size_t i = 0; i < probe_lines.size(); ++i)
        EXPECT_EQ(probe_lines[i].find(expected[i]), 0u) << probe_lines[i];
    for (const char *older :
         {"oapiGetBarycentre", "VESSEL::SetCOG_elev", "VESSEL::GetMainThrustModPtr"})
        EXPECT_EQ(log_count(std::string("not supported by this host yet: ") + older), 1u) << older;
    ASSERT_EQ(v_->drag_elements.size(), 1u) << "the double * form of CreateVariableDragElement";
    EXPECT_DOUBLE_EQ(*v_->drag_elements[0].drag, 0.5);
}
