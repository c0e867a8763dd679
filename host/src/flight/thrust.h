// Thrust and propellant: levels into forces, the propellant they burn, and
// the throttle routine of the keyboard.
#ifndef HWHOST_FLIGHT_THRUST_H
#define HWHOST_FLIGHT_THRUST_H

#include "hwhost/state.h"

namespace hwhost {

// The rotation groups by axis: the ones that turn the vessel about +x, +y, +z
// (pitch up, yaw left, bank right) and about -x, -y, -z.
const THGROUP_TYPE kRotationGroups[3][2] = {{THGROUP_ATT_PITCHUP, THGROUP_ATT_PITCHDOWN},
                                            {THGROUP_ATT_YAWLEFT, THGROUP_ATT_YAWRIGHT},
                                            {THGROUP_ATT_BANKRIGHT, THGROUP_ATT_BANKLEFT}};

// The thruster's vacuum Isp (m/s): its own, or the vessel's default when it has none.
double vacuum_isp(const Vessel &v, const Thruster &t);
// Thrust (and Isp) at ambient pressure p as a share of the vacuum value, >= 0.
double thrust_scale(const Vessel &v, const Thruster &t, double p);
// Mean of the members' acting levels.
double group_level(const ThrusterGroup &g);
// The keyboard's throttle: main and retro as one axis (retro first cut back to 0).
void inc_main_retro(Vessel &v, double d);
// SetMaxThrust of the older interface: makes or resizes the group's thrusters.
void legacy_max_thrust(Vessel &v, ENGINETYPE eng, double th);

// This frame's thrust: sets each thruster's acting level, burns propellant
// over dt (when `burn`), and adds force and torque (vessel frame) at ambient
// pressure p. An empty tank stops its thrusters.
void gather_thrust(Vessel &v, double p, double dt, VECTOR3 &force, VECTOR3 &torque);
// Ends the frame's one-frame levels.
void end_thrust_frame(Vessel &v);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_THRUST_H
