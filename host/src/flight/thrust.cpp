// Thrust and propellant as the simulator computes them: the pressure factor
// of each thruster, the flow from vacuum thrust and Isp, the empty tank that
// stops its thrusters.
#include "flight/thrust.h"

#include <algorithm>

namespace hwhost {

namespace {
double clamp01(double x) {
    return x < 0 ? 0 : (x > 1 ? 1 : x);
}
}  // namespace

double vacuum_isp(const Vessel &v, const Thruster &t) {
    return t.isp > 0 ? t.isp : v.flight.default_isp;
}

double thrust_scale(const Vessel &v, const Thruster &t, double p) {
    double isp0 = vacuum_isp(v, t);
    if (!(t.isp_ref > 0) || !(t.p_ref > 0)) return 1.0;
    double eta = (isp0 - t.isp_ref) / (t.p_ref * isp0);
    return std::max(0.0, 1.0 - eta * p);
}

double group_level(const ThrusterGroup &g) {
    if (g.thrusters.empty()) return 0.0;
    double s = 0;
    for (const Thruster *t : g.thrusters) s += t->actual;
    return s / static_cast<double>(g.thrusters.size());
}

namespace {
ThrusterGroup *group(Vessel &v, THGROUP_TYPE type) {
    for (auto &g : v.groups)
        if (g->type == type) return g.get();
    return nullptr;
}
void set_group(ThrusterGroup *g, double level) {
    if (!g) return;
    for (Thruster *t : g->thrusters) {
        t->level = clamp01(level);
        t->actual = clamp01(t->level + t->once);
    }
}
}  // namespace

void inc_main_retro(Vessel &v, double d) {
    ThrusterGroup *main = group(v, THGROUP_MAIN), *retro = group(v, THGROUP_RETRO);
    double m = main ? group_level(*main) : 0.0, r = retro ? group_level(*retro) : 0.0;
    if (d > 0) {
        if (r > 0) {
            set_group(retro, std::max(r - d, 0.0));
            set_group(main, 0.0);
        } else {
            set_group(main, std::min(m + d, 1.0));
        }
    } else if (d < 0) {
        if (m > 0) {
            set_group(main, std::max(m + d, 0.0));
            set_group(retro, 0.0);
        } else {
            set_group(retro, std::min(r - d, 1.0));
        }
    }
}

void legacy_max_thrust(Vessel &v, ENGINETYPE eng, double th) {
    if (eng == ENGINE_ATTITUDE) return;  // the attitude set is made by the class loader
    THGROUP_TYPE type = eng == ENGINE_RETRO   ? THGROUP_RETRO
                        : eng == ENGINE_HOVER ? THGROUP_HOVER
                                              : THGROUP_MAIN;
    VECTOR3 dir = eng == ENGINE_RETRO   ? VECTOR3{0, 0, -1}
                  : eng == ENGINE_HOVER ? VECTOR3{0, 1, 0}
                                        : VECTOR3{0, 0, 1};
    ThrusterGroup *g = group(v, type);
    if (g && !g->thrusters.empty()) {
        for (Thruster *t : g->thrusters) t->maxth = th / static_cast<double>(g->thrusters.size());
        return;
    }
    Propellant *p = v.propellants.empty() ? nullptr : v.propellants.front().get();
    v.thrusters.push_back(std::make_unique<Thruster>(
        Thruster{v.next_part_id++, {0, 0, 0}, dir, th, 0.0, 0.0, 101.4e3, p, 0.0}));
    Thruster *t = v.thrusters.back().get();
    if (!g) {
        v.groups.push_back(
            std::make_unique<ThrusterGroup>(ThrusterGroup{v.next_part_id++, type, {}}));
        g = v.groups.back().get();
    }
    g->thrusters.push_back(t);
}

void gather_thrust(Vessel &v, double p, double dt, VECTOR3 &force, VECTOR3 &torque) {
    for (auto &tp : v.propellants) tp->flow = 0;
    VECTOR3 thrust{0, 0, 0};
    for (auto &tu : v.thrusters) {
        Thruster &t = *tu;
        t.actual = clamp01(t.level + t.once);
        if (t.actual <= 0) continue;
        if (!t.prop || t.prop->mass == 0) {
            t.actual = t.level = 0;  // stays off until commanded again
            continue;
        }
        double isp0 = vacuum_isp(v, t);
        // The flow follows the vacuum thrust: pressure cuts thrust, not flow.
        double e = t.prop->efficiency > 0 ? t.prop->efficiency : 1.0;
        double rate = t.actual * t.maxth / (e * isp0);
        t.prop->flow += rate;
        t.prop->mass = std::max(0.0, t.prop->mass - rate * dt);
        VECTOR3 f = unit(t.dir) * (t.actual * t.maxth * thrust_scale(v, t, p));
        thrust += f;
        torque += crossp(f, t.pos);
    }
    v.flight.thrust = thrust;
    force += thrust;
}

void end_thrust_frame(Vessel &v) {
    for (auto &t : v.thrusters) t->once = 0;
}

}  // namespace hwhost
