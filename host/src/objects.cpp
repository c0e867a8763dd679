// Free functions on the world's objects: focus, vessel lookup, positions, masses.
#include "handles.h"
#include "trim_case.h"

using namespace hwhost;

namespace {
// Gives the text the notes below show for a handle: "null" for a null one, "unknown" for one that
// resolves to no vessel. The pointer refers to the vessel's own string, so use it at once and
// don't keep it.
const char *name_of(OBJHANDLE h) {
    Vessel *v = vessel_from(h);
    return v ? v->name.c_str() : (h ? "unknown" : "null");
}
}  // namespace

OAPIFUNC OBJHANDLE oapiGetFocusObject() {
    HW_NOTE(nullptr, "oapiGetFocusObject", "-> %s",
            world().focus ? world().focus->name.c_str() : "null");
    return handle_of(world().focus);
}

namespace hwhost {
void switch_focus(Vessel *to) {
    World &w = world();
    Vessel *from = w.focus;
    if (!to || to == from) return;
    w.focus = to;
    OBJHANDLE now = handle_of(to), before = handle_of(from);
    During d("clbkFocusChanged");
    if (VESSEL2 *f = from ? callbacks(from) : nullptr) f->clbkFocusChanged(false, now, before);
    if (VESSEL2 *f = callbacks(to)) f->clbkFocusChanged(true, now, before);
}
}  // namespace hwhost

OAPIFUNC OBJHANDLE oapiSetFocusObject(OBJHANDLE hVessel) {
    HW_NOTE(nullptr, "oapiSetFocusObject", "%s", name_of(hVessel));
    OBJHANDLE old = handle_of(world().focus);
    switch_focus(vessel_from(hVessel));
    return old;
}

OAPIFUNC VESSEL *oapiGetVesselInterface(OBJHANDLE hVessel) {
    HW_NOTE(nullptr, "oapiGetVesselInterface", "%s", name_of(hVessel));
    Vessel *v = vessel_from(hVessel);
    // make_vessel lists the record before ovcInit returns, so a call made during ovcInit can't get
    // the interface still being built.
    return v ? v->iface : nullptr;
}

OAPIFUNC DWORD oapiGetVesselCount() {
    HW_NOTE(nullptr, "oapiGetVesselCount");
    // Vessels marked by oapiDeleteVessel still count until their records are removed.
    return static_cast<DWORD>(world().vessels.size());
}

OAPIFUNC OBJHANDLE oapiGetVesselByIndex(int index) {
    HW_NOTE(nullptr, "oapiGetVesselByIndex", "%d", index);
    const auto &vs = world().vessels;
    // With three vessels, 0 to 2 are valid, while -1 and 3 give null.
    return index >= 0 && static_cast<size_t>(index) < vs.size() ? handle_of(vs[index]) : nullptr;
}

OAPIFUNC OBJHANDLE oapiGetVesselByName(char *name) {
    HW_NOTE(nullptr, "oapiGetVesselByName", "\"%s\"", name ? name : "");
    if (!name) return nullptr;
    return handle_of(vessel_named_in_any_case(name));
}

OAPIFUNC void oapiGetObjectName(OBJHANDLE hObj, char *name, int n) {
    HW_NOTE(nullptr, "oapiGetObjectName", "%s, %d", name_of(hObj), n);
    Vessel *v = vessel_from(hObj);
    // A negative n must stop here, as the cast below would turn it into a huge buffer size.
    if (!name || n <= 0) return;
    // Cuts to n - 1 characters plus the terminator: n = 4 turns "Atlas" into "Atl". An unresolved
    // handle gives an empty string.
    std::snprintf(name, static_cast<size_t>(n), "%s", v ? v->name.c_str() : "");
}

OAPIFUNC void oapiGetGlobalPos(OBJHANDLE hObj, VECTOR3 *pos) {
    HW_NOTE(nullptr, "oapiGetGlobalPos", "%s", name_of(hObj));
    Vessel *v = vessel_from(hObj);
    // An unresolved handle writes zeros, which look the same as a vessel at the origin.
    if (pos) *pos = v ? v->pos : _V(0, 0, 0);
}

OAPIFUNC void oapiGetGlobalVel(OBJHANDLE hObj, VECTOR3 *vel) {
    HW_NOTE(nullptr, "oapiGetGlobalVel", "%s", name_of(hObj));
    Vessel *v = vessel_from(hObj);
    if (vel) *vel = v ? v->vel : _V(0, 0, 0);
}

OAPIFUNC double oapiGetEmptyMass(OBJHANDLE hVessel) {
    HW_NOTE(nullptr, "oapiGetEmptyMass", "%s", name_of(hVessel));
    Vessel *v = vessel_from(hVessel);
    return v ? v->empty_mass : 0.0;
}

OAPIFUNC void oapiSetEmptyMass(OBJHANDLE hVessel, double mass) {
    HW_NOTE(nullptr, "oapiSetEmptyMass", "%s, %g", name_of(hVessel), mass);
    if (Vessel *v = vessel_from(hVessel)) v->empty_mass = mass;
}
