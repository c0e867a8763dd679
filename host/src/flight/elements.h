// Orbital elements <-> state vectors on the ecliptic axes (left-handed, +y
// ecliptic north), about a body of gravitational parameter gm.
#ifndef HWHOST_FLIGHT_ELEMENTS_H
#define HWHOST_FLIGHT_ELEMENTS_H

#include "orbiter_api.h"

namespace hwhost {

// The elements of the state (pos, vel) at date mjd, the mean longitude
// referred to epoch mjd_ref; prm (when given) gets the other orbit values.
// False when there is no orbit to speak of (zero position or angular momentum).
bool elements_from_state(const VECTOR3 &pos, const VECTOR3 &vel, double gm, double mjd,
                         double mjd_ref, ELEMENTS &el, ORBITPARAM *prm);
// The state at date mjd of the orbit el whose mean longitude refers to
// mjd_ref. False for an orbit that is not closed (e >= 1) or a <= 0.
bool state_from_elements(const ELEMENTS &el, double gm, double mjd_ref, double mjd, VECTOR3 &pos,
                         VECTOR3 &vel);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_ELEMENTS_H
