// VESSEL: propellant, thrusters and groups, exhausts, meshes, beacons, docks.
#include <algorithm>

#include "handles.h"

using namespace hwhost;

namespace {

std::string prop_name(const Propellant *p) {
    return part_name("ph", p, p ? p->id : 0);
}
std::string th_name(const Thruster *t) {
    return part_name("th", t, t ? t->id : 0);
}
std::string grp_name(const ThrusterGroup *g) {
    return part_name("grp", g, g ? g->id : 0);
}

// A standard group type replaces the vessel's group of that type; THGROUP_USER
// (and anything above it) adds a group each time.
bool is_standard(THGROUP_TYPE t) {
    return t < THGROUP_USER;
}

}  // namespace

// ---- propellant

PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass, double efficiency) {
    Vessel *v = rec(hw_handle_);
    auto p = std::make_unique<Propellant>(
        Propellant{v->next_part_id++, maxmass, mass < 0 ? maxmass : mass, efficiency});
    HW_NOTE(v, "CreatePropellantResource", "%g, %g, %g -> %s", maxmass, mass, efficiency,
            prop_name(p.get()).c_str());
    v->propellants.push_back(std::move(p));
    return to_handle<PROPELLANT_HANDLE>(v->propellants.back().get());
}

void VESSEL::DelPropellantResource(PROPELLANT_HANDLE &ph) {
    Vessel *v = rec(hw_handle_);
    Propellant *p = find_part(v->propellants, ph);
    HW_NOTE(v, "DelPropellantResource", "%s", p ? prop_name(p).c_str() : "unknown");
    if (!p) return;
    for (auto &t : v->thrusters)
        if (t->prop == p) t->prop = nullptr;
    erase_part(v->propellants, ph, v->retired);
    ph = nullptr;
}

double VESSEL::GetPropellantMass(PROPELLANT_HANDLE ph) const {
    Propellant *p = find_part(rec(hw_handle_)->propellants, ph);
    HW_NOTE(rec(hw_handle_), "GetPropellantMass", "%s", prop_name(p).c_str());
    return p ? p->mass : 0.0;
}

DWORD VESSEL::GetPropellantCount() const {
    HW_NOTE(rec(hw_handle_), "GetPropellantCount");
    return static_cast<DWORD>(rec(hw_handle_)->propellants.size());
}

// ---- thrusters

THRUSTER_HANDLE VESSEL::CreateThruster(const VECTOR3 &pos, const VECTOR3 &dir, double maxth0,
                                       PROPELLANT_HANDLE hp, double isp0, double isp_ref,
                                       double p_ref) {
    Vessel *v = rec(hw_handle_);
    Propellant *p = find_part(v->propellants, hp);
    auto t = std::make_unique<Thruster>(
        Thruster{v->next_part_id++, pos, dir, maxth0, isp0, isp_ref, p_ref, p, 0.0});
    HW_NOTE(v, "CreateThruster", "%s, %s, %g, %s, %g, %g, %g -> %s", vec_text(pos).c_str(),
            vec_text(dir).c_str(), maxth0, prop_name(p).c_str(), isp0, isp_ref, p_ref,
            th_name(t.get()).c_str());
    v->thrusters.push_back(std::move(t));
    return to_handle<THRUSTER_HANDLE>(v->thrusters.back().get());
}

bool VESSEL::DelThruster(THRUSTER_HANDLE &th) {
    Vessel *v = rec(hw_handle_);
    Thruster *t = find_part(v->thrusters, th);
    HW_NOTE(v, "DelThruster", "%s", t ? th_name(t).c_str() : "unknown");
    if (!t) return false;
    for (auto &g : v->groups)
        g->thrusters.erase(std::remove(g->thrusters.begin(), g->thrusters.end(), t),
                           g->thrusters.end());
    for (auto &e : v->exhausts)
        if (e->thruster == t) e->thruster = nullptr;
    erase_part(v->thrusters, th, v->retired);
    th = nullptr;
    return true;
}

DWORD VESSEL::GetThrusterCount() const {
    HW_NOTE(rec(hw_handle_), "GetThrusterCount");
    return static_cast<DWORD>(rec(hw_handle_)->thrusters.size());
}

THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE *th, int nth, THGROUP_TYPE thgt) {
    Vessel *v = rec(hw_handle_);
    auto g = std::make_unique<ThrusterGroup>(ThrusterGroup{v->next_part_id++, thgt, {}});
    std::string list;
    for (int i = 0; th && i < nth; ++i) {
        Thruster *t = find_part(v->thrusters, th[i]);
        list += (i ? " " : "") + th_name(t);
        if (t) g->thrusters.push_back(t);  // the same thruster twice is in it twice
    }
    HW_NOTE(v, "CreateThrusterGroup", "[%s], %d, %d -> %s", list.c_str(), nth,
            static_cast<int>(thgt), grp_name(g.get()).c_str());
    if (is_standard(thgt))
        for (size_t i = v->groups.size(); i-- > 0;)
            if (v->groups[i]->type == thgt)
                erase_part(v->groups, to_handle<THGROUP_HANDLE>(v->groups[i].get()), v->retired);
    v->groups.push_back(std::move(g));
    return to_handle<THGROUP_HANDLE>(v->groups.back().get());
}

bool VESSEL::DelThrusterGroup(THGROUP_HANDLE thg, bool delth) {
    Vessel *v = rec(hw_handle_);
    ThrusterGroup *g = find_part(v->groups, thg);
    HW_NOTE(v, "DelThrusterGroup", "%s, %s", g ? grp_name(g).c_str() : "unknown",
            delth ? "true" : "false");
    if (!g) return false;
    // The group goes either way; delth says whether its thrusters go with it.
    std::vector<Thruster *> members = g->thrusters;
    erase_part(v->groups, thg, v->retired);
    if (!delth) return true;
    for (Thruster *t : members) {
        THRUSTER_HANDLE h = to_handle<THRUSTER_HANDLE>(t);
        if (find_part(v->thrusters, h)) DelThruster(h);
    }
    return true;
}

THGROUP_HANDLE VESSEL::GetThrusterGroupHandle(THGROUP_TYPE thgt) const {
    HW_NOTE(rec(hw_handle_), "GetThrusterGroupHandle", "%d", static_cast<int>(thgt));
    for (auto &g : rec(hw_handle_)->groups)
        if (g->type == thgt) return to_handle<THGROUP_HANDLE>(g.get());
    return nullptr;
}

// ---- exhausts

namespace {
unsigned add_exhaust(Vessel *v, THRUSTER_HANDLE th, double l, double w, bool has_pos,
                     const VECTOR3 &pos, const VECTOR3 &dir, SURFHANDLE tex) {
    Thruster *t = find_part(v->thrusters, th);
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

unsigned int VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale, SURFHANDLE tex) {
    return add_exhaust(rec(hw_handle_), th, lscale, wscale, false, _V(0, 0, 0), _V(0, 0, 0), tex);
}

unsigned int VESSEL::AddExhaust(THRUSTER_HANDLE th, double lscale, double wscale,
                                const VECTOR3 &pos, const VECTOR3 &dir, SURFHANDLE tex) {
    return add_exhaust(rec(hw_handle_), th, lscale, wscale, true, pos, dir, tex);
}

bool VESSEL::DelExhaust(unsigned int idx) {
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

unsigned int VESSEL::AddMesh(MESHHANDLE hMesh, const VECTOR3 *ofs) {
    Vessel *v = rec(hw_handle_);
    unsigned index = v->next_mesh_index++;  // indexes are never reused
    // A mesh handle is honoured only when it names a mesh of the registry;
    // anything else is added as no mesh, like a null handle.
    Mesh *m = find_part<Mesh>(world().meshes, hMesh);
    VECTOR3 o = ofs ? *ofs : _V(0, 0, 0);
    // The vessel's own copy: its animations move it, never the registry's.
    v->meshes.push_back(MeshSlot{index, m, o, MESHVIS_EXTERNAL, m ? m->data : MeshData()});
    HW_NOTE(v, "AddMesh", "%s, %s -> %u", m ? ("'" + m->name + "'").c_str() : "null",
            ofs ? vec_text(o).c_str() : "null", index);
    return index;
}

bool VESSEL::DelMesh(unsigned int idx, bool retain_anim) {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelMesh", "%u, %s", idx, retain_anim ? "true" : "false");
    for (auto it = v->meshes.begin(); it != v->meshes.end(); ++it)
        if (it->index == idx) {
            v->meshes.erase(it);
            return true;
        }
    return false;
}

void VESSEL::SetMeshVisibilityMode(unsigned int idx, WORD mode) {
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
    auto it = std::find(v->beacons.begin(), v->beacons.end(), bs);
    if (it == v->beacons.end()) return false;
    v->beacons.erase(it);
    return true;
}

DOCKHANDLE VESSEL::CreateDock(const VECTOR3 &pos, const VECTOR3 &dir, const VECTOR3 &rot) {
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
