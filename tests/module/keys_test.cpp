// Keyboard commands: the sequence transitions, key bindings with modifiers,
// crew ejection with Alt, the arm and attachment modes and selections, and
// the held joint keys.
#include <gtest/gtest.h>

#include <cstring>

#include "crew_manager.h"
#include "driven_vessel.h"
#include "run_state.h"

namespace {

// A key state array with the given keys held.
struct Keys {
    char state[256];
    Keys(std::initializer_list<DWORD> held = {}) {
        std::memset(state, 0, sizeof state);
        for (DWORD k : held) state[k] = char(0x80);
    }
};

class KeyCommands : public DrivenVessel {
  public:
    int Press(DWORD key, std::initializer_list<DWORD> held = {}) {
        Keys k(held);
        return vessel->clbkConsumeBufferedKey(key, true, k.state);
    }
};

// Remembers the seats it was asked to eject.
struct EjectingCrew : CrewManager {
    explicit EjectingCrew(std::vector<int> *out) : slots(out) {}
    void PostStep(double, double, double) override {}
    void DrawCrewHud(oapi::Sketchpad *) override {}
    void EjectCrewBySlot(int slot) override { slots->push_back(slot); }
    void WriteCrewLines(FILEHANDLE) override {}
    bool ReadCrewLine(const char *) override { return false; }
    std::vector<int> *slots;
};

// One press of a sequence's key, from every kind of sequence and state.
struct Transition {
    int32_t repeat, pause;
    bool ctrl;
    int32_t from, to;
};

const Transition kTransitions[] = {
    // repeating: pause and resume
    {1, 0, false, RunState::Rising, RunState::AtOne},
    {1, 0, false, RunState::AtOne, RunState::Rising},
    {1, 0, false, RunState::Falling, RunState::Rising},
    {1, 0, false, RunState::AtZero, RunState::Rising},
    {1, 0, false, RunState::Held, RunState::Rising},
    {1, 1, true, RunState::Rising, RunState::AtOne},
    {2, 0, false, RunState::Rising, RunState::AtOne},
    // pausable: stops where it is; at rest runs toward 1, with Ctrl toward 0
    {0, 1, false, RunState::AtZero, RunState::Rising},
    {0, 1, false, RunState::AtOne, RunState::Rising},
    {0, 1, false, RunState::Rising, RunState::AtOne},
    {0, 1, false, RunState::Falling, RunState::AtOne},
    {0, 1, false, RunState::Held, RunState::AtOne},
    {0, 1, true, RunState::AtZero, RunState::Falling},
    {0, 1, true, RunState::AtOne, RunState::Falling},
    {0, 1, true, RunState::Rising, RunState::AtOne},
    {0, 1, true, RunState::Falling, RunState::AtOne},
    // plain: reverses on every press
    {0, 0, false, RunState::Rising, RunState::Falling},
    {0, 0, false, RunState::AtOne, RunState::Falling},
    {0, 0, false, RunState::Falling, RunState::Rising},
    {0, 0, false, RunState::AtZero, RunState::Rising},
    {0, 0, false, RunState::Held, RunState::AtOne},
    {0, 0, false, 7, RunState::AtOne},
    {0, 0, true, RunState::AtZero, RunState::Rising},
};

TEST(SequenceKeys, TransitionTable) {
    for (const Transition &t : kTransitions) {
        SCOPED_TRACE(::testing::Message() << "repeat " << t.repeat << " pause " << t.pause
                                          << (t.ctrl ? " Ctrl" : "") << " from " << t.from);
        struct Rig : KeyCommands {
            void TestBody() override {}
        } rig;
        rig.def.AddSequence(OAPI_KEY_K, t.repeat, t.pause, 1.0);
        rig.Build();
        rig.Seq(0).state = t.from;
        if (t.ctrl)
            rig.Press(OAPI_KEY_K, {OAPI_KEY_LCONTROL});
        else
            rig.Press(OAPI_KEY_K);
        EXPECT_EQ(rig.Seq(0).state, t.to);
    }
}

TEST_F(KeyCommands, ReleaseChangesNothingAndBothHandlersReturnZero) {
    def.AddSequence(OAPI_KEY_K, 0, 0, 1.0);
    def.AddJoint(-1, -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    Build();
    Keys none;
    EXPECT_EQ(vessel->clbkConsumeBufferedKey(OAPI_KEY_K, false, none.state), 0);
    EXPECT_EQ(vessel->clbkConsumeBufferedKey(OAPI_KEY_SPACE, false, none.state), 0);
    EXPECT_EQ(Seq(0).state, RunState::AtZero);
    EXPECT_EQ(vessel->armMode, 0);
    EXPECT_EQ(Press(OAPI_KEY_K), 0);
    EXPECT_EQ(Seq(0).state, RunState::Rising);
    EXPECT_EQ(vessel->clbkConsumeDirectKey(none.state), 0);
}

// A binding with a modifier reacts only with that very key held; one without
// reacts with any; one whose modifier is Alt never (Alt ends the handling).
TEST_F(KeyCommands, BindingsWithModifiers) {
    def.AddSequence(OAPI_KEY_G | (OAPI_KEY_LSHIFT << 8), 0, 0, 1.0);
    def.AddSequence(OAPI_KEY_G, 0, 0, 1.0);
    def.AddSequence(OAPI_KEY_G | (OAPI_KEY_LALT << 8), 0, 0, 1.0);
    def.AddSequence(OAPI_KEY_G, 0, 0, 1.0);
    def.sequences[3].info.no_key = 1;
    Build();
    const struct {
        std::initializer_list<DWORD> held;
        int32_t shifted, plain;
    } rows[] = {
        {{}, RunState::AtZero, RunState::Rising},
        {{OAPI_KEY_LSHIFT}, RunState::Rising, RunState::Rising},
        {{OAPI_KEY_RSHIFT}, RunState::AtZero, RunState::Rising},
        {{OAPI_KEY_LCONTROL}, RunState::AtZero, RunState::Rising},
    };
    for (const auto &r : rows) {
        for (int i = 0; i < 4; ++i) Seq(i).state = RunState::AtZero;
        Press(OAPI_KEY_G, r.held);
        EXPECT_EQ(Seq(0).state, r.shifted);
        EXPECT_EQ(Seq(1).state, r.plain);
        EXPECT_EQ(Seq(3).state, RunState::AtZero);  // no key binding
    }
    for (int i = 0; i < 4; ++i) Seq(i).state = RunState::AtZero;
    Press(OAPI_KEY_G, {OAPI_KEY_LALT});
    EXPECT_EQ(Seq(2).state, RunState::AtZero);
    EXPECT_EQ(Seq(1).state, RunState::AtZero);
}

// Alt with a top-row digit ejects that seat (0 is seat 0) and nothing else
// happens: no sequence bound to the digit starts.
TEST_F(KeyCommands, AltDigitEjectsTheSeatOnly) {
    def.AddSequence(OAPI_KEY_5, 0, 0, 1.0);
    def.AddJoint(-1, -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    Build();
    std::vector<int> slots;
    vessel->data.crew = std::make_unique<EjectingCrew>(&slots);
    Press(OAPI_KEY_5, {OAPI_KEY_LALT});
    Press(OAPI_KEY_1, {OAPI_KEY_RALT});
    Press(OAPI_KEY_9, {OAPI_KEY_LALT});
    Press(OAPI_KEY_0, {OAPI_KEY_LALT});
    Press(OAPI_KEY_SPACE, {OAPI_KEY_LALT});
    Press(OAPI_KEY_5);  // without Alt: the sequence, no ejection
    EXPECT_EQ(slots, (std::vector<int>{5, 1, 9, 0}));
    EXPECT_EQ(vessel->armMode, 0);
    EXPECT_EQ(Seq(0).state, RunState::Rising);
}

TEST_F(KeyCommands, ArmModeAndJointSelection) {
    for (int j = 0; j < 3; ++j) def.AddJoint(-1, -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    Build();
    Press(OAPI_KEY_NUMPAD4, {OAPI_KEY_LSHIFT});  // mode off: nothing
    EXPECT_EQ(vessel->armSelected, 0);
    Press(OAPI_KEY_SPACE);
    EXPECT_EQ(vessel->armMode, 1);
    EXPECT_EQ(vessel->armLineClear, 1);
    Press(OAPI_KEY_NUMPAD4, {OAPI_KEY_LSHIFT});
    EXPECT_EQ(vessel->armSelected, 2);
    Press(OAPI_KEY_NUMPAD6, {OAPI_KEY_RSHIFT});
    EXPECT_EQ(vessel->armSelected, 0);
    Press(OAPI_KEY_NUMPAD6, {OAPI_KEY_LSHIFT});
    EXPECT_EQ(vessel->armSelected, 1);
    Press(OAPI_KEY_NUMPAD6);  // without Shift: no step
    EXPECT_EQ(vessel->armSelected, 1);
    Press(OAPI_KEY_SPACE, {OAPI_KEY_LSHIFT});  // Shift+Space: no toggle
    EXPECT_EQ(vessel->armMode, 1);
    Press(OAPI_KEY_SPACE);
    EXPECT_EQ(vessel->armMode, 0);
    EXPECT_EQ(vessel->armSelected, 1);  // the selection stays
}

// With no arm, Space toggles nothing but still drives a sequence bound to it;
// the same for A without attachment points.
TEST_F(KeyCommands, ModeKeysWithoutArmOrAttachmentsOnlyDriveSequences) {
    def.AddSequence(OAPI_KEY_SPACE, 0, 0, 1.0);
    def.AddSequence(OAPI_KEY_A, 0, 0, 1.0);
    Build();
    Press(OAPI_KEY_SPACE);
    Press(OAPI_KEY_A);
    EXPECT_EQ(vessel->armMode, 0);
    EXPECT_EQ(vessel->armLineClear, 0);
    EXPECT_EQ(vessel->attachMode, 0);
    EXPECT_EQ(Seq(0).state, RunState::Rising);
    EXPECT_EQ(Seq(1).state, RunState::Rising);
}

TEST_F(KeyCommands, AttachmentModeAndPointSelection) {
    def.AddAttachment(0, "A", {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    def.AddAttachment(0, "B", {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    def.AddSequence(OAPI_KEY_A, 0, 0, 1.0);
    Build();
    Press(OAPI_KEY_A);
    EXPECT_EQ(vessel->attachMode, 1);
    EXPECT_EQ(vessel->attachLineClear, 1);
    EXPECT_EQ(Seq(0).state, RunState::Rising);  // a sequence on A reacts as well
    Press(OAPI_KEY_NUMPAD4, {OAPI_KEY_LSHIFT});
    EXPECT_EQ(vessel->attachSelected, 1);
    Press(OAPI_KEY_NUMPAD6, {OAPI_KEY_LSHIFT});
    EXPECT_EQ(vessel->attachSelected, 0);
    Press(OAPI_KEY_A, {OAPI_KEY_RSHIFT});
    EXPECT_EQ(vessel->attachMode, 1);
}

// Every frame the joints rest (held, state 0); the selected one moves toward
// 1 with Shift+Numpad 2, toward 0 with Shift+Numpad 8, toward 1 with both.
TEST_F(KeyCommands, HeldJointKeys) {
    def.AddSequence(0, 0, 1, 1.0);
    def.AddSequence(0, 0, 1, 1.0);
    def.AddSequence(0, 0, 1, 1.0);
    def.AddJoint(-1, -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    def.AddJoint(-1, -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    def.AddJoint(-1, -1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0});
    def.arm[0].seq = 2;
    def.arm[1].seq = 0;
    def.arm[2].seq = 9;  // no such sequence: skipped
    Build();
    Keys none;
    vessel->clbkConsumeDirectKey(none.state);
    EXPECT_EQ(Seq(2).state, RunState::Held);
    EXPECT_EQ(Seq(0).state, RunState::Held);
    EXPECT_EQ(Seq(1).state, RunState::AtZero);  // no joint's sequence

    Keys up({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD2});
    vessel->clbkConsumeDirectKey(up.state);
    EXPECT_EQ(Seq(2).state, RunState::Held);  // arm mode off
    vessel->armMode = 1;
    vessel->clbkConsumeDirectKey(up.state);
    EXPECT_EQ(Seq(2).state, RunState::Rising);
    EXPECT_EQ(Seq(0).state, RunState::Held);

    Keys both({OAPI_KEY_RSHIFT, OAPI_KEY_NUMPAD2, OAPI_KEY_NUMPAD8});
    vessel->clbkConsumeDirectKey(both.state);
    EXPECT_EQ(Seq(2).state, RunState::Rising);
    EXPECT_EQ(both.state[OAPI_KEY_NUMPAD8], 0);  // taken from the host
    EXPECT_NE(both.state[OAPI_KEY_NUMPAD2], 0);  // left to it

    Keys down({OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD8});
    vessel->armSelected = 1;
    vessel->clbkConsumeDirectKey(down.state);
    EXPECT_EQ(Seq(0).state, RunState::Falling);
    EXPECT_EQ(Seq(2).state, RunState::Held);
    EXPECT_EQ(down.state[OAPI_KEY_NUMPAD8], 0);

    vessel->armSelected = 2;  // its sequence does not exist: only the rest
    vessel->clbkConsumeDirectKey(up.state);
    EXPECT_EQ(Seq(0).state, RunState::Held);
    EXPECT_EQ(Seq(2).state, RunState::Held);
}

}  // namespace
