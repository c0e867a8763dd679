// The flight model's entry points for the frame and the VESSEL calls.
#ifndef HWHOST_FLIGHT_FLIGHT_H
#define HWHOST_FLIGHT_FLIGHT_H

#include <string>

#include "flight/bodies.h"
#include "hwhost/state.h"

namespace hwhost {

// Logs once per run that the host cannot honour the call yet.
void say_unsupported(const char *call);

// A body's axes at the world's date, worked out once per date.
const BodyAxes &axes_now(const Body &b);

// The date (MJD) of a scenario's "Date MJD x", "Date JD x" or "Date JE x" line.
bool date_line_mjd(const std::string &line, double &mjd);

// The vessel's reference body (Earth when its STATUS line named none the host knows).
const Body &reference_body(const Vessel &v);

// Deeper below the mean radius than twice its size (at least 2 m), a vessel
// is inside its body, where no flight of the simulator leads (a scenario
// that puts it at the centre, say): there it feels the gravity of a uniform
// sphere, and neither air nor ground.
bool inside_body(const Vessel &v, const Body &b, double altitude);

// Empty mass plus the propellant.
double vessel_mass(const Vessel &v);
// The moments per unit mass the flight uses: the simulator's default
// (2 size, 2 size, size) on an axis the class left at zero or below.
VECTOR3 moments(const Vessel &v);

// Moves every free vessel over dt and keeps landed ones on their turning
// ground; the forces are gathered once at the start (integrator.cpp).
void fly(Vessel &v, double dt);
// The autopilots' thruster commands for this frame (autopilot.cpp).
void apply_autopilots(Vessel &v, double dt, double mass, const VECTOR3 &moments);
// Works out what the module's flight queries read (altitude, airspeed,
// atmosphere ...) from the vessel's present state (flight_state.cpp).
void update_flight_state(Vessel &v);

// The height of the centre of gravity above the plane of the touchdown points (ground.cpp).
double cog_elevation(const Vessel &v);

// After a vessel's scenario block was read: the tanks it did not list are
// empty, a landed vessel takes its place on the ground (from its POS,
// HEADING, ALT and AROT lines, or where RPOS put it), and the flight state is
// worked out (landing.cpp).
void apply_loaded_state(Vessel &v);
// Puts a landed vessel level on its gear at (lng, lat) with the heading (rad).
void place_on_surface(Vessel &v, double lng, double lat, double heading);
// A landed vessel rides on its turning body at the world's date (landing.cpp).
void ride(Vessel &v, const Body &b);
// The vessel lands where it is now: its place is fixed to the ground.
void touch_down(Vessel &v, const Body &b);
// The vessel lifts off: the lines that placed it on the ground go.
void lift_off(Vessel &v);

}  // namespace hwhost

#endif  // HWHOST_FLIGHT_FLIGHT_H
