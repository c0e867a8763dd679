// Ground contact: the touchdown points' springs, dampers and friction, the
// equilibrium a landed vessel rests in, and the landing test.
#ifndef HWHOST_FLIGHT_GROUND_H
#define HWHOST_FLIGHT_GROUND_H

#include "flight/bodies.h"
#include "hwhost/state.h"

namespace hwhost {

// A vessel's motion at one stage of the integrator.
struct Motion {
    VECTOR3 pos, vel;  // relative to the body, global axes
    MATRIX3 rot;       // vessel -> global
    VECTOR3 vrot;      // vessel frame
};

// Whether the vessel is close enough to the ground for its points to touch.
bool near_ground(const Vessel &v, const Body &b, const VECTOR3 &pos);
// The contact force and torque (vessel frame) at stage state s; false when no
// point touches. omega: the body's angular velocity (global), h: the step.
bool contact_forces(const Vessel &v, const Body &b, const VECTOR3 &omega, const Motion &s,
                    double mass, double h, VECTOR3 &force, VECTOR3 &torque);
// The compressed touchdown plane at rest under weight `weight` (N): its unit
// normal in the vessel frame and the centre of gravity's height above it.
void rest_plane(const Vessel &v, double weight, VECTOR3 &normal, double &height);
// The landing test, sampled after a frame in contact: true when the vessel has
// rested long enough to become Landed.
bool settled(Vessel &v, const VECTOR3 &fixed_pos, double dt, bool firing);

// The horizon's east, up and north at (lng, lat), planet-fixed components.
void horizon_axes(double lng, double lat, VECTOR3 &east, VECTOR3 &up, VECTOR3 &north);
// The heading (rad, from north toward east, 0 .. 2 pi) of a vessel whose
// orientation to the planet is land_rot, at (lng, lat).
double heading_of(const MATRIX3 &land_rot, double lng, double lat);
// The orientation (vessel -> planet-fixed) of a vessel resting level on its
// gear at (lng, lat) with the heading, under weight (N); cg_height gets the
// centre of gravity's height above the ground.
MATRIX3 level_on_gear(const Vessel &v, double lng, double lat, double heading, double weight,
                      double &cg_height);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_GROUND_H
