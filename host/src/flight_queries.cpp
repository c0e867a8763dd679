// Free functions of the flight interface: the bodies, their rotation and
// atmospheres, and a vessel's (or the focus vessel's) flight state through
// its VESSEL interface.
#include "flight/atmosphere.h"
#include "flight/flight.h"
#include "handles.h"

using namespace hwhost;

namespace {

const char *object_name(OBJHANDLE h) {
    if (const Body *b = body_from(h)) return b->name;
    Vessel *v = vessel_from(h);
    return v ? v->name.c_str() : (h ? "unknown" : "null");
}

// The interface of the vessel behind h, or null.
VESSEL *iface_of(OBJHANDLE h) {
    Vessel *v = vessel_from(h);
    return v ? v->iface : nullptr;
}
VESSEL *focus_iface() {
    return world().focus ? world().focus->iface : nullptr;
}

}  // namespace

OAPIFUNC OBJHANDLE oapiGetGbodyByName(char *name) {
    HW_NOTE(nullptr, "oapiGetGbodyByName", "%s", name ? name : "null");
    const Body *b = name ? find_body(name) : nullptr;
    return b ? body_handle(b) : nullptr;
}
OAPIFUNC OBJHANDLE oapiGetGbodyByIndex(int index) {
    HW_NOTE(nullptr, "oapiGetGbodyByIndex", "%d", index);
    const Body *b = body_at(index);
    return b ? body_handle(b) : nullptr;
}
OAPIFUNC DWORD oapiGetGbodyCount() {
    HW_NOTE(nullptr, "oapiGetGbodyCount");
    return static_cast<DWORD>(body_count());
}

OAPIFUNC double oapiGetSize(OBJHANDLE hObj) {
    HW_NOTE(nullptr, "oapiGetSize", "%s", object_name(hObj));
    if (const Body *b = body_from(hObj)) return b->radius;
    Vessel *v = vessel_from(hObj);
    return v ? v->size : 0.0;
}
OAPIFUNC double oapiGetMass(OBJHANDLE hObj) {
    HW_NOTE(nullptr, "oapiGetMass", "%s", object_name(hObj));
    if (const Body *b = body_from(hObj)) return b->mass;
    Vessel *v = vessel_from(hObj);
    return v ? vessel_mass(*v) : 0.0;
}
OAPIFUNC double oapiGetPlanetPeriod(OBJHANDLE hPlanet) {
    HW_NOTE(nullptr, "oapiGetPlanetPeriod", "%s", object_name(hPlanet));
    const Body *b = body_from(hPlanet);
    return b ? b->sid_period : 0.0;
}
OAPIFUNC double oapiGetPlanetObliquity(OBJHANDLE hPlanet) {
    HW_NOTE(nullptr, "oapiGetPlanetObliquity", "%s", object_name(hPlanet));
    const Body *b = body_from(hPlanet);
    return b ? axes_now(*b).obliquity : 0.0;
}
OAPIFUNC double oapiGetPlanetTheta(OBJHANDLE hPlanet) {
    HW_NOTE(nullptr, "oapiGetPlanetTheta", "%s", object_name(hPlanet));
    const Body *b = body_from(hPlanet);
    return b ? axes_now(*b).theta : 0.0;
}
OAPIFUNC void oapiGetPlanetObliquityMatrix(OBJHANDLE hPlanet, MATRIX3 *mat) {
    HW_NOTE(nullptr, "oapiGetPlanetObliquityMatrix", "%s", object_name(hPlanet));
    const Body *b = body_from(hPlanet);
    if (mat) *mat = b ? axes_now(*b).ecliptic : identity();
}
OAPIFUNC double oapiGetPlanetCurrentRotation(OBJHANDLE hPlanet) {
    HW_NOTE(nullptr, "oapiGetPlanetCurrentRotation", "%s", object_name(hPlanet));
    const Body *b = body_from(hPlanet);
    return b ? axes_now(*b).rotation : 0.0;
}
OAPIFUNC void oapiGetRotationMatrix(OBJHANDLE hObj, MATRIX3 *mat) {
    HW_NOTE(nullptr, "oapiGetRotationMatrix", "%s", object_name(hObj));
    if (!mat) return;
    if (const Body *b = body_from(hObj))
        *mat = axes_now(*b).rot;
    else if (Vessel *v = vessel_from(hObj))
        *mat = v->rot;
    else
        *mat = identity();
}
OAPIFUNC void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double rad, ATMPARAM *prm) {
    HW_NOTE(nullptr, "oapiGetPlanetAtmParams", "%s, %g", object_name(hPlanet), rad);
    const Body *b = body_from(hPlanet);
    if (prm) *prm = b ? atmosphere_at(*b, rad - b->radius).param : ATMPARAM{0, 0, 0};
}
OAPIFUNC void oapiGetPlanetAtmParams(OBJHANDLE hPlanet, double alt, double lng, double lat,
                                     ATMPARAM *prm) {
    HW_NOTE(nullptr, "oapiGetPlanetAtmParams", "%s, %g, %g, %g", object_name(hPlanet), alt, lng,
            lat);
    const Body *b = body_from(hPlanet);
    if (prm) *prm = b ? atmosphere_at(*b, alt).param : ATMPARAM{0, 0, 0};
}
OAPIFUNC const ATMCONST *oapiGetPlanetAtmConstants(OBJHANDLE hPlanet) {
    HW_NOTE(nullptr, "oapiGetPlanetAtmConstants", "%s", object_name(hPlanet));
    const Body *b = body_from(hPlanet);
    return b ? atmosphere_constants(*b) : nullptr;
}

OAPIFUNC double oapiGetInducedDrag(double cl, double A, double e) {
    HW_NOTE(nullptr, "oapiGetInducedDrag", "%g, %g, %g", cl, A, e);
    const double pi = 3.14159265358979323846;
    double d = pi * A * e;
    return d != 0 ? cl * cl / d : 0.0;  // a zero span efficiency gives no drag, not infinity
}

OAPIFUNC double oapiGetWaveDrag(double M, double M1, double M2, double M3, double cmax) {
    HW_NOTE(nullptr, "oapiGetWaveDrag", "%g, %g, %g, %g, %g", M, M1, M2, M3, cmax);
    if (M < M1) return 0.0;
    if (M < M2) return cmax * (M - M1) / (M2 - M1);
    if (M <= M3 || M <= 1.0) return cmax;
    // With M3 below 1 the fall-off is undefined (the root of a negative
    // number): no wave drag then rather than NaN.
    double r = (M3 * M3 - 1.0) / (M * M - 1.0);
    return r > 0 ? cmax * std::sqrt(r) : 0.0;
}

// ---- a vessel's flight state

OAPIFUNC void oapiGetRelativePos(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3 *pos) {
    if (VESSEL *v = iface_of(hObj); v && pos) v->GetRelativePos(hRef, *pos);
}
OAPIFUNC void oapiGetRelativeVel(OBJHANDLE hObj, OBJHANDLE hRef, VECTOR3 *vel) {
    if (VESSEL *v = iface_of(hObj); v && vel) v->GetRelativeVel(hRef, *vel);
}
OAPIFUNC double oapiGetFuelMass(OBJHANDLE hVessel) {
    VESSEL *v = iface_of(hVessel);
    return v ? v->GetFuelMass() : 0.0;
}
OAPIFUNC double oapiGetMaxFuelMass(OBJHANDLE hVessel) {
    VESSEL *v = iface_of(hVessel);
    return v ? v->GetMaxFuelMass() : 0.0;
}
OAPIFUNC PROPELLANT_HANDLE oapiGetPropellantHandle(OBJHANDLE hVessel, DWORD idx) {
    VESSEL *v = iface_of(hVessel);
    return v ? v->GetPropellantHandleByIndex(idx) : nullptr;
}
// A propellant handle is the address of its record, found among every vessel's.
OAPIFUNC double oapiGetPropellantMass(PROPELLANT_HANDLE ph) {
    HW_NOTE(nullptr, "oapiGetPropellantMass");
    for (Vessel *v : world().vessels)
        if (Propellant *p = find_part(v->propellants, ph)) return p->mass;
    return 0.0;
}
OAPIFUNC double oapiGetPropellantMaxMass(PROPELLANT_HANDLE ph) {
    HW_NOTE(nullptr, "oapiGetPropellantMaxMass");
    for (Vessel *v : world().vessels)
        if (Propellant *p = find_part(v->propellants, ph)) return p->maxmass;
    return 0.0;
}

#define HW_VESSEL_VALUE(fn, call)                      \
    OAPIFUNC BOOL fn(OBJHANDLE hVessel, double *out) { \
        VESSEL *v = iface_of(hVessel);                 \
        if (!v || !out) return FALSE;                  \
        *out = v->call();                              \
        return TRUE;                                   \
    }
HW_VESSEL_VALUE(oapiGetAltitude, GetAltitude)
HW_VESSEL_VALUE(oapiGetPitch, GetPitch)
HW_VESSEL_VALUE(oapiGetBank, GetBank)
HW_VESSEL_VALUE(oapiGetHeading, GetYaw)
HW_VESSEL_VALUE(oapiGetGroundspeed, GetGroundspeed)
HW_VESSEL_VALUE(oapiGetAirspeed, GetAirspeed)

OAPIFUNC BOOL oapiGetAltitude(OBJHANDLE hVessel, AltitudeMode mode, double *alt) {
    VESSEL *v = iface_of(hVessel);
    if (!v || !alt) return FALSE;
    *alt = v->GetAltitude(mode);
    return TRUE;
}
OAPIFUNC bool oapiGetGroundspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3 *vel) {
    VESSEL *v = iface_of(hVessel);
    return v && vel && v->GetGroundspeedVector(frame, *vel);
}
OAPIFUNC bool oapiGetAirspeedVector(OBJHANDLE hVessel, REFFRAME frame, VECTOR3 *vel) {
    VESSEL *v = iface_of(hVessel);
    return v && vel && v->GetAirspeedVector(frame, *vel);
}
OAPIFUNC BOOL oapiGetShipAirspeedVector(OBJHANDLE hVessel, VECTOR3 *speedvec) {
    VESSEL *v = iface_of(hVessel);
    return v && speedvec && v->GetShipAirspeedVector(*speedvec) ? TRUE : FALSE;
}
OAPIFUNC BOOL oapiGetEquPos(OBJHANDLE hVessel, double *longitude, double *latitude,
                            double *radius) {
    VESSEL *v = iface_of(hVessel);
    if (!v || !longitude || !latitude || !radius) return FALSE;
    v->GetEquPos(*longitude, *latitude, *radius);
    return TRUE;
}
OAPIFUNC void oapiGetAtm(OBJHANDLE hVessel, ATMPARAM *prm, OBJHANDLE *hAtmRef) {
    VESSEL *v = iface_of(hVessel);
    if (prm)
        *prm = v ? ATMPARAM{v->GetAtmTemperature(), v->GetAtmPressure(), v->GetAtmDensity()}
                 : ATMPARAM{0, 0, 0};
    if (hAtmRef) *hAtmRef = v ? v->GetAtmRef() : nullptr;
}
OAPIFUNC void oapiGetAtmPressureDensity(OBJHANDLE hVessel, double *pressure, double *density) {
    VESSEL *v = iface_of(hVessel);
    if (pressure) *pressure = v ? v->GetAtmPressure() : 0.0;
    if (density) *density = v ? v->GetAtmDensity() : 0.0;
}
OAPIFUNC void oapiGetEngineStatus(OBJHANDLE hVessel, ENGINESTATUS *es) {
    VESSEL *v = iface_of(hVessel);
    if (!es) return;
    es->main = v ? v->GetEngineLevel(ENGINE_MAIN) : 0.0;
    es->hover = v ? v->GetEngineLevel(ENGINE_HOVER) : 0.0;
    es->attmode = v && v->GetAttitudeMode() == RCS_LIN ? 1 : 0;
}
OAPIFUNC void oapiSetEngineLevel(OBJHANDLE hVessel, ENGINETYPE engine, double level) {
    if (VESSEL *v = iface_of(hVessel)) v->SetEngineLevel(engine, level);
}
OAPIFUNC int oapiGetAttitudeMode(OBJHANDLE hVessel) {
    VESSEL *v = iface_of(hVessel);
    return v ? v->GetAttitudeMode() : -1;
}
OAPIFUNC int oapiToggleAttitudeMode(OBJHANDLE hVessel) {
    VESSEL *v = iface_of(hVessel);
    return v ? v->ToggleAttitudeMode() : -1;
}
OAPIFUNC bool oapiSetAttitudeMode(OBJHANDLE hVessel, int mode) {
    VESSEL *v = iface_of(hVessel);
    return v && v->SetAttitudeMode(mode);
}

// ---- the focus vessel

namespace {
OBJHANDLE focus_handle() {
    return world().focus ? reinterpret_cast<OBJHANDLE>(world().focus) : nullptr;
}
}  // namespace

OAPIFUNC void oapiGetFocusGlobalPos(VECTOR3 *pos) {
    if (VESSEL *v = focus_iface(); v && pos) v->GetGlobalPos(*pos);
}
OAPIFUNC void oapiGetFocusGlobalVel(VECTOR3 *vel) {
    if (VESSEL *v = focus_iface(); v && vel) v->GetGlobalVel(*vel);
}
OAPIFUNC void oapiGetFocusRelativePos(OBJHANDLE hRef, VECTOR3 *pos) {
    oapiGetRelativePos(focus_handle(), hRef, pos);
}
OAPIFUNC void oapiGetFocusRelativeVel(OBJHANDLE hRef, VECTOR3 *vel) {
    oapiGetRelativeVel(focus_handle(), hRef, vel);
}
OAPIFUNC BOOL oapiGetFocusAltitude(double *alt) {
    return oapiGetAltitude(focus_handle(), alt);
}
OAPIFUNC BOOL oapiGetFocusPitch(double *pitch) {
    return oapiGetPitch(focus_handle(), pitch);
}
OAPIFUNC BOOL oapiGetFocusBank(double *bank) {
    return oapiGetBank(focus_handle(), bank);
}
OAPIFUNC BOOL oapiGetFocusHeading(double *heading) {
    return oapiGetHeading(focus_handle(), heading);
}
OAPIFUNC BOOL oapiGetFocusEquPos(double *longitude, double *latitude, double *radius) {
    return oapiGetEquPos(focus_handle(), longitude, latitude, radius);
}
OAPIFUNC BOOL oapiGetFocusAirspeed(double *airspeed) {
    return oapiGetAirspeed(focus_handle(), airspeed);
}
OAPIFUNC BOOL oapiGetFocusAirspeedVector(VECTOR3 *speedvec) {
    return oapiGetAirspeedVector(focus_handle(), FRAME_HORIZON, speedvec) ? TRUE : FALSE;
}
OAPIFUNC BOOL oapiGetFocusShipAirspeedVector(VECTOR3 *speedvec) {
    return oapiGetShipAirspeedVector(focus_handle(), speedvec);
}
OAPIFUNC void oapiGetFocusAtmPressureDensity(double *pressure, double *density) {
    oapiGetAtmPressureDensity(focus_handle(), pressure, density);
}
OAPIFUNC void oapiGetFocusEngineStatus(ENGINESTATUS *es) {
    oapiGetEngineStatus(focus_handle(), es);
}
OAPIFUNC int oapiGetFocusAttitudeMode() {
    return oapiGetAttitudeMode(focus_handle());
}
OAPIFUNC int oapiToggleFocusAttitudeMode() {
    return oapiToggleAttitudeMode(focus_handle());
}
OAPIFUNC bool oapiSetFocusAttitudeMode(int mode) {
    return oapiSetAttitudeMode(focus_handle(), mode);
}
OAPIFUNC BOOL oapiGetAirspeedVector(OBJHANDLE hVessel, VECTOR3 *speedvec) {
    return oapiGetAirspeedVector(hVessel, FRAME_HORIZON, speedvec) ? TRUE : FALSE;
}
