// The frame loop: callback order, key delivery, HUD text, the debug line.
#include <cstring>

#include "host_fixture.h"

using namespace hwhost;

namespace {

class FrameTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        hwhost::set_free_space(true);  // the frame's order and motion at constant velocity
        load_text(
            "BEGIN_FOCUS\n  Ship B\nEND_FOCUS\nBEGIN_SHIPS\n"
            "A:TestVessel\n  TRACE 1\n  RVEL 1 2 3\nEND\n"
            "B:TestVessel\n  TRACE 1\nEND\nEND_SHIPS\n");
        first_ = log_lines().size();
    }
    size_t first_ = 0;
};

TEST_F(FrameTest, PreStepOfAllThenPostStepOfAllThenKeys) {
    key_event(OAPI_KEY_LSHIFT, true);
    key_event(OAPI_KEY_K, true);
    step(0.5);
    EXPECT_EQ(log_since(first_),
              (std::vector<std::string>{"pre A", "pre B", "post A", "post B", "B key 42 down shift",
                                        "B key 37 down shift"}));
    Vessel *a = find_vessel("A");
    EXPECT_NEAR(a->pos.x, 0.5, 1e-12);
    EXPECT_NEAR(a->pos.z, 1.5, 1e-12);
    EXPECT_DOUBLE_EQ(sim_time(), 0.5);
    EXPECT_EQ(frame_count(), 1);
}

TEST_F(FrameTest, KeyStateHoldsUntilReleaseAndDirectKeysSeeIt) {
    key_event(OAPI_KEY_NUMPAD8, true);
    step(0.1);
    EXPECT_EQ(debug_line(), "numpad 8 held");
    EXPECT_TRUE(KEYDOWN(key_state(), OAPI_KEY_NUMPAD8));
    std::strcpy(oapiDebugString(), "");
    step(0.1);  // still held: the direct key handler sees it again
    EXPECT_EQ(debug_line(), "numpad 8 held");
    key_event(OAPI_KEY_NUMPAD8, false);
    std::strcpy(oapiDebugString(), "");
    step(0.1);
    EXPECT_EQ(debug_line(), "");
    EXPECT_FALSE(KEYDOWN(key_state(), OAPI_KEY_NUMPAD8));
}

// At most ten key events a frame, the rest in order at the next; a key held
// over frames gives one press and one release.
TEST_F(FrameTest, KeyEventsComeTenAFrameAndAHeldKeyNeverRepeats) {
    const DWORD keys[] = {OAPI_KEY_1, OAPI_KEY_2, OAPI_KEY_3, OAPI_KEY_4, OAPI_KEY_5, OAPI_KEY_6};
    for (DWORD k : keys) key_event(k, true);
    for (DWORD k : keys) key_event(k, false);
    auto key_lines = [this](size_t from) {
        std::vector<std::string> out;
        for (const std::string &l : log_since(from))
            if (l.find(" key ") != std::string::npos) out.push_back(l);
        return out;
    };
    step(0.1);
    std::vector<std::string> first = key_lines(first_);
    ASSERT_EQ(first.size(), 10u);
    EXPECT_EQ(first[0], "B key 2 down");
    EXPECT_EQ(first[9], "B key 5 up");
    size_t mark = log_lines().size();
    step(0.1);
    EXPECT_EQ(key_lines(mark), (std::vector<std::string>{"B key 6 up", "B key 7 up"}));
    mark = log_lines().size();
    key_event(OAPI_KEY_NUMPAD8, true);
    for (int i = 0; i < 3; ++i) step(0.1);
    key_event(OAPI_KEY_NUMPAD8, true);  // pressed again while held: no event
    step(0.1);
    key_event(OAPI_KEY_NUMPAD8, false);
    key_event(OAPI_KEY_NUMPAD8, false);
    step(0.1);
    step(0.1);
    EXPECT_EQ(key_lines(mark), (std::vector<std::string>{"B key 72 down", "B key 72 up"}));
}

TEST_F(FrameTest, OnlyTheFocusVesselGetsKeysAndDrawsTheHud) {
    set_focus(find_vessel("A"));
    key_event(OAPI_KEY_K, true);
    step(0.5);
    EXPECT_EQ(log_since(first_)[4], "A key 37 down");
    step(0.5);  // the arm moves from the next post-step on
    ASSERT_EQ(hud_text().size(), 2u);
    EXPECT_EQ(hud_text()[0].text, "A  Orbit HUD");  // VESSEL3's default HUD
    EXPECT_EQ(hud_text()[1].text, "Arm 0.25");
    EXPECT_EQ(hud_text()[1].y, 150);
}

TEST_F(FrameTest, DebugLineIsCutToItsBuffer) {
    std::memset(oapiDebugString(), 'x', 256);  // no terminator at all
    EXPECT_EQ(debug_line(), std::string(255, 'x'));
    std::strcpy(oapiDebugString(), "short");
    EXPECT_EQ(debug_line(), "short");
}

TEST_F(FrameTest, VesselDeletedDuringAFrameGoesAtItsEnd) {
    char name[] = "a";
    EXPECT_TRUE(oapiDeleteVessel(oapiGetVesselByName(name)));
    EXPECT_NE(find_vessel("A"), nullptr);
    step(0.1);
    EXPECT_EQ(find_vessel("A"), nullptr);
    EXPECT_EQ(vessels().size(), 1u);
}

// The meshes move for the vessels given a state during the frame; one
// deleted in the same frame is forgotten with it.
TEST_F(FrameTest, AnimationStatesOfAVesselDeletedInTheFrameGoWithIt) {
    Vessel *a = find_vessel("A"), *b = find_vessel("B");
    ASSERT_FALSE(a->animations.empty());
    EXPECT_TRUE(a->iface->SetAnimation(0, 0.5));
    EXPECT_TRUE(b->iface->SetAnimation(0, 0.25));
    char name[] = "A";
    EXPECT_TRUE(oapiDeleteVessel(oapiGetVesselByName(name)));
    step(0.1);
    EXPECT_EQ(find_vessel("A"), nullptr);
    EXPECT_DOUBLE_EQ(b->animations[0]->applied, 0.25);
    EXPECT_TRUE(b->iface->SetAnimation(0, 0.75));
    step(0.1);
    EXPECT_DOUBLE_EQ(b->animations[0]->applied, 0.75);
}

}  // namespace
