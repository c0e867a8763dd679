// VESSEL: exhausts, meshes, beacons, docks.
#include <algorithm>

#include "handles.h"

using namespace hwhost;

// ---- exhausts

namespace {
// Common end of both AddExhaust forms. With has_pos false, pos and dir are only zero fillers and
// are left out of the journal.
unsigned add_exhaust(Vessel *v, THRUSTER_HANDLE th, double l, double w, bool has_pos,
                     const VECTOR3 &pos, const VECTOR3 &dir, SURFHANDLE tex) {
    Thruster *t = find_part(v->thrusters, th);
    // Exhausts are numbered by a counter of their own, not by position, so deleting one does not
    // change the ids of the others.
    unsigned id = v->next_exhaust_id++;
    v->exhausts.push_back(std::make_unique<Exhaust>(Exhaust{id, t, l, w, has_pos, pos, dir, tex}));
    if (has_pos)
        HW_NOTE(v, "AddExhaust", "%s, %g, %g, %s, %s, %s -> %u", th_name(t).c_str(), l, w,
                vec_text(pos).c_str(), vec_text(dir).c_str(), tex ? "tex" : "null", id);
    else
        HW_NOTE(v, "AddExhaust", "%s, %g, %g, %s -> %u", th_name(t).c_str(), l, w,
                tex ? "tex" : "null", id);
    return id;
}
}  // namespace

unsigned int VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale,
                                SURFHANDLE tex) const {
    return add_exhaust(rec(hw_handle_), th, lscale, wscale, false, _V(0, 0, 0), _V(0, 0, 0), tex);
}

unsigned int VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale,
                                const VECTOR3 &pos, const VECTOR3 &dir, SURFHANDLE tex) const {
    return add_exhaust(rec(hw_handle_), th, lscale, wscale, true, pos, dir, tex);
}

bool VESSEL::DelExhaust(unsigned int idx) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelExhaust", "%u", idx);
    for (auto it = v->exhausts.begin(); it != v->exhausts.end(); ++it)
        if ((*it)->id == idx) {
            v->exhausts.erase(it);
            return true;
        }
    return false;
}

// ---- meshes

unsigned int VESSEL::AddMesh(MESHHANDLE hMesh, const VECTOR3 *ofs) const {
    Vessel *v = rec(hw_handle_);
    unsigned index = v->next_mesh_index++;  // indexes are never reused
    // A mesh handle is honoured only when it names a mesh of the registry;
    // anything else is added as no mesh, like a null handle.
    Mesh *m = find_part(world().meshes, hMesh);
    VECTOR3 o = ofs ? *ofs : _V(0, 0, 0);
    // The vessel's own copy: its animations move it, never the registry's.
    v->meshes.push_back(MeshSlot{index, m, o, MESHVIS_EXTERNAL, m ? m->data : MeshData()});
    HW_NOTE(v, "AddMesh", "%s, %s -> %u", m ? ("'" + m->name + "'").c_str() : "null",
            ofs ? vec_text(o).c_str() : "null", index);
    return index;
}

bool VESSEL::DelMesh(unsigned int idx, bool retain_anim) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelMesh", "%u, %s", idx, retain_anim ? "true" : "false");
    for (auto it = v->meshes.begin(); it != v->meshes.end(); ++it)
        if (it->index == idx) {
            v->meshes.erase(it);
            return true;
        }
    return false;
}

void VESSEL::SetMeshVisibilityMode(unsigned int idx, WORD mode) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "SetMeshVisibilityMode", "%u, %u", idx, static_cast<unsigned>(mode));
    for (MeshSlot &s : v->meshes)
        if (s.index == idx) s.visibility = mode;
}

// ---- beacons and docks

void VESSEL::AddBeacon(BEACONLIGHTSPEC *bs) {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "AddBeacon", "%s", bs ? "record" : "null");
    if (bs) v->beacons.push_back(bs);  // the record stays the module's, read in place
}

bool VESSEL::DelBeacon(BEACONLIGHTSPEC *bs) {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelBeacon");
    // The record is matched by address, not by content, and one entry goes per call, so a beacon
    // added twice takes two calls to remove.
    auto it = std::find(v->beacons.begin(), v->beacons.end(), bs);
    if (it == v->beacons.end()) return false;
    v->beacons.erase(it);
    return true;
}

DOCKHANDLE VESSEL::CreateDock(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot) const {
    Vessel *v = rec(hw_handle_);
    v->docks.push_back(
        std::make_unique<hwhost::Dock>(hwhost::Dock{v->next_part_id++, pos, dir, rot}));
    HW_NOTE(v, "CreateDock", "%s, %s, %s -> dock%d", vec_text(pos).c_str(), vec_text(dir).c_str(),
            vec_text(rot).c_str(), v->docks.back()->id);
    return to_handle<DOCKHANDLE>(v->docks.back().get());
}

// Every dock goes; its record stays allocated so that a kept handle names no newer dock.
void VESSEL::ClearDockDefinitions() const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "ClearDockDefinitions");
    for (auto &d : v->docks) v->retired.push_back(std::shared_ptr<hwhost::Dock>(std::move(d)));
    v->docks.clear();
}

UINT VESSEL::DockCount() const {
    HW_NOTE(rec(hw_handle_), "DockCount");
    return static_cast<DWORD>(rec(hw_handle_)->docks.size());
}
