// Free functions about the bodies themselves: their family, their surface
// and air, and the equatorial coordinates of their frames. The host's
// bodies rest at the global origin, each a smooth sphere without gravity
// harmonics, whose air turns with it.
#include <cmath>
#include <cstring>

#include "flight/atmosphere.h"
#include "flight/flight.h"
#include "flight/ground.h"
#include "handles.h"
#include "unsupported.h"

using namespace hwhost;

namespace {

// Each body and the one it orbits.
struct Family {
    const char *body, *parent;
};
const Family kFamily[] = {
    {"Sun", nullptr},
    {"Earth", "Sun"},
    {"Moon", "Earth"},
    {"Mars", "Sun"},
};

const char *parent_name(const Body &b) {
    for (const Family &f : kFamily)
        if (std::strcmp(f.body, b.name) == 0) return f.parent;
    return nullptr;
}

OBJHANDLE handle_named(const char *name) {
    const Body *b = name ? find_body(name) : nullptr;
    return b ? body_handle(b) : nullptr;
}

// The planet-fixed point at (lng, lat, rad).
VECTOR3 equ_to_local(double lng, double lat, double rad) {
    return VECTOR3{rad * std::cos(lat) * std::cos(lng), rad * std::sin(lat),
                   rad * std::cos(lat) * std::sin(lng)};
}
void local_to_equ(const VECTOR3 &p, double *lng, double *lat, double *rad) {
    double r = length(p);
    if (lng) *lng = std::atan2(p.z, p.x);
    if (lat) *lat = r > 0 ? std::asin(std::max(-1.0, std::min(1.0, p.y / r))) : 0.0;
    if (rad) *rad = r;
}

}  // namespace

OAPIFUNC OBJHANDLE oapiGetGbodyParent(OBJHANDLE hBody) {
    HW_NOTE(nullptr, "oapiGetGbodyParent");
    const Body *b = body_from(hBody);
    return b ? handle_named(parent_name(*b)) : nullptr;
}
OAPIFUNC OBJHANDLE oapiGetGbodyChild(OBJHANDLE hBody, DWORD index) {
    HW_NOTE(nullptr, "oapiGetGbodyChild", "%u", static_cast<unsigned>(index));
    const Body *b = body_from(hBody);
    if (!b) return nullptr;
    DWORD n = 0;
    for (int i = 0; i < body_count(); ++i) {
        const Body *c = body_at(i);
        const char *p = parent_name(*c);
        if (p && std::strcmp(p, b->name) == 0 && n++ == index) return body_handle(c);
    }
    return nullptr;
}

OAPIFUNC bool oapiPlanetHasAtmosphere(OBJHANDLE hPlanet) {
    HW_NOTE(nullptr, "oapiPlanetHasAtmosphere");
    const Body *b = body_from(hPlanet);
    return b && atmosphere_constants(*b) != nullptr;
}

OAPIFUNC VECTOR3 oapiGetGroundVector(OBJHANDLE hPlanet, double lng, double lat, int frame) {
    HW_NOTE(nullptr, "oapiGetGroundVector", "%g, %g, %d", lng, lat, frame);
    const Body *b = body_from(hPlanet);
    // In the surface's own frames the ground stands still.
    if (!b || frame < 2 || frame > 3 || b->sid_period >= 1e99) return VECTOR3{0, 0, 0};
    double speed = 2.0 * PI * b->radius / b->sid_period * std::cos(lat);
    VECTOR3 v{-speed * std::sin(lng), 0, speed * std::cos(lng)};
    // The bodies rest, so the global frame adds only the turn of the axes.
    return frame == 3 ? mul(axes_now(*b).rot, v) : v;
}
OAPIFUNC VECTOR3 oapiGetWindVector(OBJHANDLE hPlanet, double lng, double lat, double alt, int frame,
                                   double *windspeed) {
    HW_NOTE(nullptr, "oapiGetWindVector", "%g, %g, %g, %d", lng, lat, alt, frame);
    // The air turns with the body: no wind over the ground.
    if (windspeed) *windspeed = 0.0;
    return frame >= 2 ? oapiGetGroundVector(hPlanet, lng, lat, frame) : VECTOR3{0, 0, 0};
}

OAPIFUNC DWORD oapiGetPlanetJCoeffCount(OBJHANDLE) {
    HW_NOTE(nullptr, "oapiGetPlanetJCoeffCount");
    return 0;
}
OAPIFUNC double oapiGetPlanetJCoeff(OBJHANDLE, DWORD) {
    HW_NOTE(nullptr, "oapiGetPlanetJCoeff");
    return 0.0;
}

// No elevation data: the surface lies at the mean radius everywhere.
OAPIFUNC ELEVHANDLE oapiElevationManager(OBJHANDLE) {
    return nullptr;
}
OAPIFUNC double oapiSurfaceElevation(OBJHANDLE, double, double) {
    return 0.0;
}
OAPIFUNC double oapiSurfaceElevationEx(OBJHANDLE, double, double, int, std::vector<ElevationTile> *,
                                       VECTOR3 *nml, int *lvl) {
    if (nml) *nml = VECTOR3{0, 1, 0};  // the horizon's up
    if (lvl) *lvl = 0;
    return 0.0;
}
// Without elevation tiles there is nothing to cache; a null cache is valid.
OAPIFUNC std::vector<ElevationTile> *InitTileCache(int) {
    return nullptr;
}
OAPIFUNC void ReleaseTileCache(std::vector<ElevationTile> *) {}

OAPIFUNC void oapiEquToLocal(OBJHANDLE, double lng, double lat, double rad, VECTOR3 *loc) {
    HW_NOTE(nullptr, "oapiEquToLocal", "%g, %g, %g", lng, lat, rad);
    if (loc) *loc = equ_to_local(lng, lat, rad);
}
OAPIFUNC void oapiLocalToEqu(OBJHANDLE, const VECTOR3 &loc, double *lng, double *lat, double *rad) {
    HW_NOTE(nullptr, "oapiLocalToEqu");
    local_to_equ(loc, lng, lat, rad);
}
// A body's local frame is its planet-fixed one; a vessel's is its own axes
// about its position.
OAPIFUNC void oapiEquToGlobal(OBJHANDLE hObj, double lng, double lat, double rad, VECTOR3 *glob) {
    HW_NOTE(nullptr, "oapiEquToGlobal", "%g, %g, %g", lng, lat, rad);
    if (!glob) return;
    VECTOR3 loc = equ_to_local(lng, lat, rad);
    if (const Body *b = body_from(hObj))
        *glob = mul(axes_now(*b).rot, loc);
    else if (Vessel *v = vessel_from(hObj))
        *glob = mul(v->rot, loc) + v->pos;
    else
        *glob = loc;
}
OAPIFUNC void oapiGlobalToEqu(OBJHANDLE hObj, const VECTOR3 &glob, double *lng, double *lat,
                              double *rad) {
    HW_NOTE(nullptr, "oapiGlobalToEqu");
    VECTOR3 loc = glob;
    if (const Body *b = body_from(hObj))
        loc = tmul(axes_now(*b).rot, glob);
    else if (Vessel *v = vessel_from(hObj))
        loc = tmul(v->rot, glob - v->pos);
    local_to_equ(loc, lng, lat, rad);
}

// The host's bodies do not orbit one another yet.
OAPIFUNC void oapiGetBarycentre(OBJHANDLE, VECTOR3 *bary) {
    not_supported_yet("oapiGetBarycentre");
    if (bary) *bary = VECTOR3{0, 0, 0};
}
