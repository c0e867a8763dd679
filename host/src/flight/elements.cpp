// Keplerian elements. The host's axes are left-handed with +y up; the
// textbook formulas run on the right-handed triple (x, z, y), so each
// vector is swapped on the way in and out.
#include "flight/elements.h"

#include <cmath>

namespace hwhost {

namespace {

const double kPi = 3.14159265358979323846;

VECTOR3 swap_yz(const VECTOR3 &v) {
    return VECTOR3{v.x, v.z, v.y};
}
double wrap(double a) {
    a = std::fmod(a, 2 * kPi);
    return a < 0 ? a + 2 * kPi : a;
}

}  // namespace

bool elements_from_state(const VECTOR3 &pos, const VECTOR3 &vel, double gm, double mjd,
                         double mjd_ref, ELEMENTS &el, ORBITPARAM *prm) {
    VECTOR3 r = swap_yz(pos), v = swap_yz(vel);
    double rl = length(r), v2 = dotp(v, v);
    VECTOR3 h = crossp(r, v);
    double hl = length(h);
    if (!(rl > 0) || !(hl > 0) || !(gm > 0)) return false;
    VECTOR3 ev = (r * (v2 - gm / rl) - v * dotp(r, v)) / gm;
    double e = length(ev);
    double a = 1.0 / (2.0 / rl - v2 / gm);
    double inc = std::acos(std::fmax(-1.0, std::fmin(1.0, h.z / hl)));
    VECTOR3 n{-h.y, h.x, 0};
    double nl = length(n);
    double lan = nl > 1e-12 * hl ? wrap(std::atan2(n.y, n.x)) : 0.0;
    // Longitude of periapsis and true longitude, measured in the orbit's plane
    // from the node (or from x in a flat orbit).
    VECTOR3 node = nl > 1e-12 * hl ? n / nl : VECTOR3{1, 0, 0};
    VECTOR3 across = crossp(h / hl, node);
    double true_lon = lan + std::atan2(dotp(r, across), dotp(r, node));
    double peri_lon = e > 1e-12 ? lan + std::atan2(dotp(ev, across), dotp(ev, node)) : lan;
    double nu = true_lon - peri_lon;
    double ecc_anom, mean_anom;
    if (e < 1) {
        ecc_anom = 2 * std::atan2(std::sqrt(1 - e) * std::sin(nu / 2),
                                  std::sqrt(1 + e) * std::cos(nu / 2));
        mean_anom = ecc_anom - e * std::sin(ecc_anom);
    } else {
        double f = std::sqrt((e - 1) / (e + 1)) * std::tan(nu / 2);
        ecc_anom = 2 * std::atanh(std::fmax(-0.999999999999, std::fmin(0.999999999999, f)));
        mean_anom = e * std::sinh(ecc_anom) - ecc_anom;
    }
    double mean_motion = std::sqrt(gm / std::fabs(a * a * a));
    double mean_at_ref = mean_anom - mean_motion * (mjd - mjd_ref) * 86400.0;
    el.a = a;
    el.e = e;
    el.i = inc;
    el.theta = lan;
    el.omegab = wrap(peri_lon);
    el.L = wrap(peri_lon + mean_at_ref);
    if (prm) {
        prm->SMi = e < 1 ? a * std::sqrt(1 - e * e) : -a * std::sqrt(e * e - 1);
        prm->PeD = a * (1 - e);
        prm->ApD = e < 1 ? a * (1 + e) : 0.0;
        prm->MnA = e < 1 ? wrap(mean_anom) : mean_anom;
        prm->TrA = wrap(nu);
        prm->MnL = wrap(peri_lon + mean_anom);
        prm->TrL = wrap(true_lon);
        prm->EcA = e < 1 ? wrap(ecc_anom) : ecc_anom;
        prm->Lec = a * e;
        prm->T = e < 1 ? 2 * kPi / mean_motion : 0.0;
        prm->PeT = e < 1 ? wrap(-mean_anom) / mean_motion : -mean_anom / mean_motion;
        prm->ApT = e < 1 ? wrap(kPi - mean_anom) / mean_motion : 0.0;
    }
    return true;
}

bool state_from_elements(const ELEMENTS &el, double gm, double mjd_ref, double mjd, VECTOR3 &pos,
                         VECTOR3 &vel) {
    if (!(el.e >= 0 && el.e < 1) || !(el.a > 0) || !(gm > 0)) return false;
    double n = std::sqrt(gm / (el.a * el.a * el.a));
    double m = wrap(el.L - el.omegab + n * (mjd - mjd_ref) * 86400.0);
    double ea = el.e < 0.8 ? m : kPi;
    for (int k = 0; k < 50; ++k) {
        double d = (ea - el.e * std::sin(ea) - m) / (1 - el.e * std::cos(ea));
        ea -= d;
        if (std::fabs(d) < 1e-15) break;
    }
    double b = el.a * std::sqrt(1 - el.e * el.e);
    double ce = std::cos(ea), se = std::sin(ea);
    double rl = el.a * (1 - el.e * ce);
    VECTOR3 p{el.a * (ce - el.e), b * se, 0};  // perifocal
    VECTOR3 v{-el.a * n * el.a * se / rl, b * n * el.a * ce / rl, 0};
    double w = el.omegab - el.theta;  // argument of periapsis
    double cw = std::cos(w), sw = std::sin(w), co = std::cos(el.theta), so = std::sin(el.theta);
    double ci = std::cos(el.i), si = std::sin(el.i);
    MATRIX3 q = _M(co * cw - so * sw * ci, -co * sw - so * cw * ci, so * si,   //
                   so * cw + co * sw * ci, -so * sw + co * cw * ci, -co * si,  //
                   sw * si, cw * si, ci);
    pos = swap_yz(mul(q, p));
    vel = swap_yz(mul(q, v));
    return true;
}

}  // namespace hwhost
