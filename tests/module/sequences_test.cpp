// The sequence engine: one-shot, wrap-around and back-and-forth steps, what
// the host is shown, the gear's touchdown switch and the per-frame order.
#include <gtest/gtest.h>

#include "driven_vessel.h"
#include "run_state.h"
#include "test_files.h"

namespace {

class Sequences : public DrivenVessel {};

// Frame by frame: the position and state after each step and what the host
// received ("" for no SetAnimation call).
struct Frame {
    double position;
    int32_t state;
    const char *shown;
};

struct EngineCase {
    const char *what;
    int32_t repeat, state;
    double position, speed;  // dt is 0.25 s
    std::vector<Frame> frames;
};

const EngineCase kEngineCases[] = {
    {"one-shot reaches 1, rests the frame after",
     0,
     RunState::Rising,
     0.9,
     1.0,
     {{1.0, RunState::Rising, "0, 1"}, {1.0, RunState::AtOne, "0, 1"}, {1.0, RunState::AtOne, ""}}},
    {"one-shot reaches 0, rests the frame after",
     0,
     RunState::Falling,
     0.1,
     1.0,
     {{0.0, RunState::Falling, "0, 0"},
      {0.0, RunState::AtZero, "0, 0"},
      {0.0, RunState::AtZero, ""}}},
    {"one-shot moving mid-way",
     0,
     RunState::Rising,
     0.25,
     1.0,
     {{0.5, RunState::Rising, "0, 0.5"}, {0.75, RunState::Rising, "0, 0.75"}}},
    {"wrap-around forward", 1, RunState::Rising, 0.9, 1.0, {{0.15, RunState::Rising, "0, 0.15"}}},
    {"wrap-around in reverse state still advances",
     1,
     RunState::Falling,
     0.9,
     1.0,
     {{0.15, RunState::Falling, "0, 0.15"}}},
    {"back-and-forth turns at 1",
     2,
     RunState::Rising,
     0.9,
     1.0,
     {{1.0, RunState::Falling, "0, 1"}, {0.75, RunState::Falling, "0, 0.75"}}},
    {"back-and-forth turns at 0",
     2,
     RunState::Falling,
     0.1,
     1.0,
     {{0.0, RunState::Rising, "0, 0"}, {0.25, RunState::Rising, "0, 0.25"}}},
    {"held is not stepped", 0, RunState::Held, 0.5, 1.0, {{0.5, RunState::Held, ""}}},
    {"at rest at 1 is not stepped", 0, RunState::AtOne, 0.5, 1.0, {{0.5, RunState::AtOne, ""}}},
    {"at rest at 0 is not stepped", 1, RunState::AtZero, 0.5, 1.0, {{0.5, RunState::AtZero, ""}}},
    {"an unknown state rests", 0, 7, 0.5, 1.0, {{0.5, 7, ""}}},
    {"speed 0 moves for ever in place",
     0,
     RunState::Rising,
     0.5,
     0.0,
     {{0.5, RunState::Rising, "0, 0.5"}, {0.5, RunState::Rising, "0, 0.5"}}},
};

TEST(SequenceEngine, Steps) {
    for (const EngineCase &c : kEngineCases) {
        SCOPED_TRACE(c.what);
        struct Rig : DrivenVessel {
            void TestBody() override {}
        } rig;
        rig.def.AddSequence(0, c.repeat, 0, c.speed);
        rig.Build();
        rig.Seq(0).state = c.state;
        rig.Seq(0).position = c.position;
        for (size_t f = 0; f < c.frames.size(); ++f) {
            hwhost::clear_journal();
            rig.vessel->StepSequences(0.25);
            EXPECT_NEAR(rig.Seq(0).position, c.frames[f].position, 1e-12) << "frame " << f + 1;
            EXPECT_EQ(rig.Seq(0).state, c.frames[f].state) << "frame " << f + 1;
            const std::vector<std::string> shown = rig.SetAnimationCalls();
            if (*c.frames[f].shown) {
                ASSERT_EQ(shown.size(), 1u) << "frame " << f + 1;
                EXPECT_EQ(shown[0], c.frames[f].shown) << "frame " << f + 1;
            } else {
                EXPECT_TRUE(shown.empty()) << "frame " << f + 1;
            }
        }
    }
}

// The gear sequence switches the touchdown points in the frame it comes to
// rest at an end, not in the frame it reaches it.
TEST_F(Sequences, GearSwitchesTouchdownPointsWhenItRests) {
    def.td[0] = {{0, -1, 2}, {-1, -1, -2}, {1, -1, -2}};
    def.td[1] = {{0, -3, 2}, {-1, -3, -2}, {1, -3, -2}};
    def.AddSequence(0, 0, 0, 1.0);
    def.AddSequence(0, 0, 0, 1.0);
    def.general.gear_anim = 1;
    Build();
    host->touchdown[0] = {0, 0, 9};
    Seq(1).state = RunState::Rising;
    Seq(1).position = 0.9;
    vessel->StepSequences(0.25);
    EXPECT_EQ(host->touchdown[0].z, 9);  // at 1, still moving
    vessel->StepSequences(0.25);
    EXPECT_EQ(host->touchdown[0].y, -3);  // at rest at 1: set 1
    EXPECT_EQ(host->touchdown[2].x, 1);
    Seq(1).state = RunState::Falling;
    for (int f = 0; f < 5; ++f) vessel->StepSequences(0.25);
    EXPECT_EQ(Seq(1).state, RunState::AtZero);
    EXPECT_EQ(host->touchdown[0].y, -1);  // at rest at 0: set 0

    // Another sequence at rest never switches them.
    host->touchdown[0] = {0, 0, 9};
    Seq(0).state = RunState::Rising;
    Seq(0).position = 1.0;
    vessel->StepSequences(0.25);
    EXPECT_EQ(Seq(0).state, RunState::AtOne);
    EXPECT_EQ(host->touchdown[0].z, 9);
}

TEST_F(Sequences, GearWithOneTouchdownSetSwitchesOnlyAtZero) {
    def.td.resize(1);
    def.td[0] = {{0, -1, 2}, {-1, -1, -2}, {1, -1, -2}};
    def.AddSequence(0, 0, 0, 1.0);
    def.general.gear_anim = 0;
    Build();
    host->touchdown[0] = {0, 0, 9};
    Seq(0).state = RunState::AtOne;
    Seq(0).position = 1.0;
    vessel->ApplyGearTouchdown(0);
    EXPECT_EQ(host->touchdown[0].z, 9);
    Seq(0).position = 0.0;
    vessel->ApplyGearTouchdown(0);
    EXPECT_EQ(host->touchdown[0].y, -1);
}

TEST_F(Sequences, WithoutSequencesOrAfterTeardownNothingIsStepped) {
    def.AddSequence(0, 1, 0, 1.0);
    Build();
    vessel->ReleaseDefinitionObjects();
    hwhost::clear_journal();
    vessel->StepSequences(0.25);
    vessel->ApplyGearTouchdown(0);
    EXPECT_TRUE(hwhost::journal().empty());
}

// The post-step moves the sequences by the frame's time step (its second
// argument) before the definition data's duties.
TEST_F(Sequences, PostStepStepsWithTheFramesTimeStep) {
    def.AddSequence(0, 0, 0, 0.5);
    Build();
    Seq(0).state = RunState::Rising;
    vessel->clbkPostStep(100.0, 0.5, 51544.0);
    EXPECT_EQ(Seq(0).position, 0.25);
}

// The sample's door, as the module built it from the text: key K opens it
// over its eight seconds, and the host shows it open.
hwhost::Vessel *LoadSampleTug(TestRoot &root) {
    root.AddClass("Tug");
    const std::string cfg =
        std::string(HW_TEST_SOURCE_DIR) + "/../../examples/Config/Vessels/Tug.cfg";
    const std::string text = hw_test::read_file(cfg);
    EXPECT_FALSE(text.empty()) << cfg;
    root.Write("Config/Vessels/Tug.cfg", text);
    return hwhost::create_vessel("Tug1", "Tug");
}

TEST(SampleDoor, OpensOnItsKey) {
    TestRoot root(Reader::Real);
    hwhost::Vessel *v = LoadSampleTug(root);
    ASSERT_NE(v, nullptr) << LogText();
    hwhost::set_focus(v);
    hwhost::key_event(OAPI_KEY_K, true);
    hwhost::step(0.05);
    hwhost::key_event(OAPI_KEY_K, false);
    for (int f = 0; f < 200; ++f) hwhost::step(0.05);
    ASSERT_FALSE(v->animations.empty());
    EXPECT_EQ(v->animations[0]->state, 1.0);
    bool stopped = false;
    for (const std::string &line : hwhost::saved_state_lines(v))
        if (line == "SEQ 0 2 1.0000") stopped = true;
    EXPECT_TRUE(stopped);
}

// The sample's gear (its gear_seq): G lowers it over four seconds, and once
// it rests at 1 the tug stands on its land points, 0.5 m lower.
TEST(SampleGear, StandsOnTheLandPointsOnceDown) {
    TestRoot root(Reader::Real);
    hwhost::Vessel *v = LoadSampleTug(root);
    ASSERT_NE(v, nullptr) << LogText();
    hwhost::set_focus(v);
    hwhost::step(0.05);
    EXPECT_EQ(v->touchdown[0].y, -1.6);
    hwhost::key_event(OAPI_KEY_G, true);
    hwhost::step(0.05);
    hwhost::key_event(OAPI_KEY_G, false);
    for (int f = 0; f < 40; ++f) hwhost::step(0.05);
    EXPECT_EQ(v->touchdown[0].y, -1.6) << "halfway down";
    for (int f = 0; f < 60; ++f) hwhost::step(0.05);
    EXPECT_EQ(v->touchdown[0].y, -2.1);
    EXPECT_EQ(v->touchdown[1].x, -1.8);
    EXPECT_EQ(v->touchdown[2].z, -2.1);
}

}  // namespace
