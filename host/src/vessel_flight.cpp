// VESSEL: the flight queries (mass, inertia, forces of the last frame, the
// flight state the frame worked out), AddForce, the aerodynamic control mode
// and the autopilots.
#include <cmath>

#include "flight/elements.h"
#include "flight/flight.h"
#include "handles.h"

using namespace hwhost;

namespace {

const double kPi = 3.14159265358979323846;

// The vessel's frame -> its local horizon frame (x east, y up, z north).
MATRIX3 horizon_of(const Vessel &v) {
    double sl = std::sin(v.flight.lng), cl = std::cos(v.flight.lng);
    double sp = std::sin(v.flight.lat), cp = std::cos(v.flight.lat);
    VECTOR3 e{-sl, 0, cl}, u{cp * cl, sp, cp * sl}, n{-sp * cl, cp, -sp * sl};
    MATRIX3 rp = axes_now(reference_body(v)).rot;  // planet-fixed -> global
    // Rows: the horizon axes in global components.
    VECTOR3 ge = mul(rp, e), gu = mul(rp, u), gn = mul(rp, n);
    MATRIX3 g2h = _M(ge.x, ge.y, ge.z, gu.x, gu.y, gu.z, gn.x, gn.y, gn.z);
    return mul(g2h, v.rot);
}

bool nonzero(const VECTOR3 &a) {
    return a.x != 0 || a.y != 0 || a.z != 0;
}

}  // namespace

// ---- mass, inertia, shape

void VESSEL::GetPMI(VECTOR3 &pmi) const {
    HW_NOTE(rec(hw_handle_), "GetPMI");
    pmi = moments(*rec(hw_handle_));  // the simulator's defaults where the class set none
}
void VESSEL::GetCrossSections(VECTOR3 &cs) const {
    HW_NOTE(rec(hw_handle_), "GetCrossSections");
    cs = rec(hw_handle_)->cross_sections;
}
void VESSEL::GetRotDrag(VECTOR3 &rd) const {
    HW_NOTE(rec(hw_handle_), "GetRotDrag");
    rd = rec(hw_handle_)->rot_drag;
}
void VESSEL::GetCW(double &cw_z_pos, double &cw_z_neg, double &cw_x, double &cw_y) const {
    HW_NOTE(rec(hw_handle_), "GetCW");
    const double *cw = rec(hw_handle_)->cw;
    cw_z_pos = cw[0];
    cw_z_neg = cw[1];
    cw_x = cw[2];
    cw_y = cw[3];
}
double VESSEL::GetGravityGradientDamping() const {
    HW_NOTE(rec(hw_handle_), "GetGravityGradientDamping");
    return rec(hw_handle_)->gravity_gradient_damping;
}

// ---- forces of the last frame

#define HW_FORCE_VECTOR(member_fn, field)        \
    bool VESSEL::member_fn(VECTOR3 &out) const { \
        HW_NOTE(rec(hw_handle_), #member_fn);    \
        out = rec(hw_handle_)->flight.field;     \
        return nonzero(out);                     \
    }
HW_FORCE_VECTOR(GetWeightVector, weight)
HW_FORCE_VECTOR(GetThrustVector, thrust)
HW_FORCE_VECTOR(GetLiftVector, lift)
HW_FORCE_VECTOR(GetDragVector, drag)
HW_FORCE_VECTOR(GetForceVector, force)
HW_FORCE_VECTOR(GetTorqueVector, torque)

// The host keeps the side force of horizontal airfoils within the lift.
bool VESSEL::GetSideForceVector(VECTOR3 &SF) const {
    HW_NOTE(rec(hw_handle_), "GetSideForceVector");
    say_unsupported("GetSideForceVector (the side force is part of the lift)");
    SF = VECTOR3{0, 0, 0};
    return false;
}
double VESSEL::GetLift() const {
    HW_NOTE(rec(hw_handle_), "GetLift");
    return length(rec(hw_handle_)->flight.lift);
}
double VESSEL::GetDrag() const {
    HW_NOTE(rec(hw_handle_), "GetDrag");
    return length(rec(hw_handle_)->flight.drag);
}
double VESSEL::GetSideForce() const {
    HW_NOTE(rec(hw_handle_), "GetSideForce");
    say_unsupported("GetSideForce (the side force is part of the lift)");
    return 0.0;
}

void VESSEL::AddForce(const VECTOR3 &F, const VECTOR3 &r) const {
    HW_NOTE(rec(hw_handle_), "AddForce", "%s, %s", vec_text(F).c_str(), vec_text(r).c_str());
    FlightState &f = rec(hw_handle_)->flight;
    if (!std::isfinite(F.x + F.y + F.z + r.x + r.y + r.z)) return;  // never a NaN into the state
    f.added_force += F;
    f.added_torque += crossp(F, r);
}

// ---- motion

void VESSEL::GetRelativePos(OBJHANDLE hRef, VECTOR3 &pos) const {
    HW_NOTE(rec(hw_handle_), "GetRelativePos");
    const Vessel *v = rec(hw_handle_);
    if (const Body *b = body_from(hRef)) {
        if (b != &reference_body(*v)) say_unsupported("GetRelativePos to another body");
        pos = v->pos;
    } else if (const Vessel *o = vessel_from(hRef)) {
        pos = v->pos - o->pos;
    }
}
void VESSEL::GetRelativeVel(OBJHANDLE hRef, VECTOR3 &vel) const {
    HW_NOTE(rec(hw_handle_), "GetRelativeVel");
    const Vessel *v = rec(hw_handle_);
    if (const Body *b = body_from(hRef)) {
        if (b != &reference_body(*v)) say_unsupported("GetRelativeVel to another body");
        vel = v->vel;
    } else if (const Vessel *o = vessel_from(hRef)) {
        vel = v->vel - o->vel;
    }
}
void VESSEL::GetAngularVel(VECTOR3 &avel) const {
    HW_NOTE(rec(hw_handle_), "GetAngularVel");
    avel = rec(hw_handle_)->vrot;
}
void VESSEL::GetAngularAcc(VECTOR3 &aacc) const {
    HW_NOTE(rec(hw_handle_), "GetAngularAcc");
    aacc = rec(hw_handle_)->flight.angular_acc;
}
void VESSEL::GetLinearMoment(VECTOR3 &F) const {
    HW_NOTE(rec(hw_handle_), "GetLinearMoment");
    F = rec(hw_handle_)->flight.force;
}
void VESSEL::GetAngularMoment(VECTOR3 &amom) const {
    HW_NOTE(rec(hw_handle_), "GetAngularMoment");
    amom = rec(hw_handle_)->flight.torque;
}
void VESSEL::SetAngularVel(const VECTOR3 &avel) const {
    HW_NOTE(rec(hw_handle_), "SetAngularVel", "%s", vec_text(avel).c_str());
    if (std::isfinite(avel.x + avel.y + avel.z)) rec(hw_handle_)->vrot = avel;
}
bool VESSEL::OrbitStabilised() const {
    HW_NOTE(rec(hw_handle_), "OrbitStabilised");
    return rec(hw_handle_)->flight.two_body;
}
bool VESSEL::NonsphericalGravityEnabled() const {
    HW_NOTE(rec(hw_handle_), "NonsphericalGravityEnabled");
    return false;
}

// ---- orbit

OBJHANDLE VESSEL::GetGravityRef() const {
    HW_NOTE(rec(hw_handle_), "GetGravityRef");
    return body_handle(&reference_body(*rec(hw_handle_)));
}
OBJHANDLE VESSEL::GetElements(ELEMENTS &el, double &mjd_ref) const {
    HW_NOTE(rec(hw_handle_), "GetElements");
    const Vessel *v = rec(hw_handle_);
    const Body &b = reference_body(*v);
    mjd_ref = world().mjd;
    elements_from_state(v->pos, v->vel, b.gm(), mjd_ref, mjd_ref, el, nullptr);
    return body_handle(&b);
}
bool VESSEL::GetElements(OBJHANDLE hRef, ELEMENTS &el, ORBITPARAM *prm, double mjd_ref,
                         int frame) const {
    HW_NOTE(rec(hw_handle_), "GetElements", "%g, %d", mjd_ref, frame);
    const Vessel *v = rec(hw_handle_);
    const Body &b = reference_body(*v);
    if (hRef && body_from(hRef) != &b) {
        say_unsupported("GetElements about another body");
        return false;
    }
    if (frame != FRAME_ECL) say_unsupported("GetElements in the equatorial frame");
    double now = world().mjd;
    return elements_from_state(v->pos, v->vel, b.gm(), now, mjd_ref != 0.0 ? mjd_ref : now, el,
                               prm);
}
bool VESSEL::SetElements(OBJHANDLE hRef, const ELEMENTS &el, ORBITPARAM *prm, double mjd_ref,
                         int frame) const {
    HW_NOTE(rec(hw_handle_), "SetElements", "%g, %d", mjd_ref, frame);
    Vessel *v = rec(hw_handle_);
    const Body *b = hRef ? body_from(hRef) : &reference_body(*v);
    if (!b || frame != FRAME_ECL) {
        say_unsupported("SetElements about an unknown body or in the equatorial frame");
        return false;
    }
    double now = world().mjd;
    VECTOR3 pos, vel;
    if (!state_from_elements(el, b->gm(), mjd_ref != 0.0 ? mjd_ref : now, now, pos, vel))
        return false;
    v->pos = pos;
    v->vel = vel;
    v->ref_body = b->name;
    v->flight.body = b;
    v->status = 0;
    if (prm) {
        ELEMENTS again;
        elements_from_state(pos, vel, b->gm(), now, mjd_ref != 0.0 ? mjd_ref : now, again, prm);
    }
    update_flight_state(*v);
    return true;
}

namespace {
ORBITPARAM orbit_params(const Vessel *v) {
    ELEMENTS el{};
    ORBITPARAM prm{};
    double now = world().mjd;
    elements_from_state(v->pos, v->vel, reference_body(*v).gm(), now, now, el, &prm);
    return prm;
}
}  // namespace

OBJHANDLE VESSEL::GetSMi(double &smi) const {
    HW_NOTE(rec(hw_handle_), "GetSMi");
    smi = orbit_params(rec(hw_handle_)).SMi;
    return body_handle(&reference_body(*rec(hw_handle_)));
}
OBJHANDLE VESSEL::GetArgPer(double &arg) const {
    HW_NOTE(rec(hw_handle_), "GetArgPer");
    const Vessel *v = rec(hw_handle_);
    ELEMENTS el{};
    double now = world().mjd;
    elements_from_state(v->pos, v->vel, reference_body(*v).gm(), now, now, el, nullptr);
    arg = std::fmod(el.omegab - el.theta + 4 * kPi, 2 * kPi);
    return body_handle(&reference_body(*v));
}
OBJHANDLE VESSEL::GetPeDist(double &pedist) const {
    HW_NOTE(rec(hw_handle_), "GetPeDist");
    pedist = orbit_params(rec(hw_handle_)).PeD;
    return body_handle(&reference_body(*rec(hw_handle_)));
}
OBJHANDLE VESSEL::GetApDist(double &apdist) const {
    HW_NOTE(rec(hw_handle_), "GetApDist");
    apdist = orbit_params(rec(hw_handle_)).ApD;
    return body_handle(&reference_body(*rec(hw_handle_)));
}

// ---- surface and atmosphere

OBJHANDLE VESSEL::GetSurfaceRef() const {
    HW_NOTE(rec(hw_handle_), "GetSurfaceRef");
    return body_handle(&reference_body(*rec(hw_handle_)));
}
double VESSEL::GetAltitude() const {
    HW_NOTE(rec(hw_handle_), "GetAltitude");
    return rec(hw_handle_)->flight.altitude;
}
// Without terrain the ground is the mean radius: both modes give the same.
double VESSEL::GetAltitude(AltitudeMode mode, int *reslvl) {
    HW_NOTE(rec(hw_handle_), "GetAltitude", "%d", static_cast<int>(mode));
    if (reslvl) *reslvl = 0;
    return rec(hw_handle_)->flight.altitude;
}
double VESSEL::GetPitch() const {
    HW_NOTE(rec(hw_handle_), "GetPitch");
    MATRIX3 h = horizon_of(*rec(hw_handle_));
    return std::asin(std::fmax(-1.0, std::fmin(1.0, h.m23)));  // the nose's upward part
}
double VESSEL::GetBank() const {
    HW_NOTE(rec(hw_handle_), "GetBank");
    MATRIX3 h = horizon_of(*rec(hw_handle_));
    return std::atan2(h.m21, h.m22);  // the right wing's upward part against the vessel's up
}
double VESSEL::GetYaw() const {
    HW_NOTE(rec(hw_handle_), "GetYaw");
    MATRIX3 h = horizon_of(*rec(hw_handle_));
    double yaw = std::atan2(h.m13, h.m33);  // nose: east against north
    return yaw < 0 ? yaw + 2 * kPi : yaw;
}
double VESSEL::GetSurfaceElevation() const {
    HW_NOTE(rec(hw_handle_), "GetSurfaceElevation");
    return 0.0;
}
VECTOR3 VESSEL::GetSurfaceNormal() const {
    HW_NOTE(rec(hw_handle_), "GetSurfaceNormal");
    return VECTOR3{0, 1, 0};  // a sphere: the horizon's up
}
OBJHANDLE VESSEL::GetEquPos(double &longitude, double &latitude, double &radius) const {
    HW_NOTE(rec(hw_handle_), "GetEquPos");
    const Vessel *v = rec(hw_handle_);
    longitude = v->flight.lng;
    latitude = v->flight.lat;
    radius = v->flight.radius;
    return body_handle(&reference_body(*v));
}
OBJHANDLE VESSEL::GetAtmRef() const {
    HW_NOTE(rec(hw_handle_), "GetAtmRef");
    const Vessel *v = rec(hw_handle_);
    return v->flight.in_atmosphere ? body_handle(&reference_body(*v)) : nullptr;
}
double VESSEL::GetAtmTemperature() const {
    HW_NOTE(rec(hw_handle_), "GetAtmTemperature");
    return rec(hw_handle_)->flight.temperature;
}
double VESSEL::GetAtmDensity() const {
    HW_NOTE(rec(hw_handle_), "GetAtmDensity");
    return rec(hw_handle_)->flight.density;
}
double VESSEL::GetAtmPressure() const {
    HW_NOTE(rec(hw_handle_), "GetAtmPressure");
    return rec(hw_handle_)->flight.pressure;
}
double VESSEL::GetDynPressure() const {
    HW_NOTE(rec(hw_handle_), "GetDynPressure");
    return rec(hw_handle_)->flight.dynamic_pressure;
}
double VESSEL::GetMachNumber() const {
    HW_NOTE(rec(hw_handle_), "GetMachNumber");
    return rec(hw_handle_)->flight.mach;
}
double VESSEL::GetGroundspeed() const {
    HW_NOTE(rec(hw_handle_), "GetGroundspeed");
    return length(rec(hw_handle_)->flight.ground_velocity);
}

namespace {
// A global-axes vector in the frame asked for.
bool in_frame(const Vessel &v, REFFRAME frame, const VECTOR3 &global, VECTOR3 &out) {
    switch (frame) {
        case FRAME_GLOBAL:
            out = global;
            return true;
        case FRAME_LOCAL:
            out = tmul(v.rot, global);
            return true;
        case FRAME_REFLOCAL:
            out = tmul(axes_now(reference_body(v)).rot, global);
            return true;
        case FRAME_HORIZON:
            out = mul(horizon_of(v), tmul(v.rot, global));
            return true;
    }
    return false;
}
}  // namespace

bool VESSEL::GetGroundspeedVector(REFFRAME frame, VECTOR3 &v) const {
    HW_NOTE(rec(hw_handle_), "GetGroundspeedVector", "%d", static_cast<int>(frame));
    const Vessel *r = rec(hw_handle_);
    return in_frame(*r, frame, r->flight.ground_velocity, v);
}
double VESSEL::GetAirspeed() const {
    HW_NOTE(rec(hw_handle_), "GetAirspeed");
    return length(rec(hw_handle_)->flight.air_velocity);
}
bool VESSEL::GetAirspeedVector(REFFRAME frame, VECTOR3 &v) const {
    HW_NOTE(rec(hw_handle_), "GetAirspeedVector", "%d", static_cast<int>(frame));
    const Vessel *r = rec(hw_handle_);
    return in_frame(*r, frame, mul(r->rot, r->flight.air_velocity), v);
}
bool VESSEL::GetHorizonAirspeedVector(VECTOR3 &v) const {
    return GetAirspeedVector(FRAME_HORIZON, v);
}
bool VESSEL::GetShipAirspeedVector(VECTOR3 &v) const {
    return GetAirspeedVector(FRAME_LOCAL, v);
}
double VESSEL::GetAOA() const {
    HW_NOTE(rec(hw_handle_), "GetAOA");
    return rec(hw_handle_)->flight.aoa;
}
double VESSEL::GetSlipAngle() const {
    HW_NOTE(rec(hw_handle_), "GetSlipAngle");
    return rec(hw_handle_)->flight.slip;
}
void VESSEL::HorizonRot(const VECTOR3 &rloc, VECTOR3 &rhorizon) const {
    HW_NOTE(rec(hw_handle_), "HorizonRot", "%s", vec_text(rloc).c_str());
    rhorizon = mul(horizon_of(*rec(hw_handle_)), rloc);
}
void VESSEL::HorizonInvRot(const VECTOR3 &rhorizon, VECTOR3 &rloc) const {
    HW_NOTE(rec(hw_handle_), "HorizonInvRot", "%s", vec_text(rhorizon).c_str());
    rloc = tmul(horizon_of(*rec(hw_handle_)), rhorizon);
}

// ---- aerodynamic control mode and autopilots

DWORD VESSEL::GetADCtrlMode() const {
    HW_NOTE(rec(hw_handle_), "GetADCtrlMode");
    return rec(hw_handle_)->flight.adc_mode;
}
void VESSEL::SetADCtrlMode(DWORD mode) const {
    HW_NOTE(rec(hw_handle_), "SetADCtrlMode", "%u", static_cast<unsigned>(mode));
    Vessel *v = rec(hw_handle_);
    if (v->flight.adc_mode == (mode & 7)) return;
    v->flight.adc_mode = mode & 7;
    if (VESSEL2 *c = callbacks(v)) {
        During d("clbkADCtrlMode");
        c->clbkADCtrlMode(v->flight.adc_mode);
    }
}

namespace {
bool navmode_known(int mode) {
    return mode >= NAVMODE_KILLROT && mode <= NAVMODE_HOLDALT;
}
// The autopilots that hold an attitude exclude one another; kill rotation
// and hold altitude go with any of them.
const DWORD kAttitudeHolds =
    NAVBIT_HLEVEL | NAVBIT_PROGRADE | NAVBIT_RETROGRADE | NAVBIT_NORMAL | NAVBIT_ANTINORMAL;

// Each autopilot that goes on or off reaches the module.
void tell_navmode(Vessel *v, int mode, bool active) {
    if (VESSEL2 *c = callbacks(v)) {
        During d("clbkNavMode");
        c->clbkNavMode(mode, active);
    }
}
}  // namespace

bool VESSEL::ActivateNavmode(int mode) {
    HW_NOTE(rec(hw_handle_), "ActivateNavmode", "%d", mode);
    if (!navmode_known(mode)) return false;
    Vessel *v = rec(hw_handle_);
    DWORD bit = 1u << (mode - 1), &m = v->flight.navmodes;
    if (m & bit) return false;
    DWORD ended = bit & kAttitudeHolds ? m & kAttitudeHolds : 0;
    m = (m & ~ended) | bit;
    if (mode != NAVMODE_KILLROT) say_unsupported("the autopilots other than kill rotation");
    for (int n = NAVMODE_KILLROT; n <= NAVMODE_HOLDALT; ++n)
        if (ended & (1u << (n - 1))) tell_navmode(v, n, false);
    tell_navmode(v, mode, true);
    return true;
}
bool VESSEL::DeactivateNavmode(int mode) {
    HW_NOTE(rec(hw_handle_), "DeactivateNavmode", "%d", mode);
    if (!navmode_known(mode)) return false;
    Vessel *v = rec(hw_handle_);
    DWORD bit = 1u << (mode - 1), &m = v->flight.navmodes;
    if (!(m & bit)) return false;
    m &= ~bit;
    tell_navmode(v, mode, false);
    return true;
}
bool VESSEL::ToggleNavmode(int mode) {
    return GetNavmodeState(mode) ? DeactivateNavmode(mode) : ActivateNavmode(mode);
}
bool VESSEL::GetNavmodeState(int mode) {
    HW_NOTE(rec(hw_handle_), "GetNavmodeState", "%d", mode);
    return navmode_known(mode) && (rec(hw_handle_)->flight.navmodes & (1u << (mode - 1)));
}
bool VESSEL::GetHoverHoldAltitude(double &alt, bool &terrainalt) {
    HW_NOTE(rec(hw_handle_), "GetHoverHoldAltitude");
    const FlightState &f = rec(hw_handle_)->flight;
    alt = f.hover_hold_alt;
    terrainalt = f.hover_hold_terrain;
    return (f.navmodes & NAVBIT_HOLDALT) != 0;
}
void VESSEL::SetHoverHoldAltitude(double alt, bool terrainalt) {
    HW_NOTE(rec(hw_handle_), "SetHoverHoldAltitude", "%g, %d", alt, terrainalt ? 1 : 0);
    FlightState &f = rec(hw_handle_)->flight;
    f.hover_hold_alt = alt;
    f.hover_hold_terrain = terrainalt;
}
