// The celestial bodies: the stock bodies' masses, radii and rotation
// elements, and where a body's axes point at a date.
#ifndef HWHOST_FLIGHT_BODIES_H
#define HWHOST_FLIGHT_BODIES_H

#include <string>

#include "orbiter_api.h"

namespace hwhost {

enum class AtmosphereModel { none, earth, mars };

struct Body {
    const char *name;
    double mass;                      // kg
    double radius;                    // mean radius, m
    double sid_period;                // sidereal rotation period, s (1e100: none)
    double sid_offset;                // rotation at J2000, rad
    double obliquity;                 // of the axis against the precession reference, rad
    double lan;                       // longitude of the ascending node at lan_mjd, rad
    double prec_period;               // precession period, days (0: none)
    double prec_obliquity, prec_lan;  // the precession reference, rad
    AtmosphereModel atmosphere;
    double atm_limit;  // altitude limit of the atmosphere, m
    double gm() const { return GGRAV * mass; }
};

// The body of this name in any letter case, or null.
const Body *find_body(const std::string &name);
// The stand-in body of free space: no mass, no size, no air.
const Body &free_space_body();
// The body behind a handle, or null; and a body's handle.
const Body *body_from(OBJHANDLE h);
OBJHANDLE body_handle(const Body *b);
// All bodies, for the index-based queries.
int body_count();
const Body *body_at(int i);

// The rotations the simulator's orientation formulas are written in:
// about +y, Y(a) = [[c 0 -s] [0 1 0] [s 0 c]], and about +x,
// X(a) = [[1 0 0] [0 c -s] [0 s c]] (rows).
MATRIX3 rotation_y(double a);
MATRIX3 rotation_x(double a);

// A body's orientation at a modified Julian date.
struct BodyAxes {
    MATRIX3 rot;              // planet-fixed -> global
    MATRIX3 ecliptic;         // the body's non-rotating equatorial frame -> global
    VECTOR3 pole;             // the spin axis in global axes
    VECTOR3 omega;            // angular velocity, global axes, rad/s
    double rotation;          // the turn about the pole, rad in [0, 2 pi)
    double obliquity, theta;  // of the pole against the ecliptic, rad
};
BodyAxes body_axes(const Body &b, double mjd);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_BODIES_H
