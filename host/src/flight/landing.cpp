// A landed vessel: placed on its body from its scenario lines, riding on the
// turning surface, landing and lifting off.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "flight/flight.h"
#include "flight/ground.h"
#include "platform/ascii.h"
#include "world.h"

namespace hwhost {

namespace {

const double kPi = 3.14159265358979323846;
const double kDeg = kPi / 180.0;

MATRIX3 transposed(const MATRIX3 &m) {
    return _M(m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33);
}

// The number(s) of a kept surface line "ITEM x [y]", or false.
bool surface_line(const Vessel &v, const char *item, int count, double *out) {
    for (const std::string &l : v.kept_lines) {
        size_t n = std::strlen(item);
        if (l.size() <= n || !hw::ascii_same(l.substr(0, n), item) || !hw::is_line_blank(l[n]))
            continue;
        double a, b;
        int got = std::sscanf(l.c_str() + n, "%lf %lf", &a, &b);
        if (got < count || !std::isfinite(a) || (count == 2 && !std::isfinite(b))) return false;
        out[0] = a;
        if (count == 2) out[1] = b;
        return true;
    }
    return false;
}

bool is_surface_line(const std::string &l) {
    for (const char *item : {"POS", "HEADING", "ALT"}) {
        size_t n = std::strlen(item);
        if (l.size() > n && hw::ascii_same(l.substr(0, n), item) && hw::is_line_blank(l[n]))
            return true;
    }
    return false;
}

}  // namespace

void ride(Vessel &v, const Body &b) {
    if (!(b.radius > 0)) return;  // free space: it stays where it stands
    BodyAxes axes = axes_now(b);
    FlightState &f = v.flight;
    double sl = std::sin(f.land_lng), cl = std::cos(f.land_lng);
    double sp = std::sin(f.land_lat), cp = std::cos(f.land_lat);
    VECTOR3 up{cp * cl, sp, cp * sl};
    v.pos = mul(axes.rot, up * (b.radius + f.land_alt));
    v.rot = mul(axes.rot, f.land_rot);
    // The surface speed at the mean radius (the simulator's, not the CG's radius).
    double ve = b.sid_period < 1e99 ? 2 * kPi * b.radius * cp / b.sid_period : 0.0;
    v.vel = mul(axes.rot, VECTOR3{-sl, 0, cl} * ve);
    v.vrot = VECTOR3{0, 0, 0};
}

void touch_down(Vessel &v, const Body &b) {
    FlightState &f = v.flight;
    MATRIX3 rp = axes_now(b).rot;
    VECTOR3 p = tmul(rp, v.pos);
    double r = length(p);
    v.status = 1;
    f.land_lng = std::atan2(p.z, p.x);
    f.land_lat = r > 0 ? std::asin(std::max(-1.0, std::min(1.0, p.y / r))) : 0.0;
    f.land_alt = r - b.radius;
    f.land_rot = mul(transposed(rp), v.rot);
    f.land_heading = heading_of(f.land_rot, f.land_lng, f.land_lat);
    ride(v, b);
}

void lift_off(Vessel &v) {
    v.status = 0;
    for (size_t i = v.kept_lines.size(); i-- > 0;)
        if (is_surface_line(v.kept_lines[i])) {
            v.kept_lines.erase(v.kept_lines.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < v.kept_after.size())
                v.kept_after.erase(v.kept_after.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

void place_on_surface(Vessel &v, double lng, double lat, double heading) {
    FlightState &f = v.flight;
    const Body &b = reference_body(v);
    f.body = &b;
    if (!(b.radius > 0)) return;
    f.land_lng = lng;
    f.land_lat = lat;
    f.land_heading = heading;
    double weight = b.gm() * vessel_mass(v) / (b.radius * b.radius);
    f.land_rot = level_on_gear(v, lng, lat, heading, weight, f.land_alt);
    ride(v, b);
    update_flight_state(v);
}

void apply_loaded_state(Vessel &v) {
    FlightState &f = v.flight;
    f.tanks_listed.resize(v.propellants.size(), false);
    for (size_t i = 0; i < v.propellants.size(); ++i)
        if (!f.tanks_listed[i]) v.propellants[i]->mass = 0;
    f.tanks_listed.clear();
    if (!find_body(v.ref_body) && !world().free_space)
        say_unsupported(("the body " + v.ref_body + " (its vessels fly about Earth)").c_str());
    const Body &b = reference_body(v);
    f.body = &b;
    double pos[2];
    if (v.status == 1 && b.radius > 0 && surface_line(v, "POS", 2, pos)) {
        double heading = 0, alt = 0;
        surface_line(v, "HEADING", 1, &heading);
        f.land_lng = pos[0] * kDeg;
        f.land_lat = pos[1] * kDeg;
        f.land_heading = heading * kDeg;
        if (f.read_arot) {
            f.land_rot = v.rot;  // the AROT line holds the orientation to the ground
            f.land_alt =
                surface_line(v, "ALT", 1, &alt) ? alt : 0.0;  // no ALT: 0, as the simulator
            ride(v, b);
        } else {
            place_on_surface(v, f.land_lng, f.land_lat, f.land_heading);
        }
    } else if (v.status == 1) {
        touch_down(v, b);  // where its RPOS and AROT lines put it
    }
    f.read_arot = false;
    update_flight_state(v);
}

}  // namespace hwhost
