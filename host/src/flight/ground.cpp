// The simulator's spring-damper ground model. Every point below the ground
// (at most 1 m deep counts) pushes along the surface normal and rubs with
// friction along the gear's longitudinal and lateral directions; the friction
// never reverses the vessel's ground speed within a step.
#include "flight/ground.h"

#include <algorithm>
#include <cmath>

#include "flight/flight.h"

namespace hwhost {

namespace {

const double kMaxDepth = 1.0;       // m: deeper points push no harder
const double kFrictionDepth = 0.1;  // m: the friction's reference compression
const double kMaxTurn = 10.0 * 3.14159265358979323846 / 180.0;  // per step, rad

double sign(double x) {
    return x > 0 ? 1.0 : (x < 0 ? -1.0 : 0.0);
}
// The friction's growth with sliding speed.
double slide_factor(double u) {
    double a = std::fabs(u);
    return a < 10 ? std::sqrt(0.1 * a) : 1.0;
}

// The gear's longitudinal direction: nose minus the mains' middle, in the
// plane normal to hn.
VECTOR3 longitudinal(const Vessel &v, const VECTOR3 &hn) {
    VECTOR3 d = v.touchdown[0] - (v.touchdown[1] + v.touchdown[2]) * 0.5;
    return unit(d - hn * dotp(d, hn));
}

}  // namespace

double cog_elevation(const Vessel &v) {
    const VECTOR3 *p = v.touchdown;
    VECTOR3 n = unit(crossp(p[0] - (p[1] + p[2]) * 0.5, p[2] - p[1]));
    return -dotp(n, p[0]);
}

bool inside_body(const Vessel &v, const Body &b, double altitude) {
    return altitude < -2 * std::max(v.size, 1.0) || !(b.radius > 0);
}

bool near_ground(const Vessel &v, const Body &b, const VECTOR3 &pos) {
    double alt = length(pos) - b.radius;
    return alt < 2 * std::max(v.size, 1.0) && !inside_body(v, b, alt);
}

bool contact_forces(const Vessel &v, const Body &b, const VECTOR3 &omega, const Motion &s,
                    double mass, double h, VECTOR3 &force, VECTOR3 &torque) {
    if (v.contact_points.size() < 3) return false;
    VECTOR3 up = unit(s.pos);
    VECTOR3 hn = tmul(s.rot, up);  // the surface normal in the vessel frame
    VECTOR3 d1 = longitudinal(v, hn), d2 = crossp(hn, d1);
    VECTOR3 ground_vel = tmul(s.rot, s.vel - crossp(s.pos, omega));  // the CG's, vessel frame
    double fn = 0, flon = 0, flat = 0;
    VECTOR3 tq{0, 0, 0};
    bool touching = false;
    const double brake_l = std::max(v.flight.wheelbrake[0], v.flight.wheelbrake_once[0]);
    const double brake_r = std::max(v.flight.wheelbrake[1], v.flight.wheelbrake_once[1]);
    for (size_t i = 0; i < v.contact_points.size(); ++i) {
        const TOUCHDOWNVTX &p = v.contact_points[i];
        VECTOR3 g = s.pos + mul(s.rot, p.pos);
        double depth = b.radius - length(g);
        if (!(depth > 0)) continue;
        touching = true;
        depth = std::min(depth, kMaxDepth);
        VECTOR3 u = ground_vel + crossp(p.pos, s.vrot);
        double un = dotp(u, hn), ulon = dotp(u, d1), ulat = dotp(u, d2);
        double n = p.stiffness * depth - p.damping * un;
        double ref = p.stiffness * std::min(depth, kFrictionDepth);
        double mu_lon = p.mu;
        if (i < 3) {
            mu_lon = p.mu_lng;
            if (i == 1) mu_lon += (p.mu - p.mu_lng) * brake_l;
            if (i == 2) mu_lon += (p.mu - p.mu_lng) * brake_r;
        }
        double lon = -sign(ulon) * mu_lon * ref * slide_factor(ulon);
        double lat = -sign(ulat) * p.mu * ref * slide_factor(ulat);
        fn += n;
        flon += lon;
        flat += lat;
        tq += crossp(hn * n + d1 * lon + d2 * lat, p.pos);
    }
    if (!touching) return false;
    // Friction must not reverse the ground speed within the step.
    double lim_lon = mass * std::fabs(dotp(ground_vel, d1)) / h;
    double lim_lat = mass * std::fabs(dotp(ground_vel, d2)) / h;
    if (std::fabs(flon) > lim_lon) flon *= lim_lon / std::fabs(flon);
    if (std::fabs(flat) > lim_lat) flat *= lim_lat / std::fabs(flat);
    force += hn * fn + d1 * flon + d2 * flat;
    // Nor may the contact turn the vessel by more than 10 degrees in a step.
    const VECTOR3 j = moments(v);
    VECTOR3 acc{tq.x / (mass * j.x), tq.y / (mass * j.y), tq.z / (mass * j.z)};
    double turn = length(acc) * h * h;
    if (turn > kMaxTurn) tq *= kMaxTurn / turn;
    torque += tq;
    return true;
}

void rest_plane(const Vessel &v, double weight, VECTOR3 &normal, double &height) {
    // Compressions dY + x sin(theta) + z sin(phi) that carry the weight with
    // no net moment, in the frame of the uncompressed points.
    double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
    double k[3];
    for (int i = 0; i < 3; ++i) {
        const VECTOR3 &p = v.touchdown[i];
        k[i] = i < static_cast<int>(v.contact_points.size()) ? v.contact_points[i].stiffness : 1e6;
        a += k[i];
        b += k[i] * p.x;
        c += k[i] * p.z;
        d += k[i] * p.x * p.x;
        e += k[i] * p.x * p.z;
        f += k[i] * p.z * p.z;
    }
    // Cramer's rule on [[a b c][b d e][c e f]] (dY, st, sp) = (weight, 0, 0).
    double det = a * (d * f - e * e) - b * (b * f - e * c) + c * (b * e - d * c);
    VECTOR3 q[3];
    for (int i = 0; i < 3; ++i) q[i] = v.touchdown[i];
    if (std::fabs(det) > 0 && std::isfinite(det)) {
        double dy = weight * (d * f - e * e) / det;
        double st = -weight * (b * f - c * e) / det;
        double sp = weight * (b * e - c * d) / det;
        for (int i = 0; i < 3; ++i) q[i].y += dy + q[i].x * st + q[i].z * sp;
    }
    normal = unit(crossp(q[0] - (q[1] + q[2]) * 0.5, q[2] - q[1]));
    height = -dotp(normal, q[0]);
}

bool settled(Vessel &v, const VECTOR3 &fixed_pos, double dt, bool firing) {
    FlightState &f = v.flight;
    if (firing || !f.contact) {
        f.settle_time = f.settle_sample = 0;
        f.settle_pos = fixed_pos;
        return false;
    }
    f.settle_sample += dt;
    if (f.settle_sample < 0.1) return false;
    VECTOR3 moved = fixed_pos - f.settle_pos;
    double per_second = dotp(moved, moved) / f.settle_sample;
    bool still = per_second < 1e-4 && length(v.vrot) < 1e-4;
    f.settle_time = still ? f.settle_time + f.settle_sample : 0;
    f.settle_sample = 0;
    f.settle_pos = fixed_pos;
    return f.settle_time >= 5.0;
}

}  // namespace hwhost

namespace hwhost {

namespace {

MATRIX3 columns(const VECTOR3 &x, const VECTOR3 &y, const VECTOR3 &z) {
    return _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

}  // namespace

// The horizon's east, up and north at (lng, lat), planet-fixed components.
void horizon_axes(double lng, double lat, VECTOR3 &east, VECTOR3 &up, VECTOR3 &north) {
    double sl = std::sin(lng), cl = std::cos(lng), sp = std::sin(lat), cp = std::cos(lat);
    east = VECTOR3{-sl, 0, cl};
    up = VECTOR3{cp * cl, sp, cp * sl};
    north = VECTOR3{-sp * cl, cp, -sp * sl};
}

double heading_of(const MATRIX3 &land_rot, double lng, double lat) {
    VECTOR3 e, u, n;
    horizon_axes(lng, lat, e, u, n);
    VECTOR3 f{land_rot.m13, land_rot.m23, land_rot.m33};  // the nose, planet-fixed
    if (std::fabs(dotp(f, u)) > 1 - 1e-9) f = VECTOR3{-land_rot.m12, -land_rot.m22, -land_rot.m32};
    double h = std::atan2(dotp(f, e), dotp(f, n));
    return h < 0 ? h + 2 * 3.14159265358979323846 : h;
}

MATRIX3 level_on_gear(const Vessel &v, double lng, double lat, double heading, double weight,
                      double &cg_height) {
    VECTOR3 e, u, n;
    horizon_axes(lng, lat, e, u, n);
    double ch = std::cos(heading), sh = std::sin(heading);
    MATRIX3 m = columns(e * ch - n * sh, u, n * ch + e * sh);
    VECTOR3 nml;
    rest_plane(v, weight, nml, cg_height);
    double tilt = std::acos(std::max(-1.0, std::min(1.0, nml.y)));
    if (tilt > 1e-8) {
        double psi = std::atan2(nml.x, -nml.z);
        m = mul(mul(mul(m, rotation_y(psi)), rotation_x(tilt)), rotation_y(-psi));
    }
    return m;
}

}  // namespace hwhost
