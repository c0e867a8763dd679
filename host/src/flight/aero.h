// Aerodynamic forces: the model without airfoils (cw coefficients and cross
// sections) and the airfoil model with control surfaces and drag elements.
#ifndef HWHOST_FLIGHT_AERO_H
#define HWHOST_FLIGHT_AERO_H

#include "hwhost/state.h"

namespace hwhost {

// Adds this frame's aerodynamic force and torque (vessel frame) from the
// flight state (air velocity, density, Mach number) of the frame's start;
// sets the lift and drag vectors. Nothing outside the air or when landed.
void gather_aero(Vessel &v, double mass, double dt, VECTOR3 &force, VECTOR3 &torque);
// Moves the control surfaces toward their targets (by dt over each one's delay).
void move_control_surfaces(Vessel &v, double dt);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_AERO_H
