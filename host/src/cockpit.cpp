// The virtual cockpit: loading a cockpit position and what the vessel
// registers in it (its neighbours, the HUD and the MFDs).
#include "handles.h"

namespace hwhost {

// Without callbacks for the focus vessel this returns false and leaves the current cockpit as it
// was.
bool load_vc(int id) {
    World &w = world();
    VESSEL2 *f = callbacks(w.focus);
    if (!f) return false;
    // The reset must precede the callback: what clbkLoadVC registers then lands in an empty
    // record. The previous position's entries are gone even if the callback returns false.
    w.cockpit = Cockpit();
    During d("clbkLoadVC");
    return f->clbkLoadVC(id);
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC void oapiVCSetNeighbours(int left, int right, int top, int bottom) {
    HW_NOTE(nullptr, "oapiVCSetNeighbours", "%d, %d, %d, %d", left, right, top, bottom);
    Cockpit &c = world().cockpit;
    c.left = left;
    c.right = right;
    c.top = top;
    c.bottom = bottom;
}

OAPIFUNC void oapiVCRegisterHUD(const VCHUDSPEC *desc) {
    if (!desc) {
        HW_NOTE(nullptr, "oapiVCRegisterHUD", "null");
        return;
    }
    HW_NOTE(nullptr, "oapiVCRegisterHUD", "%u, %u, %s, %g", static_cast<unsigned>(desc->nmesh),
            static_cast<unsigned>(desc->ngroup), vec_text(desc->hudcnt).c_str(), desc->size);
    // The record is copied, and a second registration replaces the first. A null desc leaves the
    // earlier one standing.
    world().cockpit.hud.registered = true;
    world().cockpit.hud.desc = *desc;
}

OAPIFUNC void oapiVCRegisterMFD(int mfd, const VCMFDSPEC *desc) {
    if (!desc) {
        HW_NOTE(nullptr, "oapiVCRegisterMFD", "%d, null", mfd);
        return;
    }
    HW_NOTE(nullptr, "oapiVCRegisterMFD", "%d, %u, %u", mfd, static_cast<unsigned>(desc->nmesh),
            static_cast<unsigned>(desc->ngroup));
    // Entries are appended without a check for duplicates: registering the same mfd twice keeps
    // both until load_vc resets the cockpit.
    world().cockpit.mfds.emplace_back(mfd, *desc);
}

// The HUD's mode: what it shows is drawn headless too, its settings are not.
OAPIFUNC bool oapiSetHUDMode(int mode) {
    HW_NOTE(nullptr, "oapiSetHUDMode", "%d", mode);
    World &w = world();
    if (mode < HUD_NONE || mode > HUD_DOCKING) return false;
    if (mode == w.hud_mode) return true;
    w.hud_mode = mode;
    if (VESSEL2 *f = callbacks(w.focus)) {
        During d("clbkHUDMode");
        f->clbkHUDMode(mode);
    }
    return true;
}
OAPIFUNC bool oapiSetHUDMode(int mode, const HUDPARAM *) {
    return oapiSetHUDMode(mode);
}
OAPIFUNC int oapiGetHUDMode() {
    return world().hud_mode;
}
OAPIFUNC int oapiGetHUDMode(HUDPARAM *) {
    return world().hud_mode;
}
