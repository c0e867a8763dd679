// The simulator's own flight keys on the focus vessel: the throttle ramp and
// its main/retro coupling, the one-frame keys, hover, the RCS in its modes,
// trim, brakes, autopilots and surfaces on keys, the exact modifiers, and
// what the module takes for itself.
#include <cmath>
#include <initializer_list>

#include "host_fixture.h"

using namespace hwhost;

namespace {

const THGROUP_TYPE kAttitudeGroups[] = {
    THGROUP_ATT_PITCHUP,  THGROUP_ATT_PITCHDOWN, THGROUP_ATT_YAWLEFT, THGROUP_ATT_YAWRIGHT,
    THGROUP_ATT_BANKLEFT, THGROUP_ATT_BANKRIGHT, THGROUP_ATT_RIGHT,   THGROUP_ATT_LEFT,
    THGROUP_ATT_UP,       THGROUP_ATT_DOWN,      THGROUP_ATT_FORWARD, THGROUP_ATT_BACK};

// The test vessel far out in space (its module makes the main group), with a
// thruster of its own for retro, hover and each attitude group.
class FlightKeysTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        load_text(
            "BEGIN_FOCUS\n  Ship F\nEND_FOCUS\nBEGIN_SHIPS\n"
            "F:TestVessel\n  STATUS Orbiting Sun\n  RPOS 3e11 0 0\n  PRPLEVEL 0:1\nEND\n"
            "END_SHIPS\n");
        v_ = find_vessel("F");
        ASSERT_NE(v_, nullptr);
        f_ = v_->iface;
        PROPELLANT_HANDLE tank = f_->GetPropellantHandleByIndex(0);
        auto group = [&](THGROUP_TYPE type, VECTOR3 pos, VECTOR3 dir) {
            THRUSTER_HANDLE th = f_->CreateThruster(pos, dir, 100.0, tank, 3000.0);
            f_->CreateThrusterGroup(&th, 1, type);
        };
        group(THGROUP_RETRO, _V(0, 0, 2), _V(0, 0, -1));
        group(THGROUP_HOVER, _V(0, -1, 0), _V(0, 1, 0));
        for (THGROUP_TYPE t : kAttitudeGroups) group(t, _V(0, 0, 0), _V(0, 1, 0));
    }
    // Holds the keys (modifiers first) for `frames` frames of dt, then lets
    // them go.
    void hold(std::initializer_list<DWORD> keys, int frames, double dt = 0.05) {
        for (DWORD k : keys) key_event(k, true);
        for (int i = 0; i < frames; ++i) step(dt);
        for (DWORD k : keys) key_event(k, false);
    }
    // The permanent level of a group: what acts in a frame without keys (the
    // first frame after a release still acts on the keys of the frame before).
    double level(THGROUP_TYPE g) {
        step(0.05);
        step(0.05);
        return f_->GetThrusterGroupLevel(g);
    }
    Vessel *v_ = nullptr;
    VESSEL *f_ = nullptr;
};

// The throttle keys move main and retro by 0.2 a second held, through the
// coupling of the two; the one-frame keys and kill, hover the same way.
TEST_F(FlightKeysTest, ThrottleAndHoverRamps) {
    const DWORD ctrl = OAPI_KEY_LCONTROL;
    struct {
        const char *what;
        double main, retro, hover;  // before
        std::initializer_list<DWORD> keys;
        int frames;                    // of 0.05 s
        double main1, retro1, hover1;  // after
    } rows[] = {
        {"Ctrl+Num+ for 5 s from 0: full main", 0, 0, 0, {ctrl, OAPI_KEY_ADD}, 100, 1, 0, 0},
        {"Ctrl+Num+ for 2.5 s", 0, 0, 0, {ctrl, OAPI_KEY_ADD}, 50, 0.5, 0, 0},
        {"Ctrl+Num+ for 6 s stops at 1", 0, 0, 0, {ctrl, OAPI_KEY_ADD}, 120, 1, 0, 0},
        {"right Ctrl as well", 0, 0, 0, {OAPI_KEY_RCONTROL, OAPI_KEY_ADD}, 20, 0.2, 0, 0},
        {"Ctrl+Num- takes main down", 0.5, 0, 0, {ctrl, OAPI_KEY_SUBTRACT}, 20, 0.3, 0, 0},
        {"Ctrl+Num- from 0 opens retro", 0, 0, 0, {ctrl, OAPI_KEY_SUBTRACT}, 20, 0, 0.2, 0},
        {"Ctrl+Num- past main 0 goes on to retro",
         0.1,
         0,
         0,
         {ctrl, OAPI_KEY_SUBTRACT},
         20,
         0,
         0.1,
         0},
        {"Ctrl+Num+ closes retro first", 0, 0.3, 0, {ctrl, OAPI_KEY_ADD}, 20, 0, 0.1, 0},
        {"Ctrl+Num+ past retro 0 goes on to main", 0, 0.1, 0, {ctrl, OAPI_KEY_ADD}, 20, 0.1, 0, 0},
        {"Shift+Ctrl+Num+ is no throttle key",
         0,
         0,
         0,
         {OAPI_KEY_LSHIFT, ctrl, OAPI_KEY_ADD},
         20,
         0,
         0,
         0},
        {"Num+ alone is full main for the frame only", 0.3, 0, 0, {OAPI_KEY_ADD}, 20, 0.3, 0, 0},
        {"Num* kills main and retro", 0.6, 0.4, 0.5, {OAPI_KEY_MULTIPLY}, 1, 0, 0, 0.5},
        {"Ctrl+Num* does not (the default table wants no Ctrl)",
         0.6,
         0,
         0,
         {ctrl, OAPI_KEY_MULTIPLY},
         1,
         0.6,
         0,
         0},
        {"Num0 for 1 s: hover up 0.2", 0, 0, 0, {OAPI_KEY_NUMPAD0}, 20, 0, 0, 0.2},
        {"Num. for 1 s: hover down 0.2", 0, 0, 0.5, {OAPI_KEY_DECIMAL}, 20, 0, 0, 0.3},
        {"Num. stops at 0", 0, 0, 0.1, {OAPI_KEY_DECIMAL}, 20, 0, 0, 0},
        {"Alt+Num0 is no hover key", 0, 0, 0, {OAPI_KEY_LALT, OAPI_KEY_NUMPAD0}, 20, 0, 0, 0},
    };
    for (const auto &r : rows) {
        f_->SetThrusterGroupLevel(THGROUP_MAIN, r.main);
        f_->SetThrusterGroupLevel(THGROUP_RETRO, r.retro);
        f_->SetThrusterGroupLevel(THGROUP_HOVER, r.hover);
        step(0.05);
        hold(r.keys, r.frames);
        EXPECT_NEAR(level(THGROUP_MAIN), r.main1, 1e-9) << r.what;
        EXPECT_NEAR(level(THGROUP_RETRO), r.retro1, 1e-9) << r.what;
        EXPECT_NEAR(level(THGROUP_HOVER), r.hover1, 1e-9) << r.what;
    }
}

// Num+ and Num- act in the frames they are held, on top of the permanent
// levels; Ctrl pressed while Num+ is held makes full main thrust permanent,
// since the throttle starts from the levels that acted. The retro level the
// override hid (0 acting) is not touched by it and comes back on release, as
// in the simulator.
TEST_F(FlightKeysTest, FullThrustForAFrameAndTheLock) {
    f_->SetThrusterGroupLevel(THGROUP_RETRO, 0.4);
    key_event(OAPI_KEY_ADD, true);
    step(0.05);  // the key is read at the frame's end and acts in the next
    step(0.05);
    EXPECT_DOUBLE_EQ(f_->GetThrusterGroupLevel(THGROUP_MAIN), 1.0);
    EXPECT_DOUBLE_EQ(f_->GetThrusterGroupLevel(THGROUP_RETRO), 0.0);
    key_event(OAPI_KEY_LCONTROL, true);
    step(0.05);
    key_event(OAPI_KEY_ADD, false);
    key_event(OAPI_KEY_LCONTROL, false);
    EXPECT_DOUBLE_EQ(level(THGROUP_MAIN), 1.0);
    EXPECT_DOUBLE_EQ(level(THGROUP_RETRO), 0.4);

    f_->SetThrusterGroupLevel(THGROUP_MAIN, 0.0);
    f_->SetThrusterGroupLevel(THGROUP_RETRO, 0.0);
    key_event(OAPI_KEY_SUBTRACT, true);
    step(0.05);
    step(0.05);
    EXPECT_DOUBLE_EQ(f_->GetThrusterGroupLevel(THGROUP_RETRO), 1.0);
    EXPECT_DOUBLE_EQ(f_->GetThrusterGroupLevel(THGROUP_MAIN), 0.0);
    key_event(OAPI_KEY_SUBTRACT, false);
    EXPECT_DOUBLE_EQ(level(THGROUP_RETRO), 0.0);
}

// The RCS keys fire the rotation groups in rotation mode and the translation
// groups in translation mode, at 10 % with Ctrl, for the frames they are held;
// Num/ toggles the mode, Ctrl+Num/ the RCS itself.
TEST_F(FlightKeysTest, RcsKeysFollowTheMode) {
    struct {
        const char *what;
        int toggles;  // Num/ presses before (Ctrl+Num/ if below 0)
        int mode;     // RCS mode then
        std::initializer_list<DWORD> keys;
        THGROUP_TYPE fired;  // THGROUP_USER: none
        double level;
    } rows[] = {
        {"Num2 pitches up", 0, RCS_ROT, {OAPI_KEY_NUMPAD2}, THGROUP_ATT_PITCHUP, 1.0},
        {"Num8 pitches down", 0, RCS_ROT, {OAPI_KEY_NUMPAD8}, THGROUP_ATT_PITCHDOWN, 1.0},
        {"Num1 yaws left", 0, RCS_ROT, {OAPI_KEY_NUMPAD1}, THGROUP_ATT_YAWLEFT, 1.0},
        {"Num3 yaws right", 0, RCS_ROT, {OAPI_KEY_NUMPAD3}, THGROUP_ATT_YAWRIGHT, 1.0},
        {"Num4 banks left", 0, RCS_ROT, {OAPI_KEY_NUMPAD4}, THGROUP_ATT_BANKLEFT, 1.0},
        {"Num6 banks right", 0, RCS_ROT, {OAPI_KEY_NUMPAD6}, THGROUP_ATT_BANKRIGHT, 1.0},
        {"Ctrl+Num2: 10 %",
         0,
         RCS_ROT,
         {OAPI_KEY_LCONTROL, OAPI_KEY_NUMPAD2},
         THGROUP_ATT_PITCHUP,
         0.1},
        {"Num9 is no rotation key", 0, RCS_ROT, {OAPI_KEY_NUMPAD9}, THGROUP_USER, 0},
        {"Shift+Num2 is the MFDs' and the module's",
         0,
         RCS_ROT,
         {OAPI_KEY_LSHIFT, OAPI_KEY_NUMPAD2},
         THGROUP_USER,
         0},
        {"Num/: translation, Num2 up", 1, RCS_LIN, {OAPI_KEY_NUMPAD2}, THGROUP_ATT_UP, 1.0},
        {"translation: Num8 down", 1, RCS_LIN, {OAPI_KEY_NUMPAD8}, THGROUP_ATT_DOWN, 1.0},
        {"translation: Num1 left", 1, RCS_LIN, {OAPI_KEY_NUMPAD1}, THGROUP_ATT_LEFT, 1.0},
        {"translation: Num3 right", 1, RCS_LIN, {OAPI_KEY_NUMPAD3}, THGROUP_ATT_RIGHT, 1.0},
        {"translation: Num6 forward", 1, RCS_LIN, {OAPI_KEY_NUMPAD6}, THGROUP_ATT_FORWARD, 1.0},
        {"translation: Ctrl+Num9 back at 10 %",
         1,
         RCS_LIN,
         {OAPI_KEY_LCONTROL, OAPI_KEY_NUMPAD9},
         THGROUP_ATT_BACK,
         0.1},
        {"Num/ twice: rotation again", 2, RCS_ROT, {OAPI_KEY_NUMPAD2}, THGROUP_ATT_PITCHUP, 1.0},
        {"Ctrl+Num/: RCS off, nothing fires", -1, RCS_NONE, {OAPI_KEY_NUMPAD2}, THGROUP_USER, 0},
    };
    for (const auto &r : rows) {
        f_->SetAttitudeMode(RCS_ROT);
        if (r.toggles < 0) key_event(OAPI_KEY_LCONTROL, true);
        for (int i = 0; i < (r.toggles < 0 ? 1 : r.toggles); ++i) {
            key_event(OAPI_KEY_DIVIDE, true);
            key_event(OAPI_KEY_DIVIDE, false);
            step(0.05);
        }
        if (r.toggles < 0) key_event(OAPI_KEY_LCONTROL, false);
        EXPECT_EQ(f_->GetAttitudeMode(), r.mode) << r.what;
        for (DWORD k : r.keys) key_event(k, true);
        step(0.05);
        step(0.05);  // read at the first frame's end, acting in the second
        for (THGROUP_TYPE g : kAttitudeGroups)
            EXPECT_DOUBLE_EQ(f_->GetThrusterGroupLevel(g), g == r.fired ? r.level : 0.0)
                << r.what << ", group " << g;
        for (DWORD k : r.keys) key_event(k, false);
        step(0.05);
        step(0.05);
        for (THGROUP_TYPE g : kAttitudeGroups)
            EXPECT_DOUBLE_EQ(f_->GetThrusterGroupLevel(g), 0.0) << r.what << " released";
    }
}

// Trim while held, brakes for the frames held, autopilot and surface-mode
// toggles on key events.
TEST_F(FlightKeysTest, TrimBrakesAutopilotsAndSurfaceMode) {
    hold({OAPI_KEY_DELETE}, 20);
    EXPECT_NEAR(v_->flight.surface_permanent[AIRCTRL_ELEVATORTRIM], 0.25, 1e-9);
    hold({OAPI_KEY_INSERT}, 40);
    EXPECT_NEAR(v_->flight.surface_permanent[AIRCTRL_ELEVATORTRIM], -0.25, 1e-9);
    hold({OAPI_KEY_INSERT}, 200);
    EXPECT_NEAR(v_->flight.surface_permanent[AIRCTRL_ELEVATORTRIM], -1.0, 1e-9);

    key_event(OAPI_KEY_COMMA, true);
    step(0.05);
    EXPECT_DOUBLE_EQ(f_->GetWheelbrakeLevel(1), 1.0);
    EXPECT_DOUBLE_EQ(f_->GetWheelbrakeLevel(2), 0.0);
    key_event(OAPI_KEY_COMMA, false);
    key_event(OAPI_KEY_PERIOD, true);
    step(0.05);
    step(0.05);
    EXPECT_DOUBLE_EQ(f_->GetWheelbrakeLevel(1), 0.0);
    EXPECT_DOUBLE_EQ(f_->GetWheelbrakeLevel(2), 1.0);
    key_event(OAPI_KEY_PERIOD, false);

    const struct {
        DWORD key;
        int navmode;
    } autopilots[] = {
        {OAPI_KEY_NUMPAD5, NAVMODE_KILLROT},   {OAPI_KEY_L, NAVMODE_HLEVEL},
        {OAPI_KEY_LBRACKET, NAVMODE_PROGRADE}, {OAPI_KEY_RBRACKET, NAVMODE_RETROGRADE},
        {OAPI_KEY_SEMICOLON, NAVMODE_NORMAL},  {OAPI_KEY_APOSTROPHE, NAVMODE_ANTINORMAL},
        {OAPI_KEY_A, NAVMODE_HOLDALT}};
    for (const auto &a : autopilots) {
        const bool before = f_->GetNavmodeState(a.navmode);
        key_event(a.key, true);
        key_event(a.key, false);
        step(0.05);
        EXPECT_NE(f_->GetNavmodeState(a.navmode), before) << "navmode " << a.navmode;
        f_->DeactivateNavmode(a.navmode);
    }

    EXPECT_EQ(f_->GetADCtrlMode(), 0u);
    for (DWORD expected : {7u, 0u}) {
        key_event(OAPI_KEY_LALT, true);  // held while the event is handed on
        key_event(OAPI_KEY_DIVIDE, true);
        key_event(OAPI_KEY_DIVIDE, false);
        step(0.05);
        key_event(OAPI_KEY_LALT, false);
        EXPECT_EQ(f_->GetADCtrlMode(), expected);
        EXPECT_EQ(f_->GetAttitudeMode(), RCS_ROT);  // Alt+Num/ is not the RCS mode key
    }
}

// With the surfaces on the keys, the pitch, yaw and bank keys also deflect
// elevator, rudder and ailerons for the frames they are held.
TEST_F(FlightKeysTest, SurfacesFollowTheAttitudeKeys) {
    f_->CreateControlSurface3(AIRCTRL_ELEVATOR, 1.0, 1.0, _V(0, 0, -2), AIRCTRL_AXIS_AUTO, 0.0);
    f_->CreateControlSurface3(AIRCTRL_RUDDER, 1.0, 1.0, _V(0, 1, -2), AIRCTRL_AXIS_AUTO, 0.0);
    f_->SetADCtrlMode(7);
    struct {
        DWORD key;
        AIRCTRL_TYPE type;
        double level;
    } rows[] = {{OAPI_KEY_NUMPAD2, AIRCTRL_ELEVATOR, 1.0},
                {OAPI_KEY_NUMPAD8, AIRCTRL_ELEVATOR, -1.0},
                {OAPI_KEY_NUMPAD3, AIRCTRL_RUDDER, 1.0},
                {OAPI_KEY_NUMPAD1, AIRCTRL_RUDDER, -1.0}};
    for (const auto &r : rows) {
        key_event(r.key, true);
        step(0.05);
        step(0.05);
        EXPECT_DOUBLE_EQ(f_->GetControlSurfaceLevel(r.type), r.level) << r.key;
        key_event(r.key, false);
        step(0.05);
        step(0.05);
        EXPECT_DOUBLE_EQ(f_->GetControlSurfaceLevel(r.type), 0.0) << r.key << " released";
    }
}

// The host applies its bindings only to what the module leaves it: a
// nonzero return keeps all of them from the host, a key cleared in the key
// state just that one; key events the same way.
TEST_F(FlightKeysTest, TheModuleTakesKeysFirst) {
    hold({OAPI_KEY_Z, OAPI_KEY_NUMPAD0}, 20);  // the module returns 1 while Z is held
    EXPECT_DOUBLE_EQ(level(THGROUP_HOVER), 0.0);
    hold({OAPI_KEY_X, OAPI_KEY_NUMPAD0, OAPI_KEY_LCONTROL, OAPI_KEY_ADD}, 20);  // clears Num0
    EXPECT_DOUBLE_EQ(level(THGROUP_HOVER), 0.0);
    EXPECT_NEAR(level(THGROUP_MAIN), 0.2, 1e-9);
    hold({OAPI_KEY_NUMPAD0}, 20);
    EXPECT_NEAR(level(THGROUP_HOVER), 0.2, 1e-9);

    key_event(OAPI_KEY_Z, true);
    key_event(OAPI_KEY_DIVIDE, true);  // the module's event
    key_event(OAPI_KEY_DIVIDE, false);
    step(0.05);
    key_event(OAPI_KEY_Z, false);
    EXPECT_EQ(f_->GetAttitudeMode(), RCS_ROT);
}

// A vessel without the focus is not flown by the keys, and the host's calls
// for its bindings are not the module's: they stay out of the journal.
TEST_F(FlightKeysTest, OnlyTheFocusAndNotInTheJournal) {
    clear_journal();
    hold({OAPI_KEY_NUMPAD0}, 10);
    EXPECT_NEAR(level(THGROUP_HOVER), 0.1, 1e-9);
    EXPECT_TRUE(calls_named("IncThrusterGroupLevel").empty());

    Vessel *other = create_vessel("G", "TestVessel");
    ASSERT_NE(other, nullptr);
    set_focus(other);
    hold({OAPI_KEY_NUMPAD0}, 10);
    EXPECT_NEAR(level(THGROUP_HOVER), 0.1, 1e-9);
}

}  // namespace

// Holding Num2 for 1 s in rotation mode with a pitch pair of force F at arm s
// turns the vessel up at 2·s·F·1 s/(m·J_x).
TEST_F(FlightKeysTest, PitchKeyGivesTheClosedFormTurn) {
    const double force = 100.0, arm = 2.0;
    ASSERT_TRUE(f_->DelThrusterGroup(THGROUP_ATT_PITCHUP, true));
    PROPELLANT_HANDLE tank = f_->GetPropellantHandleByIndex(0);
    THRUSTER_HANDLE pair[2] = {
        f_->CreateThruster(_V(0, 0, arm), _V(0, 1, 0), force, tank, 3000.0),
        f_->CreateThruster(_V(0, 0, -arm), _V(0, -1, 0), force, tank, 3000.0)};
    f_->CreateThrusterGroup(pair, 2, THGROUP_ATT_PITCHUP);
    const VECTOR3 pmi = _V(4.0, 5.0, 3.0);
    f_->SetPMI(pmi);
    const double mass = f_->GetMass();
    hold({OAPI_KEY_NUMPAD2}, 20);
    step(0.05);  // the last frame's key acts in this one
    VECTOR3 w;
    f_->GetAngularVel(w);
    EXPECT_NEAR(w.x, 2 * arm * force * 1.0 / (mass * pmi.x), 1e-3 * std::fabs(w.x));
    EXPECT_NEAR(w.y, 0.0, 1e-12);
    EXPECT_NEAR(w.z, 0.0, 1e-12);
}
