// VESSEL2 and VESSEL3: the default behaviour of the callbacks, and the base
// sketchpad.
#include <cstdio>
#include <cstring>

#include "handles.h"

using namespace hwhost;

namespace oapi {
Sketchpad::~Sketchpad() = default;
// The base class draws nothing and returns false; a working surface has to override the virtuals.
bool Sketchpad::Text(int, int, const char *, int) {
    return false;
}
DWORD Sketchpad::SetTextColor(DWORD) {
    return 0;
}
DWORD Sketchpad::GetCharSize() {
    // Worked out, the packed value is 8 * 65536 + 16 = 524304.
    return (8u << 16) | 16u;
}  // 8 pixels wide, 16 high
}  // namespace oapi

VESSEL2::VESSEL2(OBJHANDLE h, int fmodel) : VESSEL(h, fmodel) {
    // Constructor bodies run from base to derived, so a VESSEL3 object holds 1 here and 2 once its
    // own body has run.
    hw_version_ = 1;
}
void VESSEL2::clbkSetClassCaps(FILEHANDLE) {}
void VESSEL2::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
}
void VESSEL2::clbkLoadStateEx(FILEHANDLE scn, void *status) {
    // Left unset because the loop body reads it only after oapiReadScenario_nextline has returned
    // true.
    char *line;
    while (oapiReadScenario_nextline(scn, line)) ParseScenarioLineEx(line, status);
}
void VESSEL2::clbkPostCreation() {}
void VESSEL2::clbkPreStep(double, double, double) {}
void VESSEL2::clbkPostStep(double, double, double) {}
int VESSEL2::clbkConsumeDirectKey(char *) {
    return 0;
}
int VESSEL2::clbkConsumeBufferedKey(DWORD, bool, char *) {
    return 0;
}
bool VESSEL2::clbkLoadVC(int) {
    return false;
}

VESSEL3::VESSEL3(OBJHANDLE h, int fmodel) : VESSEL2(h, fmodel) {
    hw_version_ = 2;
}

// The host's standard HUD text: the vessel's name and the HUD mode, top left.
bool VESSEL3::clbkDrawHUD(int mode, const HUDPAINTSPEC *, oapi::Sketchpad *skp) {
    // Indexed by the HUD_* numbers, so the order must follow HUD_NONE 0 to HUD_DOCKING 3.
    static const char *const kModes[] = {"", "Orbit", "Surface", "Docking"};
    Vessel *v = hw_vessel_access::record(this);
    HW_NOTE(v, "VESSEL3::clbkDrawHUD", "%d", mode);
    if (!skp || mode == HUD_NONE) return true;
    char line[300];
    int n = std::snprintf(line, sizeof line, "%s  %s HUD", v->name.c_str(),
                          mode >= 0 && mode <= 3 ? kModes[mode] : "?");
    // snprintf returns the untruncated length. A 400-character name in orbit mode gives n = 411,
    // while the buffer holds 299 characters, so 299 is passed.
    skp->Text(10, 10, line,
              n < static_cast<int>(sizeof line) ? n : static_cast<int>(sizeof line) - 1);
    return true;
}
