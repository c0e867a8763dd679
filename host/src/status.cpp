// Vessel status records and orientation angles.
//
// Orientation angles (arot, and AROT in scenarios) are (a, b, c) in radians
// with R = X(a) Y(b) Z(c), R turning vessel-frame vectors into the global
// frame, as the simulator defines them:
//   X = [1 0 0; 0 cos a sin a; 0 -sin a cos a]
//   Y = [cos b 0 -sin b; 0 1 0; sin b 0 cos b]
//   Z = [cos c sin c 0; -sin c cos c 0; 0 0 1]
#include <cmath>

#include "flight/flight.h"
#include "handles.h"

namespace hwhost {

MATRIX3 rotation_from_euler(const VECTOR3 &a) {
    double ca = std::cos(a.x), sa = std::sin(a.x);
    double cb = std::cos(a.y), sb = std::sin(a.y);
    double cg = std::cos(a.z), sg = std::sin(a.z);
    MATRIX3 rx = _M(1, 0, 0, 0, ca, sa, 0, -sa, ca);
    MATRIX3 ry = _M(cb, 0, -sb, 0, 1, 0, sb, 0, cb);
    MATRIX3 rz = _M(cg, sg, 0, -sg, cg, 0, 0, 0, 1);
    return mul(rx, mul(ry, rz));
}

MATRIX3 axis_rotation(const VECTOR3 &k, double angle) {
    double c = std::cos(angle), s = std::sin(angle), C = 1 - c;
    return _M(c + k.x * k.x * C, k.x * k.y * C - k.z * s, k.x * k.z * C + k.y * s,
              k.y * k.x * C + k.z * s, c + k.y * k.y * C, k.y * k.z * C - k.x * s,
              k.z * k.x * C - k.y * s, k.z * k.y * C + k.x * s, c + k.z * k.z * C);
}

VECTOR3 euler_from_rotation(const MATRIX3 &R) {
    double sb = -R.m13;
    sb = sb > 1 ? 1 : sb < -1 ? -1 : sb;  // rounding must not push asin out of its domain
    double beta = std::asin(sb);
    if (std::fabs(sb) > 1 - 1e-12) {  // gimbal lock: put the whole turn into alpha
        double alpha = std::atan2(sb * R.m21, R.m22);
        return _V(alpha, beta, 0.0);
    }
    return _V(std::atan2(R.m23, R.m33), beta, std::atan2(R.m12, R.m11));
}

void fill_status(const Vessel *v, VESSELSTATUS2 *vs) {
    const Body *b = find_body(v->ref_body);
    vs->rbody = b && !world().free_space ? body_handle(b) : nullptr;
    vs->base = nullptr;
    vs->port = 0;
    vs->status = v->status;
    vs->rpos = v->pos;
    vs->rvel = v->vel;
    vs->vrot = v->vrot;
    vs->arot = euler_from_rotation(v->rot);
    vs->surf_lng = v->status == 1 ? v->flight.land_lng : 0;
    vs->surf_lat = v->status == 1 ? v->flight.land_lat : 0;
    vs->surf_hdg = v->status == 1 ? v->flight.land_heading : 0;
    // Lists are filled only into buffers the caller provides.
    if ((vs->flag & VS_FUELLIST) && vs->fuel) {
        DWORD n = 0;
        for (const auto &p : v->propellants) {
            if (n >= vs->nfuel) break;
            vs->fuel[n].idx = n;
            vs->fuel[n].level = p->maxmass > 0 ? p->mass / p->maxmass : 0;
            ++n;
        }
        vs->nfuel = n;
    } else {
        vs->nfuel = 0;
        vs->fuel = nullptr;
    }
    vs->nthruster = 0;
    vs->thruster = nullptr;
    vs->ndockinfo = 0;
    vs->dockinfo = nullptr;
    vs->xpdr = 0;
}

void apply_status(Vessel *v, const VESSELSTATUS2 *vs) {
    if (!vs || vs->version != 2) return;
    v->status = vs->status;
    v->pos = vs->rpos;
    v->vel = vs->rvel;
    v->vrot = vs->vrot;
    v->rot = rotation_from_euler(vs->arot);
    if ((vs->flag & VS_FUELRESET))
        for (auto &p : v->propellants) p->mass = 0;
    if ((vs->flag & VS_FUELLIST) && vs->fuel)
        for (DWORD i = 0; i < vs->nfuel; ++i)
            if (vs->fuel[i].idx < v->propellants.size()) {
                Propellant &p = *v->propellants[vs->fuel[i].idx];
                p.mass = p.maxmass * vs->fuel[i].level;
            }
    // The reference body, and a landed vessel's place on it.
    if (const Body *b = body_from(vs->rbody)) {
        v->ref_body = b->name;
        v->flight.body = nullptr;
    }
    if (v->status == 1) place_on_surface(*v, vs->surf_lng, vs->surf_lat, vs->surf_hdg);
}

}  // namespace hwhost
