// The kill-rotation autopilot: the rotation thruster groups fire against the
// vessel's spin, each for as much of the frame as stops its axis, until the
// spin is below 1e-5 rad/s; then it switches itself off.
#include <algorithm>
#include <cmath>

#include "flight/flight.h"
#include "flight/thrust.h"
#include "handles.h"

namespace hwhost {

namespace {

const double kStill = 1e-5;  // rad/s

ThrusterGroup *group(Vessel &v, THGROUP_TYPE type) {
    for (auto &g : v.groups)
        if (g->type == type) return g.get();
    return nullptr;
}

double component(const VECTOR3 &a, int i) {
    return i == 0 ? a.x : i == 1 ? a.y : a.z;
}

}  // namespace

void apply_autopilots(Vessel &v, double dt, double mass, const VECTOR3 &moments) {
    FlightState &f = v.flight;
    if (!(f.navmodes & NAVBIT_KILLROT)) return;
    if (length(v.vrot) < kStill) {
        // Kill rotation ends itself once the vessel is still, and says so.
        f.navmodes &= ~static_cast<DWORD>(NAVBIT_KILLROT);
        if (VESSEL2 *c = callbacks(&v)) {
            During d("clbkNavMode");
            c->clbkNavMode(NAVMODE_KILLROT, false);
        }
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        double w = component(v.vrot, axis);
        ThrusterGroup *g = group(v, kRotationGroups[axis][w > 0 ? 1 : 0]);
        if (!g || w == 0) continue;
        // The group's angular acceleration about the axis at full level.
        double torque = 0;
        for (const Thruster *t : g->thrusters)
            torque += component(crossp(unit(t->dir) * t->maxth, t->pos), axis);
        double acc = std::fabs(torque) / (mass * component(moments, axis));
        if (!(acc > 0)) continue;
        double level = std::min(1.0, std::fabs(w) / (acc * dt));
        for (Thruster *t : g->thrusters) t->once += level;
    }
}

}  // namespace hwhost
