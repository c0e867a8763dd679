// The stock bodies and their rotation with the precession of the axis, as
// the simulator evaluates them (steps of its planet-orientation update).
#include "flight/bodies.h"

#include <cmath>

#include "platform/ascii.h"

namespace hwhost {

namespace {

const double kPi = 3.14159265358979323846;
const double kNoSpin = 1e100;
const double kJ2000 = 51544.5;  // MJD of the epoch the rotation elements refer to

// Masses, radii and rotation elements from the simulator's body configurations.
const Body kBodies[] = {
    {"Sun", 1.9889194444e30, 6.96e8, kNoSpin, 0, 0, 0, 0, 0, 0, AtmosphereModel::none, 0},
    {"Earth", 5.973698968e24, 6.37101e6, 86164.10132, 4.88948754, 0.4090928023, 0, -9413040.4, 0, 0,
     AtmosphereModel::earth, 2500e3},
    {"Moon", 7.347673176382784e22, 1.738e6, 2360588.15, 4.769465382, 0.02692416821, 1.71817749,
     -6793.219721, 7.259562816e-5, 0.4643456618, AtmosphereModel::none, 0},
    {"Mars", 6.418542e23, 3.39e6, 88642.66435, 5.469523488, 0.4397415938, 0.6210531483,
     -63346652.48, 0.03224369545, 4.005081124, AtmosphereModel::mars, 280e3},
};
const int kBodyCount = sizeof kBodies / sizeof kBodies[0];

}  // namespace

MATRIX3 rotation_y(double a) {
    double c = std::cos(a), s = std::sin(a);
    return _M(c, 0, -s, 0, 1, 0, s, 0, c);
}
MATRIX3 rotation_x(double a) {
    double c = std::cos(a), s = std::sin(a);
    return _M(1, 0, 0, 0, c, -s, 0, s, c);
}

const Body &free_space_body() {
    static const Body none{"", 0, 0, kNoSpin, 0, 0, 0, 0, 0, 0, AtmosphereModel::none, 0};
    return none;
}

const Body *find_body(const std::string &name) {
    for (const Body &b : kBodies)
        if (hw::ascii_same(name, b.name)) return &b;
    return nullptr;
}

const Body *body_from(OBJHANDLE h) {
    for (const Body &b : kBodies)
        if (reinterpret_cast<OBJHANDLE>(const_cast<Body *>(&b)) == h) return &b;
    return nullptr;
}

OBJHANDLE body_handle(const Body *b) {
    return reinterpret_cast<OBJHANDLE>(const_cast<Body *>(b));
}

int body_count() {
    return kBodyCount;
}
const Body *body_at(int i) {
    return i >= 0 && i < kBodyCount ? &kBodies[i] : nullptr;
}

BodyAxes body_axes(const Body &b, double mjd) {
    BodyAxes out;
    double l_rel = b.lan + (b.prec_period != 0 ? 2 * kPi * (mjd - kJ2000) / b.prec_period : 0.0);
    MATRIX3 r_ref = b.prec_obliquity != 0
                        ? mul(rotation_y(b.prec_lan), rotation_x(b.prec_obliquity))
                        : identity();
    MATRIX3 a = mul(mul(r_ref, rotation_y(l_rel)), rotation_x(b.obliquity));
    VECTOR3 s{a.m12, a.m22, a.m32};
    double eps = std::acos(std::fmax(-1.0, std::fmin(1.0, s.y)));
    double lan = std::atan2(-s.x, s.z);
    out.ecliptic = mul(rotation_y(lan), rotation_x(eps));
    double cl = std::cos(lan), sl = std::sin(lan);
    double off = std::atan2(-(cl * a.m13 + sl * a.m33), cl * a.m11 + sl * a.m31);
    double spin = b.sid_period < kNoSpin ? 2 * kPi * 86400.0 * (mjd - kJ2000) / b.sid_period : 0;
    double phi = b.sid_offset + spin + (b.lan - l_rel) * std::cos(b.obliquity);
    double r = std::fmod(phi + off, 2 * kPi);
    if (r < 0) r += 2 * kPi;
    out.rotation = r;
    out.rot = mul(out.ecliptic, rotation_y(r));
    out.pole = s;
    out.omega = s * (b.sid_period < kNoSpin ? 2 * kPi / b.sid_period : 0.0);
    out.obliquity = eps;
    out.theta = lan;
    return out;
}

}  // namespace hwhost
