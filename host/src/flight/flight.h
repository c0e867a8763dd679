// The flight model's entry points for the frame and the VESSEL calls.
#ifndef HWHOST_FLIGHT_FLIGHT_H
#define HWHOST_FLIGHT_FLIGHT_H

#include "flight/bodies.h"
#include "hwhost/state.h"

namespace hwhost {

// Logs once per run that the host cannot honour the call yet.
void say_unsupported(const char *call);

// The vessel's reference body (Earth when its STATUS line named none the host knows).
const Body &reference_body(const Vessel &v);

// Empty mass plus the propellant.
double vessel_mass(const Vessel &v);

// Moves every free vessel over dt and keeps landed ones on their turning
// ground; the forces are gathered once at the start (integrator.cpp).
void fly(Vessel &v, double dt);
// Works out what the module's flight queries read (altitude, airspeed,
// atmosphere ...) from the vessel's present state (flight_state.cpp).
void update_flight_state(Vessel &v);

// The height of the centre of gravity above the plane of the touchdown points (ground.cpp).
double cog_elevation(const Vessel &v);

// Places a vessel landed at v.flight.land_lng/lat/heading on its body at the
// world's date (ground.cpp); with arot, land_rot already holds its orientation.
void place_landed(Vessel &v, bool arot);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_FLIGHT_H
