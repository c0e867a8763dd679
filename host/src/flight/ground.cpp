// Ground contact: the touchdown points' springs, dampers and friction.
#include <cmath>

#include "flight/flight.h"

namespace hwhost {

double cog_elevation(const Vessel &v) {
    const VECTOR3 *p = v.touchdown;
    VECTOR3 n = unit(crossp(p[0] - (p[1] + p[2]) * 0.5, p[2] - p[1]));
    return -dotp(n, p[0]);
}

void place_landed(Vessel &, bool) {}

}  // namespace hwhost
