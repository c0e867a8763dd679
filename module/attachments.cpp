// Grapple and release with one of the vessel's attachment points, and the
// attachment mode's debug line.
#include <stddef.h>

#include "debug_line.h"
#include "hullwright.h"
#include "text_format.h"
#include "vector.h"

namespace {

// True when h is one of the vessel's points as the host knows them now: a
// handle the host has let go of must not be handed back to it.
bool KnowsAttachment(const VESSEL &vessel, ATTACHMENTHANDLE h) {
    if (!h) return false;
    for (int toparent = 0; toparent < 2; ++toparent)
        for (DWORD i = 0; i < vessel.AttachmentCount(toparent != 0); ++i)
            if (vessel.GetAttachmentHandle(toparent != 0, i) == h) return true;
    return false;
}

struct Candidate {
    OBJHANDLE vessel = nullptr;
    ATTACHMENTHANDLE point = nullptr;
    double distance = 1e50;  // m
};

// The free points by which `other` hangs on a parent: the nearest one within
// range of the global position p beats the candidate (ties keep the first).
void OfferPoints(VESSEL &other, OBJHANDLE handle, const VECTOR3 &p, double range, Candidate &best) {
    for (DWORD j = 0; j < other.AttachmentCount(true); ++j) {
        ATTACHMENTHANDLE a = other.GetAttachmentHandle(true, j);
        if (other.GetAttachmentStatus(a)) continue;  // in use
        VECTOR3 pos, dir, rot, global;
        other.GetAttachmentParams(a, pos, dir, rot);
        other.Local2Global(pos, global);
        const double d = length(global - p);
        if (range > d && best.distance > d) {
            best.vessel = handle;
            best.point = a;
            best.distance = d;
        }
    }
}

}  // namespace

void Hullwright::GrappleOrRelease(int index) {
    if (!attachmentHandles.Holds(index)) return;
    ATTACHMENTHANDLE h = attachmentHandles[index];
    if (!KnowsAttachment(*this, h)) return;
    if (GetAttachmentStatus(h)) {
        DetachChild(h, 0.0);
        return;
    }
    const kxhdll_attachinfo &point = data.arrays.attach[index];
    const double range = point.range;  // m
    VECTOR3 p;
    Local2Global(PackedVector(point, offsetof(kxhdll_attachinfo, pos)), p);
    const OBJHANDLE self = GetHandle();
    Candidate best;
    // The count is read anew for each vessel.
    for (DWORD k = 0; k < oapiGetVesselCount(); ++k) {
        OBJHANDLE v = oapiGetVesselByIndex(static_cast<int>(k));
        if (!v || v == self) continue;
        VECTOR3 g;
        oapiGetGlobalPos(v, &g);
        if (!(oapiGetSize(self) + oapiGetSize(v) > length(g - p))) continue;  // out of reach
        if (VESSEL *other = oapiGetVesselInterface(v)) OfferPoints(*other, v, p, range, best);
    }
    if (best.vessel) AttachChild(best.vessel, h, best.point);
}

// The second field is the point's id: the name says which point is selected,
// the id what kind of point it mates with.
void Hullwright::ShowAttachmentLine() {
    if (!attachMode || attachSelected < 0 || attachSelected >= data.general.attach_count) return;
    const kxhdll_attachinfo &point = data.arrays.attach[attachSelected];
    ShowDebugLine(
        FormatText("Attach:%s:%s", FieldText(point.name).c_str(), FieldText(point.id).c_str()));
}
