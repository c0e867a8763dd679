// Keyboard commands. Buffered keys start, stop and reverse sequences, switch
// the arm and attachment modes, step their selections, grapple, release a
// payload and eject crew; the direct-key handler drives the selected arm
// joint while its keys are held. Both only change state (the per-frame step
// moves things) and return 0, so the host applies its own bindings as well.
#include "hullwright.h"
#include "run_state.h"

namespace {

// The keys the vessel takes, by what they do (the host's scan codes).
const DWORD kKeyEjectFirst = OAPI_KEY_1;  // with Alt: top-row 1 .. 9, then 0
const DWORD kKeyEjectLast = OAPI_KEY_0;
const DWORD kKeyArmMode = OAPI_KEY_SPACE;
const DWORD kKeyAttachMode = OAPI_KEY_A;
const DWORD kKeyReleasePayload = OAPI_KEY_J;
const DWORD kKeySelectPrevious = OAPI_KEY_NUMPAD4;  // with Shift, in a mode
const DWORD kKeySelectNext = OAPI_KEY_NUMPAD6;
const DWORD kKeyGrapple = OAPI_KEY_NUMPAD0;
const DWORD kKeyJointUp = OAPI_KEY_NUMPAD2;  // held with Shift, in arm mode
const DWORD kKeyJointDown = OAPI_KEY_NUMPAD8;

bool Held(const char *kstate, DWORD key) {
    return (kstate[key & 0xFF] & 0x80) != 0;
}
bool ShiftHeld(const char *kstate) {
    return Held(kstate, OAPI_KEY_LSHIFT) || Held(kstate, OAPI_KEY_RSHIFT);
}
bool AltHeld(const char *kstate) {
    return Held(kstate, OAPI_KEY_LALT) || Held(kstate, OAPI_KEY_RALT);
}
// Only the left Ctrl counts.
bool CtrlHeld(const char *kstate) {
    return Held(kstate, OAPI_KEY_LCONTROL);
}

// Steps a selection over 0 .. count - 1, wrapping at both ends.
void StepSelection(int32_t &selected, int32_t count, DWORD key) {
    if (key == kKeySelectPrevious) selected = selected <= 0 ? count - 1 : selected - 1;
    if (key == kKeySelectNext) selected = selected >= count - 1 ? 0 : selected + 1;
}

// The keys of one mode (the arm's joints or the attachment points), taken
// only when there is something to select: the toggle key without Shift; with
// Shift while the mode is on, the selection steps. True when Shift+Numpad 0
// asks for a grapple or release.
bool ModeKey(DWORD key, bool shift, DWORD toggle, int32_t count, int32_t &mode, int32_t &lineClear,
             int32_t &selected) {
    if (count == 0) return false;
    if (!shift) {
        if (key == toggle) {
            mode = !mode;
            lineClear = 1;
        }
        return false;
    }
    if (!mode) return false;
    StepSelection(selected, count, key);
    return key == kKeyGrapple;
}

// A sequence's new run state on a press of its key: repeating sequences
// pause and resume; pausable ones stop where they are and, at rest, run
// toward 1 (toward 0 with Left Ctrl); plain ones reverse on every press.
int32_t KeyTransition(const AnimEntry &e, bool ctrl) {
    const int32_t s = e.state;
    if (e.repeat != 0) return s == RunState::Rising ? RunState::AtOne : RunState::Rising;
    if (e.pause != 0) {
        if (!IsResting(s)) return RunState::AtOne;
        return ctrl ? RunState::Falling : RunState::Rising;
    }
    if (s == RunState::Rising || s == RunState::AtOne) return RunState::Falling;
    if (s == RunState::Falling || s == RunState::AtZero) return RunState::Rising;
    return RunState::AtOne;
}

}  // namespace

int Hullwright::clbkConsumeBufferedKey(DWORD key, bool down, char *kstate) {
    if (!down) return 0;
    // Alt with a digit ejects the crew member of that seat (0 is seat 0);
    // with Alt held nothing else happens.
    if (AltHeld(kstate)) {
        if (key >= kKeyEjectFirst && key <= kKeyEjectLast)
            data.EjectCrewBySlot(int((key - 1) % 10));
        return 0;
    }
    const bool shift = ShiftHeld(kstate);
    const int32_t grappleAttach = data.general.arm_count ? data.arrays.arm[0].grap_attach : -1;
    if (ModeKey(key, shift, kKeyArmMode, data.general.arm_count, armMode, armLineClear,
                armSelected) &&
        grappleAttach != -1)
        GrappleOrRelease(grappleAttach);
    if (ModeKey(key, shift, kKeyAttachMode, data.general.attach_count, attachMode, attachLineClear,
                attachSelected))
        GrappleOrRelease(attachSelected);
    if (key == kKeyReleasePayload) data.ReleaseNextPayload();

    // The keys above do not hide a key from the sequences: one bound to
    // Space or J reacts as well, and so does every sequence bound to it.
    const bool ctrl = CtrlHeld(kstate);
    for (int i = 0; i < animTable.Count(); ++i) {
        AnimEntry &e = animTable[i];
        if (e.no_key != 0) continue;
        const DWORD binding = DWORD(e.key);
        const DWORD modifier = (binding >> 8) & 0xFF;
        if (modifier != 0 && !Held(kstate, modifier)) continue;
        if (key != (binding & 0xFF)) continue;
        e.state = KeyTransition(e, ctrl);
    }
    return 0;
}

// Every joint rests (held) unless its keys are down in this frame; with
// both down the joint moves toward 1. The Numpad 8 byte is taken from the
// host, the Numpad 2 byte left to it.
int Hullwright::clbkConsumeDirectKey(char *kstate) {
    const int32_t joints = data.general.arm_count;
    for (int j = 0; j < joints; ++j)
        if (animTable.Holds(data.arrays.arm[j].seq))
            animTable[data.arrays.arm[j].seq].state = RunState::Held;
    if (!armMode || !ShiftHeld(kstate) || armSelected < 0 || armSelected >= joints) return 0;
    const int32_t seq = data.arrays.arm[armSelected].seq;
    if (!animTable.Holds(seq)) return 0;
    if (Held(kstate, kKeyJointUp)) {
        animTable[seq].state = RunState::Rising;
        kstate[kKeyJointDown] = 0;
    }
    if (Held(kstate, kKeyJointDown)) {
        animTable[seq].state = RunState::Falling;
        kstate[kKeyJointDown] = 0;
    }
    return 0;
}
