// The atmospheres of Earth and Mars: temperature, pressure, density and the
// speed of sound at a height above the mean radius.
#ifndef HWHOST_FLIGHT_ATMOSPHERE_H
#define HWHOST_FLIGHT_ATMOSPHERE_H

#include "flight/bodies.h"

namespace hwhost {

struct Air {
    bool inside = false;  // below the atmosphere's altitude limit
    ATMPARAM param{0, 0, 0};
    double sound_speed = 0;  // m/s
};

// The air at altitude alt (m above the mean radius); nothing for a body
// without atmosphere or above its limit.
Air atmosphere_at(const Body &b, double alt);
// The body's atmosphere constants, or null.
const ATMCONST *atmosphere_constants(const Body &b);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_ATMOSPHERE_H
