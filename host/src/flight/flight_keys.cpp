// The simulator's default flight keys, applied to the focus vessel through its
// own VESSEL calls where the module left the keys to the host. The bindings
// are the table of hwhost/flight_bindings.h.
#include "flight/flight_keys.h"

#include <algorithm>

#include "hwhost/flight_bindings.h"
#include "world.h"

namespace hwhost {

namespace {

// Per second held: the throttle and hover keys move a level by 0.2, the trim
// keys by 0.25.
const double kThrottleRate = 0.2;
const double kTrimRate = 0.25;
// An RCS key fires its group at full level, or at 10 % with Ctrl.
const double kRcsFull = 1.0;
const double kRcsLowPower = 0.1;

// The host's own calls are not the module's: they stay out of the journal.
class QuietJournal {
  public:
    QuietJournal() : was_(world().journal_on) { world().journal_on = false; }
    ~QuietJournal() { world().journal_on = was_; }
    QuietJournal(const QuietJournal &) = delete;
    QuietJournal &operator=(const QuietJournal &) = delete;

  private:
    bool was_;
};

// The RCS commands of the held keys: the six rotations (pitch up, down, yaw
// left, right, bank left, right) and the six translations (up, down, left,
// right, forward, back), each the sum of its full and low-power keys.
struct RcsCommands {
    double rot[6] = {};
    double lin[6] = {};
};

const THGROUP_TYPE kRotGroups[6] = {THGROUP_ATT_PITCHUP,  THGROUP_ATT_PITCHDOWN,
                                    THGROUP_ATT_YAWLEFT,  THGROUP_ATT_YAWRIGHT,
                                    THGROUP_ATT_BANKLEFT, THGROUP_ATT_BANKRIGHT};
const THGROUP_TYPE kLinGroups[6] = {THGROUP_ATT_UP,    THGROUP_ATT_DOWN,    THGROUP_ATT_LEFT,
                                    THGROUP_ATT_RIGHT, THGROUP_ATT_FORWARD, THGROUP_ATT_BACK};

// The RCS functions run in the table's enumeration as six rotations, six
// translations, then the same twelve at low power.
static_assert(static_cast<int>(FlightFunction::RCSBack) -
                      static_cast<int>(FlightFunction::RCSPitchUp) ==
                  11,
              "twelve RCS functions");
static_assert(static_cast<int>(FlightFunction::LPRCSPitchUp) -
                      static_cast<int>(FlightFunction::RCSPitchUp) ==
                  12,
              "the low-power ones follow in the same order");

// Where an RCS function's command goes: rotation or translation, which of the
// six, and at which level. False for the other functions.
bool rcs_slot(FlightFunction f, bool &rotation, int &index, double &level) {
    const int n = static_cast<int>(f);
    const int first = static_cast<int>(FlightFunction::RCSPitchUp);
    const int low = static_cast<int>(FlightFunction::LPRCSPitchUp);
    if (n < first || n > static_cast<int>(FlightFunction::LPRCSBack)) return false;
    const int k = n >= low ? n - low : n - first;  // 0..11: six rotations, six translations
    rotation = k < 6;
    index = k % 6;
    level = n >= low ? kRcsLowPower : kRcsFull;
    return true;
}

// The keys the vessel takes while they are held. Returns false for the
// functions that are not of this kind.
bool apply_held(const VESSEL &v, Vessel &rec, FlightFunction f, double simdt) {
    switch (f) {
        // The throttle keys are the simulator's main/retro routine: a step
        // toward more thrust first takes retro back to 0, from the levels that
        // acted (so a held full-thrust key and then Ctrl keeps full thrust).
        case FlightFunction::IncMainThrust:
            v.IncEngineLevel(ENGINE_MAIN, kThrottleRate * simdt);
            return true;
        case FlightFunction::DecMainThrust:
            v.IncEngineLevel(ENGINE_MAIN, -kThrottleRate * simdt);
            return true;
        case FlightFunction::KillMainRetro:
            v.SetThrusterGroupLevel(THGROUP_MAIN, 0.0);
            v.SetThrusterGroupLevel(THGROUP_RETRO, 0.0);
            return true;
        case FlightFunction::FullMainThrust:
            v.IncThrusterGroupLevel_SingleStep(THGROUP_MAIN, 1.0);
            v.IncThrusterGroupLevel_SingleStep(THGROUP_RETRO, -1.0);
            return true;
        case FlightFunction::FullRetroThrust:
            v.IncThrusterGroupLevel_SingleStep(THGROUP_MAIN, -1.0);
            v.IncThrusterGroupLevel_SingleStep(THGROUP_RETRO, 1.0);
            return true;
        case FlightFunction::IncHoverThrust:
            v.IncThrusterGroupLevel(THGROUP_HOVER, kThrottleRate * simdt);
            return true;
        case FlightFunction::DecHoverThrust:
            v.IncThrusterGroupLevel(THGROUP_HOVER, -kThrottleRate * simdt);
            return true;
        case FlightFunction::IncElevatorTrim:
        case FlightFunction::DecElevatorTrim: {
            const double d =
                (f == FlightFunction::IncElevatorTrim ? kTrimRate : -kTrimRate) * simdt;
            const double trim = rec.flight.surface_permanent[AIRCTRL_ELEVATORTRIM];
            v.SetControlSurfaceLevel(AIRCTRL_ELEVATORTRIM, std::clamp(trim + d, -1.0, 1.0));
            return true;
        }
        case FlightFunction::WheelbrakeLeft:
            v.SetWheelbrakeLevel(1.0, 1, false);
            return true;
        case FlightFunction::WheelbrakeRight:
            v.SetWheelbrakeLevel(1.0, 2, false);
            return true;
        default:
            return false;
    }
}

// The RCS commands to the groups of the vessel's RCS mode, and, where the
// surfaces are on the keys, the pitch, yaw and bank commands to the elevator,
// rudder and ailerons for this frame, whatever the RCS mode.
void apply_rcs(const VESSEL &v, Vessel &rec, const RcsCommands &c) {
    const int mode = v.GetAttitudeMode();
    for (int i = 0; i < 6; ++i) {
        if (mode == RCS_ROT && c.rot[i] != 0)
            v.IncThrusterGroupLevel_SingleStep(kRotGroups[i], c.rot[i]);
        if (mode == RCS_LIN && c.lin[i] != 0)
            v.IncThrusterGroupLevel_SingleStep(kLinGroups[i], c.lin[i]);
    }
    const DWORD afc = v.GetADCtrlMode();
    const struct {
        DWORD bit;
        AIRCTRL_TYPE type;
        double level;
    } surfaces[] = {{1, AIRCTRL_ELEVATOR, c.rot[0] - c.rot[1]},
                    {2, AIRCTRL_RUDDER, c.rot[3] - c.rot[2]},
                    {4, AIRCTRL_AILERON, c.rot[5] - c.rot[4]}};
    for (const auto &s : surfaces)
        if ((afc & s.bit) && s.level != 0) rec.flight.surface_once[s.type] += s.level;
}

const int kNavmodes[][2] = {
    {static_cast<int>(FlightFunction::NMKillrot), NAVMODE_KILLROT},
    {static_cast<int>(FlightFunction::NMHoldAltitude), NAVMODE_HOLDALT},
    {static_cast<int>(FlightFunction::NMHLevel), NAVMODE_HLEVEL},
    {static_cast<int>(FlightFunction::NMPrograde), NAVMODE_PROGRADE},
    {static_cast<int>(FlightFunction::NMRetrograde), NAVMODE_RETROGRADE},
    {static_cast<int>(FlightFunction::NMNormal), NAVMODE_NORMAL},
    {static_cast<int>(FlightFunction::NMAntinormal), NAVMODE_ANTINORMAL},
};

// The AFC mode the key toggles to: all three surfaces on the keys, or none.
const DWORD kAllSurfaces = 7;

void apply_event(VESSEL &v, FlightFunction f) {
    for (const auto &n : kNavmodes)
        if (n[0] == static_cast<int>(f)) {
            v.ToggleNavmode(n[1]);
            return;
        }
    switch (f) {
        case FlightFunction::RCSEnable:
            v.SetAttitudeMode(v.GetAttitudeMode() == RCS_NONE ? RCS_ROT : RCS_NONE);
            break;
        case FlightFunction::RCSMode:
            if (v.GetAttitudeMode() != RCS_NONE) v.ToggleAttitudeMode();
            break;
        case FlightFunction::ToggleSurfaces:
            v.SetADCtrlMode(v.GetADCtrlMode() ? 0 : kAllSurfaces);
            break;
        default:
            break;  // Undock: the host has no docking of vessels to undo
    }
}

}  // namespace

void apply_direct_flight_keys(Vessel &v, const char *kstate, double simdt) {
    if (!v.iface || !kstate) return;
    QuietJournal quiet;
    const unsigned char mods = held_modifiers(kstate);
    RcsCommands rcs;
    for (const FlightBinding &b : kFlightBindings) {
        if (b.event || b.modifiers != mods || !KEYDOWN(kstate, b.key)) continue;
        bool rotation = false;
        int index = 0;
        double level = 0;
        if (rcs_slot(b.function, rotation, index, level))
            (rotation ? rcs.rot : rcs.lin)[index] += level;
        else
            apply_held(*v.iface, v, b.function, simdt);
    }
    apply_rcs(*v.iface, v, rcs);
}

void apply_buffered_flight_key(Vessel &v, DWORD key, bool down, const char *kstate) {
    if (!v.iface || !kstate || !down) return;
    QuietJournal quiet;
    const unsigned char mods = held_modifiers(kstate);
    for (const FlightBinding &b : kFlightBindings)
        if (b.event && b.key == (key & 0xFF) && b.modifiers == mods) {
            apply_event(*v.iface, b.function);
            return;
        }
}

}  // namespace hwhost
