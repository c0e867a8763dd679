// The simulator's default flight keys: which key, with which modifiers held,
// does what to the focus vessel. The host applies them only where the focus
// vessel's key handler leaves the key to it (returns 0); the lint tool reads
// the same table to warn about sequence keys the host also takes.
#ifndef HWHOST_FLIGHT_BINDINGS_H
#define HWHOST_FLIGHT_BINDINGS_H

#include <cstddef>

#include "orbiter_api.h"

namespace hwhost {

// The modifiers a binding requires, as bit flags (either side's key counts).
// A binding matches only when the held modifiers are exactly these: one that
// names none does not match while Ctrl, Shift or Alt is down.
enum FlightModifiers : unsigned char {
    kModNone = 0,
    kModCtrl = 1,
    kModShift = 2,
    kModAlt = 4,
};

// What a binding does; the names are the simulator's logical key names.
enum class FlightFunction : unsigned char {
    IncMainThrust,    // throttle: main up, retro down, 0.2 a second
    DecMainThrust,    // throttle: main down, retro up
    KillMainRetro,    // main and retro to 0
    FullMainThrust,   // main full, retro off, for this frame
    FullRetroThrust,  // retro full, main off, for this frame
    IncHoverThrust,   // hover up, 0.2 a second
    DecHoverThrust,   // hover down
    RCSEnable,        // RCS off -> rotation; on -> off
    RCSMode,          // RCS rotation <-> translation
    RCSPitchUp,       // rotation mode: these six; translation mode: the next six
    RCSPitchDown,
    RCSYawLeft,
    RCSYawRight,
    RCSBankLeft,
    RCSBankRight,
    RCSUp,
    RCSDown,
    RCSLeft,
    RCSRight,
    RCSForward,
    RCSBack,
    LPRCSPitchUp,  // the same at 10 %
    LPRCSPitchDown,
    LPRCSYawLeft,
    LPRCSYawRight,
    LPRCSBankLeft,
    LPRCSBankRight,
    LPRCSUp,
    LPRCSDown,
    LPRCSLeft,
    LPRCSRight,
    LPRCSForward,
    LPRCSBack,
    NMKillrot,  // autopilots (nav modes), toggled
    NMHoldAltitude,
    NMHLevel,
    NMPrograde,
    NMRetrograde,
    NMNormal,
    NMAntinormal,
    IncElevatorTrim,  // trim up, 0.25 a second
    DecElevatorTrim,
    WheelbrakeLeft,  // brake at 1 while held
    WheelbrakeRight,
    ToggleSurfaces,  // control surfaces on the RCS keys: AFC mode 0 <-> 7
    Undock,
};

struct FlightBinding {
    unsigned char key;        // scan code (OAPI_KEY_...)
    unsigned char modifiers;  // FlightModifiers, exactly these held
    FlightFunction function;
    bool event;        // true: a key event (buffered key); false: read while held (direct key)
    const char *text;  // what it does, for messages
};

// The default table. Several RCS keys serve both RCS modes: the mode picks
// which of the two bindings acts.
constexpr FlightBinding kFlightBindings[] = {
    {OAPI_KEY_ADD, kModCtrl, FlightFunction::IncMainThrust, false, "main thrust up"},
    {OAPI_KEY_SUBTRACT, kModCtrl, FlightFunction::DecMainThrust, false, "main thrust down"},
    {OAPI_KEY_MULTIPLY, kModNone, FlightFunction::KillMainRetro, false, "main and retro off"},
    {OAPI_KEY_ADD, kModNone, FlightFunction::FullMainThrust, false, "full main thrust"},
    {OAPI_KEY_SUBTRACT, kModNone, FlightFunction::FullRetroThrust, false, "full retro thrust"},
    {OAPI_KEY_NUMPAD0, kModNone, FlightFunction::IncHoverThrust, false, "hover thrust up"},
    {OAPI_KEY_DECIMAL, kModNone, FlightFunction::DecHoverThrust, false, "hover thrust down"},
    {OAPI_KEY_DIVIDE, kModCtrl, FlightFunction::RCSEnable, true, "RCS on/off"},
    {OAPI_KEY_DIVIDE, kModNone, FlightFunction::RCSMode, true, "RCS rotation/translation"},
    {OAPI_KEY_NUMPAD2, kModNone, FlightFunction::RCSPitchUp, false, "RCS pitch up"},
    {OAPI_KEY_NUMPAD8, kModNone, FlightFunction::RCSPitchDown, false, "RCS pitch down"},
    {OAPI_KEY_NUMPAD1, kModNone, FlightFunction::RCSYawLeft, false, "RCS yaw left"},
    {OAPI_KEY_NUMPAD3, kModNone, FlightFunction::RCSYawRight, false, "RCS yaw right"},
    {OAPI_KEY_NUMPAD4, kModNone, FlightFunction::RCSBankLeft, false, "RCS bank left"},
    {OAPI_KEY_NUMPAD6, kModNone, FlightFunction::RCSBankRight, false, "RCS bank right"},
    {OAPI_KEY_NUMPAD2, kModNone, FlightFunction::RCSUp, false, "RCS up"},
    {OAPI_KEY_NUMPAD8, kModNone, FlightFunction::RCSDown, false, "RCS down"},
    {OAPI_KEY_NUMPAD1, kModNone, FlightFunction::RCSLeft, false, "RCS left"},
    {OAPI_KEY_NUMPAD3, kModNone, FlightFunction::RCSRight, false, "RCS right"},
    {OAPI_KEY_NUMPAD6, kModNone, FlightFunction::RCSForward, false, "RCS forward"},
    {OAPI_KEY_NUMPAD9, kModNone, FlightFunction::RCSBack, false, "RCS back"},
    {OAPI_KEY_NUMPAD2, kModCtrl, FlightFunction::LPRCSPitchUp, false, "RCS pitch up 10 %"},
    {OAPI_KEY_NUMPAD8, kModCtrl, FlightFunction::LPRCSPitchDown, false, "RCS pitch down 10 %"},
    {OAPI_KEY_NUMPAD1, kModCtrl, FlightFunction::LPRCSYawLeft, false, "RCS yaw left 10 %"},
    {OAPI_KEY_NUMPAD3, kModCtrl, FlightFunction::LPRCSYawRight, false, "RCS yaw right 10 %"},
    {OAPI_KEY_NUMPAD4, kModCtrl, FlightFunction::LPRCSBankLeft, false, "RCS bank left 10 %"},
    {OAPI_KEY_NUMPAD6, kModCtrl, FlightFunction::LPRCSBankRight, false, "RCS bank right 10 %"},
    {OAPI_KEY_NUMPAD2, kModCtrl, FlightFunction::LPRCSUp, false, "RCS up 10 %"},
    {OAPI_KEY_NUMPAD8, kModCtrl, FlightFunction::LPRCSDown, false, "RCS down 10 %"},
    {OAPI_KEY_NUMPAD1, kModCtrl, FlightFunction::LPRCSLeft, false, "RCS left 10 %"},
    {OAPI_KEY_NUMPAD3, kModCtrl, FlightFunction::LPRCSRight, false, "RCS right 10 %"},
    {OAPI_KEY_NUMPAD6, kModCtrl, FlightFunction::LPRCSForward, false, "RCS forward 10 %"},
    {OAPI_KEY_NUMPAD9, kModCtrl, FlightFunction::LPRCSBack, false, "RCS back 10 %"},
    {OAPI_KEY_NUMPAD5, kModNone, FlightFunction::NMKillrot, true, "kill rotation"},
    {OAPI_KEY_A, kModNone, FlightFunction::NMHoldAltitude, true, "hold altitude"},
    {OAPI_KEY_L, kModNone, FlightFunction::NMHLevel, true, "level with the horizon"},
    {OAPI_KEY_LBRACKET, kModNone, FlightFunction::NMPrograde, true, "prograde"},
    {OAPI_KEY_RBRACKET, kModNone, FlightFunction::NMRetrograde, true, "retrograde"},
    {OAPI_KEY_SEMICOLON, kModNone, FlightFunction::NMNormal, true, "orbit normal"},
    {OAPI_KEY_APOSTROPHE, kModNone, FlightFunction::NMAntinormal, true, "orbit antinormal"},
    {OAPI_KEY_DELETE, kModNone, FlightFunction::IncElevatorTrim, false, "elevator trim up"},
    {OAPI_KEY_INSERT, kModNone, FlightFunction::DecElevatorTrim, false, "elevator trim down"},
    {OAPI_KEY_COMMA, kModNone, FlightFunction::WheelbrakeLeft, false, "left wheel brake"},
    {OAPI_KEY_PERIOD, kModNone, FlightFunction::WheelbrakeRight, false, "right wheel brake"},
    {OAPI_KEY_DIVIDE, kModAlt, FlightFunction::ToggleSurfaces, true, "control surfaces on keys"},
    {OAPI_KEY_D, kModCtrl, FlightFunction::Undock, true, "undock"},
};

constexpr size_t kFlightBindingCount = sizeof kFlightBindings / sizeof kFlightBindings[0];

// The modifiers held in a key state (256 bytes, bit 7 set while down).
inline unsigned char held_modifiers(const char *kstate) {
    return static_cast<unsigned char>((KEYMOD_CONTROL(kstate) ? kModCtrl : 0) |
                                      (KEYMOD_SHIFT(kstate) ? kModShift : 0) |
                                      (KEYMOD_ALT(kstate) ? kModAlt : 0));
}

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_BINDINGS_H
