// VESSEL: propellant resources, thrusters and thruster groups, the older
// engine interface and the attitude (RCS) mode. The frame turns the levels
// into forces and burns the propellant (flight/thrust.cpp).
#include <algorithm>

#include "flight/flight.h"
#include "flight/thrust.h"
#include "handles.h"

using namespace hwhost;

namespace {

// A standard group type replaces the vessel's group of that type; THGROUP_USER
// (and anything above it) adds a group each time.
bool is_standard(THGROUP_TYPE t) {
    return t < THGROUP_USER;
}

}  // namespace

// ---- propellant

PROPELLANT_HANDLE VESSEL::CreatePropellantResource(double maxmass, double mass,
                                                   double efficiency) const {
    Vessel *v = rec(hw_handle_);
    auto p = std::make_unique<Propellant>(
        Propellant{v->next_part_id++, maxmass, mass < 0 ? maxmass : mass, efficiency});
    HW_NOTE(v, "CreatePropellantResource", "%g, %g, %g -> %s", maxmass, mass, efficiency,
            prop_name(p.get()).c_str());
    v->propellants.push_back(std::move(p));
    return to_handle<PROPELLANT_HANDLE>(v->propellants.back().get());
}

void VESSEL::DelPropellantResource(PROPELLANT_HANDLE &ph) const {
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
                                       double p_ref) const {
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

bool VESSEL::DelThruster(THRUSTER_HANDLE &th) const {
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

THGROUP_HANDLE VESSEL::CreateThrusterGroup(THRUSTER_HANDLE *th, int nth, THGROUP_TYPE thgt) const {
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

bool VESSEL::DelThrusterGroup(THGROUP_HANDLE thg, bool delth) const {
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

// ---- more of the propellant resources

namespace {

double clamp01(double x) {
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}

Propellant *prop_of(const Vessel *v, PROPELLANT_HANDLE ph) {
    return find_part(v->propellants, ph);
}
Thruster *thruster_of(const Vessel *v, THRUSTER_HANDLE th) {
    return find_part(v->thrusters, th);
}
ThrusterGroup *group_of(const Vessel *v, THGROUP_HANDLE g) {
    return find_part(v->groups, g);
}
ThrusterGroup *group_of(const Vessel *v, THGROUP_TYPE t) {
    for (auto &g : v->groups)
        if (g->type == t) return g.get();
    return nullptr;
}
// The default resource: the one named by SetDefaultPropellantResource, else the first.
Propellant *default_prop(const Vessel *v) {
    if (v->flight.default_prop &&
        find_part(v->propellants, to_handle<PROPELLANT_HANDLE>(v->flight.default_prop)))
        return v->flight.default_prop;
    return v->propellants.empty() ? nullptr : v->propellants.front().get();
}

// A new permanent level; the level acting is that plus the one-frame part.
void set_permanent(Thruster *t, double level) {
    t->level = clamp01(level);
    t->actual = clamp01(t->level + t->once);
}
void add_once(Thruster *t, double d) {
    t->once += d;
    t->actual = clamp01(t->level + t->once);
}

}  // namespace

void VESSEL::ClearPropellantResources() const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "ClearPropellantResources");
    for (auto &t : v->thrusters) t->prop = nullptr;
    for (auto &p : v->propellants) v->retired.push_back(std::shared_ptr<Propellant>(std::move(p)));
    v->propellants.clear();
    v->flight.default_prop = nullptr;
}
PROPELLANT_HANDLE VESSEL::GetPropellantHandleByIndex(DWORD idx) const {
    const Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "GetPropellantHandleByIndex", "%u", static_cast<unsigned>(idx));
    return idx < v->propellants.size() ? to_handle<PROPELLANT_HANDLE>(v->propellants[idx].get())
                                       : nullptr;
}
double VESSEL::GetPropellantMaxMass(PROPELLANT_HANDLE ph) const {
    Propellant *p = prop_of(rec(hw_handle_), ph);
    HW_NOTE(rec(hw_handle_), "GetPropellantMaxMass", "%s", prop_name(p).c_str());
    return p ? p->maxmass : 0.0;
}
void VESSEL::SetPropellantMaxMass(PROPELLANT_HANDLE ph, double maxmass) const {
    Propellant *p = prop_of(rec(hw_handle_), ph);
    HW_NOTE(rec(hw_handle_), "SetPropellantMaxMass", "%s, %g", prop_name(p).c_str(), maxmass);
    if (!p || !(maxmass >= 0)) return;
    p->maxmass = maxmass;
    p->mass = std::min(p->mass, maxmass);
}
void VESSEL::SetPropellantMass(PROPELLANT_HANDLE ph, double mass) const {
    Propellant *p = prop_of(rec(hw_handle_), ph);
    HW_NOTE(rec(hw_handle_), "SetPropellantMass", "%s, %g", prop_name(p).c_str(), mass);
    if (p && mass >= 0) p->mass = std::min(mass, p->maxmass);
}
double VESSEL::GetTotalPropellantMass() const {
    HW_NOTE(rec(hw_handle_), "GetTotalPropellantMass");
    double m = 0;
    for (auto &p : rec(hw_handle_)->propellants) m += p->mass;
    return m;
}
double VESSEL::GetPropellantEfficiency(PROPELLANT_HANDLE ph) const {
    Propellant *p = prop_of(rec(hw_handle_), ph);
    HW_NOTE(rec(hw_handle_), "GetPropellantEfficiency", "%s", prop_name(p).c_str());
    return p ? p->efficiency : 0.0;
}
void VESSEL::SetPropellantEfficiency(PROPELLANT_HANDLE ph, double efficiency) const {
    Propellant *p = prop_of(rec(hw_handle_), ph);
    HW_NOTE(rec(hw_handle_), "SetPropellantEfficiency", "%s, %g", prop_name(p).c_str(), efficiency);
    if (p && efficiency > 0) p->efficiency = efficiency;
}
double VESSEL::GetPropellantFlowrate(PROPELLANT_HANDLE ph) const {
    Propellant *p = prop_of(rec(hw_handle_), ph);
    HW_NOTE(rec(hw_handle_), "GetPropellantFlowrate", "%s", prop_name(p).c_str());
    return p ? p->flow : 0.0;
}
double VESSEL::GetTotalPropellantFlowrate() const {
    HW_NOTE(rec(hw_handle_), "GetTotalPropellantFlowrate");
    double f = 0;
    for (auto &p : rec(hw_handle_)->propellants) f += p->flow;
    return f;
}
void VESSEL::SetDefaultPropellantResource(PROPELLANT_HANDLE ph) const {
    Propellant *p = prop_of(rec(hw_handle_), ph);
    HW_NOTE(rec(hw_handle_), "SetDefaultPropellantResource", "%s", prop_name(p).c_str());
    if (p) rec(hw_handle_)->flight.default_prop = p;
}
PROPELLANT_HANDLE VESSEL::GetDefaultPropellantResource() const {
    HW_NOTE(rec(hw_handle_), "GetDefaultPropellantResource");
    return to_handle<PROPELLANT_HANDLE>(default_prop(rec(hw_handle_)));
}
double VESSEL::GetMaxFuelMass() const {
    HW_NOTE(rec(hw_handle_), "GetMaxFuelMass");
    Propellant *p = default_prop(rec(hw_handle_));
    return p ? p->maxmass : 0.0;
}
void VESSEL::SetMaxFuelMass(double mass) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "SetMaxFuelMass", "%g", mass);
    if (!(mass >= 0)) return;
    if (Propellant *p = default_prop(v)) {
        p->maxmass = mass;
        p->mass = std::min(p->mass, mass);
    } else {
        v->propellants.push_back(
            std::make_unique<Propellant>(Propellant{v->next_part_id++, mass, mass, 1.0}));
    }
}
double VESSEL::GetFuelMass() const {
    HW_NOTE(rec(hw_handle_), "GetFuelMass");
    Propellant *p = default_prop(rec(hw_handle_));
    return p ? p->mass : 0.0;
}
void VESSEL::SetFuelMass(double mass) const {
    HW_NOTE(rec(hw_handle_), "SetFuelMass", "%g", mass);
    Propellant *p = default_prop(rec(hw_handle_));
    if (p && mass >= 0) p->mass = std::min(mass, p->maxmass);
}
double VESSEL::GetFuelRate() const {
    HW_NOTE(rec(hw_handle_), "GetFuelRate");
    Propellant *p = default_prop(rec(hw_handle_));
    return p ? p->flow : 0.0;
}

// ---- more of the thrusters

void VESSEL::ClearThrusterDefinitions() const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "ClearThrusterDefinitions");
    for (auto &g : v->groups) v->retired.push_back(std::shared_ptr<ThrusterGroup>(std::move(g)));
    v->groups.clear();
    for (auto &e : v->exhausts) e->thruster = nullptr;
    for (auto &t : v->thrusters) v->retired.push_back(std::shared_ptr<Thruster>(std::move(t)));
    v->thrusters.clear();
}
THRUSTER_HANDLE VESSEL::GetThrusterHandleByIndex(DWORD idx) const {
    const Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "GetThrusterHandleByIndex", "%u", static_cast<unsigned>(idx));
    return idx < v->thrusters.size() ? to_handle<THRUSTER_HANDLE>(v->thrusters[idx].get())
                                     : nullptr;
}
PROPELLANT_HANDLE VESSEL::GetThrusterResource(THRUSTER_HANDLE th) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "GetThrusterResource", "%s", th_name(t).c_str());
    return t ? to_handle<PROPELLANT_HANDLE>(t->prop) : nullptr;
}
void VESSEL::SetThrusterResource(THRUSTER_HANDLE th, PROPELLANT_HANDLE ph) const {
    Vessel *v = rec(hw_handle_);
    Thruster *t = thruster_of(v, th);
    Propellant *p = prop_of(v, ph);
    HW_NOTE(v, "SetThrusterResource", "%s, %s", th_name(t).c_str(), prop_name(p).c_str());
    if (t) t->prop = p;
}
void VESSEL::GetThrusterRef(THRUSTER_HANDLE th, VECTOR3 &pos) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "GetThrusterRef", "%s", th_name(t).c_str());
    if (t) pos = t->pos;
}
void VESSEL::SetThrusterRef(THRUSTER_HANDLE th, const VECTOR3 &pos) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "SetThrusterRef", "%s, %s", th_name(t).c_str(), vec_text(pos).c_str());
    if (t) t->pos = pos;
}
void VESSEL::GetThrusterDir(THRUSTER_HANDLE th, VECTOR3 &dir) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "GetThrusterDir", "%s", th_name(t).c_str());
    if (t) dir = unit(t->dir);
}
void VESSEL::SetThrusterDir(THRUSTER_HANDLE th, const VECTOR3 &dir) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "SetThrusterDir", "%s, %s", th_name(t).c_str(), vec_text(dir).c_str());
    if (t) t->dir = dir;
}
double VESSEL::GetThrusterMax0(THRUSTER_HANDLE th) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "GetThrusterMax0", "%s", th_name(t).c_str());
    return t ? t->maxth : 0.0;
}
void VESSEL::SetThrusterMax0(THRUSTER_HANDLE th, double maxth0) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "SetThrusterMax0", "%s, %g", th_name(t).c_str(), maxth0);
    if (t && maxth0 >= 0) t->maxth = maxth0;
}
double VESSEL::GetThrusterMax(THRUSTER_HANDLE th) const {
    const Vessel *v = rec(hw_handle_);
    Thruster *t = thruster_of(v, th);
    HW_NOTE(v, "GetThrusterMax", "%s", th_name(t).c_str());
    return t ? t->maxth * thrust_scale(*v, *t, v->flight.pressure) : 0.0;
}
double VESSEL::GetThrusterMax(THRUSTER_HANDLE th, double p_ref) const {
    const Vessel *v = rec(hw_handle_);
    Thruster *t = thruster_of(v, th);
    HW_NOTE(v, "GetThrusterMax", "%s, %g", th_name(t).c_str(), p_ref);
    return t ? t->maxth * thrust_scale(*v, *t, p_ref) : 0.0;
}
double VESSEL::GetThrusterIsp0(THRUSTER_HANDLE th) const {
    const Vessel *v = rec(hw_handle_);
    Thruster *t = thruster_of(v, th);
    HW_NOTE(v, "GetThrusterIsp0", "%s", th_name(t).c_str());
    return t ? vacuum_isp(*v, *t) : 0.0;
}
double VESSEL::GetThrusterIsp(THRUSTER_HANDLE th) const {
    const Vessel *v = rec(hw_handle_);
    Thruster *t = thruster_of(v, th);
    HW_NOTE(v, "GetThrusterIsp", "%s", th_name(t).c_str());
    return t ? vacuum_isp(*v, *t) * thrust_scale(*v, *t, v->flight.pressure) : 0.0;
}
double VESSEL::GetThrusterIsp(THRUSTER_HANDLE th, double p_ref) const {
    const Vessel *v = rec(hw_handle_);
    Thruster *t = thruster_of(v, th);
    HW_NOTE(v, "GetThrusterIsp", "%s, %g", th_name(t).c_str(), p_ref);
    return t ? vacuum_isp(*v, *t) * thrust_scale(*v, *t, p_ref) : 0.0;
}
void VESSEL::SetThrusterIsp(THRUSTER_HANDLE th, double isp) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "SetThrusterIsp", "%s, %g", th_name(t).c_str(), isp);
    if (!t) return;
    t->isp = isp;
    t->isp_ref = 0;
}
void VESSEL::SetThrusterIsp(THRUSTER_HANDLE th, double isp0, double isp_ref, double p_ref) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "SetThrusterIsp", "%s, %g, %g, %g", th_name(t).c_str(), isp0, isp_ref,
            p_ref);
    if (!t) return;
    t->isp = isp0;
    t->isp_ref = isp_ref;
    t->p_ref = p_ref;
}
double VESSEL::GetThrusterLevel(THRUSTER_HANDLE th) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "GetThrusterLevel", "%s", th_name(t).c_str());
    return t ? t->actual : 0.0;
}
void VESSEL::SetThrusterLevel(THRUSTER_HANDLE th, double level) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "SetThrusterLevel", "%s, %g", th_name(t).c_str(), level);
    if (t) set_permanent(t, level);
}
void VESSEL::IncThrusterLevel(THRUSTER_HANDLE th, double dlevel) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "IncThrusterLevel", "%s, %g", th_name(t).c_str(), dlevel);
    if (t) set_permanent(t, t->level + dlevel);
}
void VESSEL::SetThrusterLevel_SingleStep(THRUSTER_HANDLE th, double level) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "SetThrusterLevel_SingleStep", "%s, %g", th_name(t).c_str(), level);
    if (t) add_once(t, level - t->level - t->once);  // acts at `level` for the next frame
}
void VESSEL::IncThrusterLevel_SingleStep(THRUSTER_HANDLE th, double dlevel) const {
    Thruster *t = thruster_of(rec(hw_handle_), th);
    HW_NOTE(rec(hw_handle_), "IncThrusterLevel_SingleStep", "%s, %g", th_name(t).c_str(), dlevel);
    if (t) add_once(t, dlevel);
}
void VESSEL::GetThrusterMoment(THRUSTER_HANDLE th, VECTOR3 &F, VECTOR3 &T) const {
    const Vessel *v = rec(hw_handle_);
    Thruster *t = thruster_of(v, th);
    HW_NOTE(v, "GetThrusterMoment", "%s", th_name(t).c_str());
    if (!t) return;
    F = unit(t->dir) * (t->actual * t->maxth * thrust_scale(*v, *t, v->flight.pressure));
    T = crossp(F, t->pos);
}
double VESSEL::GetISP() const {
    HW_NOTE(rec(hw_handle_), "GetISP");
    return rec(hw_handle_)->flight.default_isp;
}
void VESSEL::SetISP(double isp) const {
    HW_NOTE(rec(hw_handle_), "SetISP", "%g", isp);
    if (isp > 0) rec(hw_handle_)->flight.default_isp = isp;
}

// ---- more of the groups

bool VESSEL::DelThrusterGroup(THGROUP_TYPE thgt, bool delth) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thgt);
    return g ? DelThrusterGroup(to_handle<THGROUP_HANDLE>(g), delth) : false;
}
bool VESSEL::DelThrusterGroup(THGROUP_HANDLE &thg, THGROUP_TYPE, bool delth) const {
    bool done = DelThrusterGroup(thg, delth);
    if (done) thg = nullptr;
    return done;
}
THGROUP_HANDLE VESSEL::GetUserThrusterGroupHandleByIndex(DWORD idx) const {
    HW_NOTE(rec(hw_handle_), "GetUserThrusterGroupHandleByIndex", "%u", static_cast<unsigned>(idx));
    for (auto &g : rec(hw_handle_)->groups)
        if (!is_standard(g->type) && idx-- == 0) return to_handle<THGROUP_HANDLE>(g.get());
    return nullptr;
}
DWORD VESSEL::GetGroupThrusterCount(THGROUP_HANDLE thg) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thg);
    HW_NOTE(rec(hw_handle_), "GetGroupThrusterCount", "%s", grp_name(g).c_str());
    return g ? static_cast<DWORD>(g->thrusters.size()) : 0;
}
DWORD VESSEL::GetGroupThrusterCount(THGROUP_TYPE thgt) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thgt);
    HW_NOTE(rec(hw_handle_), "GetGroupThrusterCount", "%d", static_cast<int>(thgt));
    return g ? static_cast<DWORD>(g->thrusters.size()) : 0;
}
THRUSTER_HANDLE VESSEL::GetGroupThruster(THGROUP_HANDLE thg, DWORD idx) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thg);
    HW_NOTE(rec(hw_handle_), "GetGroupThruster", "%s, %u", grp_name(g).c_str(),
            static_cast<unsigned>(idx));
    return g && idx < g->thrusters.size() ? to_handle<THRUSTER_HANDLE>(g->thrusters[idx]) : nullptr;
}
THRUSTER_HANDLE VESSEL::GetGroupThruster(THGROUP_TYPE thgt, DWORD idx) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thgt);
    return g ? GetGroupThruster(to_handle<THGROUP_HANDLE>(g), idx) : nullptr;
}
DWORD VESSEL::GetUserThrusterGroupCount() const {
    HW_NOTE(rec(hw_handle_), "GetUserThrusterGroupCount");
    DWORD n = 0;
    for (auto &g : rec(hw_handle_)->groups) n += is_standard(g->type) ? 0 : 1;
    return n;
}
bool VESSEL::ThrusterGroupDefined(THGROUP_TYPE thgt) const {
    HW_NOTE(rec(hw_handle_), "ThrusterGroupDefined", "%d", static_cast<int>(thgt));
    return group_of(rec(hw_handle_), thgt) != nullptr;
}
void VESSEL::SetThrusterGroupLevel(THGROUP_HANDLE thg, double level) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thg);
    HW_NOTE(rec(hw_handle_), "SetThrusterGroupLevel", "%s, %g", grp_name(g).c_str(), level);
    if (g)
        for (Thruster *t : g->thrusters) set_permanent(t, level);
}
void VESSEL::SetThrusterGroupLevel(THGROUP_TYPE thgt, double level) const {
    HW_NOTE(rec(hw_handle_), "SetThrusterGroupLevel", "%d, %g", static_cast<int>(thgt), level);
    if (ThrusterGroup *g = group_of(rec(hw_handle_), thgt))
        for (Thruster *t : g->thrusters) set_permanent(t, level);
}
void VESSEL::IncThrusterGroupLevel(THGROUP_HANDLE thg, double dlevel) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thg);
    HW_NOTE(rec(hw_handle_), "IncThrusterGroupLevel", "%s, %g", grp_name(g).c_str(), dlevel);
    if (g)
        for (Thruster *t : g->thrusters) set_permanent(t, t->level + dlevel);
}
void VESSEL::IncThrusterGroupLevel(THGROUP_TYPE thgt, double dlevel) const {
    HW_NOTE(rec(hw_handle_), "IncThrusterGroupLevel", "%d, %g", static_cast<int>(thgt), dlevel);
    if (ThrusterGroup *g = group_of(rec(hw_handle_), thgt))
        for (Thruster *t : g->thrusters) set_permanent(t, t->level + dlevel);
}
void VESSEL::IncThrusterGroupLevel_SingleStep(THGROUP_HANDLE thg, double dlevel) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thg);
    HW_NOTE(rec(hw_handle_), "IncThrusterGroupLevel_SingleStep", "%s, %g", grp_name(g).c_str(),
            dlevel);
    if (g)
        for (Thruster *t : g->thrusters) add_once(t, dlevel);
}
void VESSEL::IncThrusterGroupLevel_SingleStep(THGROUP_TYPE thgt, double dlevel) const {
    HW_NOTE(rec(hw_handle_), "IncThrusterGroupLevel_SingleStep", "%d, %g", static_cast<int>(thgt),
            dlevel);
    if (ThrusterGroup *g = group_of(rec(hw_handle_), thgt))
        for (Thruster *t : g->thrusters) add_once(t, dlevel);
}
double VESSEL::GetThrusterGroupLevel(THGROUP_HANDLE thg) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thg);
    HW_NOTE(rec(hw_handle_), "GetThrusterGroupLevel", "%s", grp_name(g).c_str());
    return g ? group_level(*g) : 0.0;
}
double VESSEL::GetThrusterGroupLevel(THGROUP_TYPE thgt) const {
    ThrusterGroup *g = group_of(rec(hw_handle_), thgt);
    HW_NOTE(rec(hw_handle_), "GetThrusterGroupLevel", "%d", static_cast<int>(thgt));
    return g ? group_level(*g) : 0.0;
}
// The host has no joystick, and the keyboard's part is in the group levels.
double VESSEL::GetManualControlLevel(THGROUP_TYPE thgt, DWORD mode, DWORD device) const {
    HW_NOTE(rec(hw_handle_), "GetManualControlLevel", "%d, %u, %u", static_cast<int>(thgt),
            static_cast<unsigned>(mode), static_cast<unsigned>(device));
    say_unsupported("GetManualControlLevel");
    return 0.0;
}

// ---- the older engine interface: ENGINE_MAIN drives main and retro together

namespace {
THGROUP_TYPE engine_group(ENGINETYPE e) {
    return e == ENGINE_RETRO ? THGROUP_RETRO : e == ENGINE_HOVER ? THGROUP_HOVER : THGROUP_MAIN;
}
}  // namespace

void VESSEL::SetEngineLevel(ENGINETYPE eng, double level) const {
    HW_NOTE(rec(hw_handle_), "SetEngineLevel", "%d, %g", static_cast<int>(eng), level);
    if (eng == ENGINE_MAIN) {
        SetThrusterGroupLevel(THGROUP_MAIN, level >= 0 ? level : 0.0);
        SetThrusterGroupLevel(THGROUP_RETRO, level >= 0 ? 0.0 : -level);
    } else if (eng != ENGINE_ATTITUDE) {
        SetThrusterGroupLevel(engine_group(eng), level);
    }
}
void VESSEL::IncEngineLevel(ENGINETYPE eng, double dlevel) const {
    HW_NOTE(rec(hw_handle_), "IncEngineLevel", "%d, %g", static_cast<int>(eng), dlevel);
    if (eng == ENGINE_MAIN)
        inc_main_retro(*rec(hw_handle_), dlevel);
    else if (eng != ENGINE_ATTITUDE)
        IncThrusterGroupLevel(engine_group(eng), dlevel);
}
double VESSEL::GetMaxThrust(ENGINETYPE eng) const {
    HW_NOTE(rec(hw_handle_), "GetMaxThrust", "%d", static_cast<int>(eng));
    ThrusterGroup *g = group_of(rec(hw_handle_), engine_group(eng));
    double f = 0;
    if (g && eng != ENGINE_ATTITUDE)
        for (Thruster *t : g->thrusters) f += t->maxth;
    return f;
}
void VESSEL::SetMaxThrust(ENGINETYPE eng, double th) const {
    HW_NOTE(rec(hw_handle_), "SetMaxThrust", "%d, %g", static_cast<int>(eng), th);
    legacy_max_thrust(*rec(hw_handle_), eng, th);
}
double VESSEL::GetEngineLevel(ENGINETYPE eng) const {
    HW_NOTE(rec(hw_handle_), "GetEngineLevel", "%d", static_cast<int>(eng));
    const Vessel *v = rec(hw_handle_);
    if (eng == ENGINE_ATTITUDE) return 0.0;
    ThrusterGroup *g = group_of(v, engine_group(eng));
    double level = g ? group_level(*g) : 0.0;
    if (eng == ENGINE_MAIN)
        if (ThrusterGroup *r = group_of(v, THGROUP_RETRO)) level -= group_level(*r);
    return level;
}

// ---- attitude mode

int VESSEL::GetAttitudeMode() const {
    HW_NOTE(rec(hw_handle_), "GetAttitudeMode");
    return rec(hw_handle_)->flight.attitude_mode;
}
namespace {
// A change of the mode reaches the module as the simulator tells it.
void change_attitude_mode(Vessel *v, int mode) {
    if (v->flight.attitude_mode == mode) return;
    v->flight.attitude_mode = mode;
    if (VESSEL2 *c = callbacks(v)) {
        During d("clbkRCSMode");
        c->clbkRCSMode(mode);
    }
}
}  // namespace

bool VESSEL::SetAttitudeMode(int mode) const {
    HW_NOTE(rec(hw_handle_), "SetAttitudeMode", "%d", mode);
    if (mode < RCS_NONE || mode > RCS_LIN) return false;
    change_attitude_mode(rec(hw_handle_), mode);
    return true;
}
int VESSEL::ToggleAttitudeMode() const {
    HW_NOTE(rec(hw_handle_), "ToggleAttitudeMode");
    Vessel *v = rec(hw_handle_);
    int m = v->flight.attitude_mode;
    if (m != RCS_NONE) change_attitude_mode(v, m == RCS_ROT ? RCS_LIN : RCS_ROT);
    return v->flight.attitude_mode;
}

namespace {
// The translation groups by axis (positive, negative); the rotation groups
// are flight/thrust.h's.
const THGROUP_TYPE kLinGroups[3][2] = {{THGROUP_ATT_RIGHT, THGROUP_ATT_LEFT},
                                       {THGROUP_ATT_UP, THGROUP_ATT_DOWN},
                                       {THGROUP_ATT_FORWARD, THGROUP_ATT_BACK}};
typedef const THGROUP_TYPE (&AxisGroups)[3][2];

double axis_level(const Vessel *v, const THGROUP_TYPE (&g)[2]) {
    ThrusterGroup *p = group_of(v, g[0]), *n = group_of(v, g[1]);
    return (p ? group_level(*p) : 0.0) - (n ? group_level(*n) : 0.0);
}
VECTOR3 axis_levels(const Vessel *v, AxisGroups g) {
    return VECTOR3{axis_level(v, g[0]), axis_level(v, g[1]), axis_level(v, g[2])};
}
void set_axis(const VESSEL *iface, const THGROUP_TYPE (&g)[2], double th) {
    iface->SetThrusterGroupLevel(g[0], th > 0 ? th : 0.0);
    iface->SetThrusterGroupLevel(g[1], th < 0 ? -th : 0.0);
}
void set_axes(const VESSEL *iface, AxisGroups g, const VECTOR3 &th) {
    set_axis(iface, g[0], th.x);
    set_axis(iface, g[1], th.y);
    set_axis(iface, g[2], th.z);
}
}  // namespace

void VESSEL::GetAttitudeRotLevel(VECTOR3 &th) const {
    HW_NOTE(rec(hw_handle_), "GetAttitudeRotLevel");
    th = axis_levels(rec(hw_handle_), kRotationGroups);
}
void VESSEL::SetAttitudeRotLevel(const VECTOR3 &th) const {
    HW_NOTE(rec(hw_handle_), "SetAttitudeRotLevel", "%s", vec_text(th).c_str());
    set_axes(this, kRotationGroups, th);
}
void VESSEL::SetAttitudeRotLevel(int axis, double th) const {
    HW_NOTE(rec(hw_handle_), "SetAttitudeRotLevel", "%d, %g", axis, th);
    if (axis >= 0 && axis < 3) set_axis(this, kRotationGroups[axis], th);
}
void VESSEL::GetAttitudeLinLevel(VECTOR3 &th) const {
    HW_NOTE(rec(hw_handle_), "GetAttitudeLinLevel");
    th = axis_levels(rec(hw_handle_), kLinGroups);
}
void VESSEL::SetAttitudeLinLevel(const VECTOR3 &th) const {
    HW_NOTE(rec(hw_handle_), "SetAttitudeLinLevel", "%s", vec_text(th).c_str());
    set_axes(this, kLinGroups, th);
}
void VESSEL::SetAttitudeLinLevel(int axis, double th) const {
    HW_NOTE(rec(hw_handle_), "SetAttitudeLinLevel", "%d, %g", axis, th);
    if (axis >= 0 && axis < 3) set_axis(this, kLinGroups[axis], th);
}
