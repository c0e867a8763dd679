// The integrator: one frame of a vessel's motion.
#include <cmath>

#include "flight/flight.h"
#include "world.h"

namespace hwhost {

void fly(Vessel &v, double dt) {
    if (v.parent_point) return;  // placed at its parent's point instead
    v.pos += v.vel * dt;
    VECTOR3 w = v.vrot * dt;
    double a = length(w);
    if (a > 0 && std::isfinite(a)) v.rot = mul(v.rot, axis_rotation(w / a, a));
}

}  // namespace hwhost
