// What the module's flight queries read, worked out from the vessel's state
// after each frame: position over the turning body, the air, the angles.
#include <algorithm>
#include <cmath>

#include "flight/atmosphere.h"
#include "flight/flight.h"
#include "world.h"

namespace hwhost {

void say_unsupported(const char *call) {
    World &w = world();
    if (std::find(w.unsupported_said.begin(), w.unsupported_said.end(), call) !=
        w.unsupported_said.end())
        return;
    w.unsupported_said.emplace_back(call);
    write_log(std::string("not supported by this host yet: ") + call);
}

const Body &reference_body(const Vessel &v) {
    if (world().free_space) return free_space_body();
    if (v.flight.body) return *v.flight.body;
    const Body *b = find_body(v.ref_body);
    return b ? *b : *find_body("Earth");
}

double vessel_mass(const Vessel &v) {
    double m = v.empty_mass;
    for (const auto &p : v.propellants) m += p->mass;
    return m;
}

VECTOR3 moments(const Vessel &v) {
    double s = v.size > 0 ? v.size : 1.0;
    return VECTOR3{v.pmi.x > 0 ? v.pmi.x : 2 * s, v.pmi.y > 0 ? v.pmi.y : 2 * s,
                   v.pmi.z > 0 ? v.pmi.z : s};
}

const BodyAxes &axes_now(const Body &b) {
    World &w = world();
    for (World::Axes &a : w.axes)
        if (a.body == &b && a.mjd == w.mjd) return a.axes;
    World::Axes &slot = w.axes[w.next_axes++ % World::kAxesKept];
    slot.body = &b;
    slot.mjd = w.mjd;
    slot.axes = body_axes(b, w.mjd);
    return slot.axes;
}

void set_free_space(bool on) {
    world().free_space = on;
    for (Vessel *v : world().vessels) v->flight.body = nullptr;
}

void update_flight_state(Vessel &v) {
    FlightState &f = v.flight;
    const Body &b = reference_body(v);
    BodyAxes axes = axes_now(b);
    f.radius = length(v.pos);
    f.altitude = f.radius - b.radius;
    VECTOR3 p = tmul(axes.rot, v.pos);  // planet-fixed
    f.lng = std::atan2(p.z, p.x);
    f.lat = f.radius > 0 ? std::asin(std::max(-1.0, std::min(1.0, p.y / f.radius))) : 0.0;
    // The ground and the air turn with the body: v = r x omega in the host's axes.
    VECTOR3 surface_vel = crossp(v.pos, axes.omega);
    f.ground_velocity = v.vel - surface_vel;
    Air air = inside_body(v, b, f.altitude) ? Air{} : atmosphere_at(b, f.altitude);
    f.in_atmosphere = air.inside;
    f.density = air.param.rho;
    f.pressure = air.param.p;
    f.temperature = air.param.T;
    f.sound_speed = air.sound_speed;
    f.air_velocity = tmul(v.rot, f.ground_velocity);
    double speed = length(f.air_velocity);
    f.mach = air.sound_speed > 0 ? speed / air.sound_speed : 0.0;
    f.dynamic_pressure = 0.5 * f.density * speed * speed;
    const VECTOR3 &a = f.air_velocity;
    f.aoa = std::atan2(-a.y, a.z);
    f.slip = std::atan2(-a.x, a.z);
}

}  // namespace hwhost
