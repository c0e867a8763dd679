// VESSEL: construction, identity, motion queries and the physical set-up calls
// (the touchdown points are in vessel_ground.cpp).
#include <cstring>

#include "handles.h"

using namespace hwhost;

// Answers a module's calls on its vessel from the host's own record of it. The object keeps a
// handle, and rec() turns that into the record, which the methods read, write or pass to the
// status functions. Every method here but GetFlightModel and the constructor first leaves a
// journal entry through HW_NOTE, so calls can be checked later with their arguments. Setters store
// what they are given, with no range check.
VESSEL::VESSEL(OBJHANDLE h, int fmodel) : hw_version_(0), hw_handle_(h), hw_fmodel_(fmodel) {}

OBJHANDLE VESSEL::GetHandle() const {
    HW_NOTE(rec(hw_handle_), "GetHandle");
    return hw_handle_;
}
char *VESSEL::GetName() const {
    HW_NOTE(rec(hw_handle_), "GetName");
    // The interface asks for a plain char *, hence the cast. It points into the record's own
    // string, so it is for reading only and lasts no longer than that string.
    return const_cast<char *>(rec(hw_handle_)->name.c_str());
}
char *VESSEL::GetClassNameA() const {
    HW_NOTE(rec(hw_handle_), "GetClassNameA");
    return const_cast<char *>(rec(hw_handle_)->class_name.c_str());
}
int VESSEL::GetFlightModel() const {
    return hw_fmodel_;
}

void VESSEL::GetStatusEx(void *status) const {
    HW_NOTE(rec(hw_handle_), "GetStatusEx");
    auto *vs = static_cast<VESSELSTATUS2 *>(status);
    if (vs && vs->version == 2) hwhost::fill_status(rec(hw_handle_), vs);
}
void VESSEL::DefSetStateEx(const void *status) const {
    HW_NOTE(rec(hw_handle_), "DefSetStateEx");
    hwhost::apply_status(rec(hw_handle_), static_cast<const VESSELSTATUS2 *>(status));
}
void VESSEL::GetGlobalPos(VECTOR3 &pos) const {
    HW_NOTE(rec(hw_handle_), "GetGlobalPos");
    pos = rec(hw_handle_)->pos;
}
void VESSEL::GetGlobalVel(VECTOR3 &vel) const {
    HW_NOTE(rec(hw_handle_), "GetGlobalVel");
    vel = rec(hw_handle_)->vel;
}
void VESSEL::GetRotationMatrix(MATRIX3 &R) const {
    HW_NOTE(rec(hw_handle_), "GetRotationMatrix");
    R = rec(hw_handle_)->rot;
}
void VESSEL::Local2Global(const VECTOR3 &local, VECTOR3 &global) const {
    HW_NOTE(rec(hw_handle_), "Local2Global", "%s", vec_text(local).c_str());
    const Vessel *v = rec(hw_handle_);
    global = mul(v->rot, local) + v->pos;
}
void VESSEL::Global2Local(const VECTOR3 &global, VECTOR3 &local) const {
    HW_NOTE(rec(hw_handle_), "Global2Local", "%s", vec_text(global).c_str());
    const Vessel *v = rec(hw_handle_);
    local = tmul(v->rot, global - v->pos);
}
void VESSEL::GlobalRot(const VECTOR3 &rloc, VECTOR3 &rglob) const {
    HW_NOTE(rec(hw_handle_), "GlobalRot", "%s", vec_text(rloc).c_str());
    rglob = mul(rec(hw_handle_)->rot, rloc);
}
double VESSEL::GetSize() const {
    HW_NOTE(rec(hw_handle_), "GetSize");
    return rec(hw_handle_)->size;
}
double VESSEL::GetEmptyMass() const {
    HW_NOTE(rec(hw_handle_), "GetEmptyMass");
    return rec(hw_handle_)->empty_mass;
}
double VESSEL::GetMass() const {
    HW_NOTE(rec(hw_handle_), "GetMass");
    const Vessel *v = rec(hw_handle_);
    double m = v->empty_mass;
    for (const auto &p : v->propellants) m += p->mass;
    return m;
}

// ---- set-up: each call records its arguments and takes the values over

#define HW_SET_DOUBLE(member_fn, field)                    \
    void VESSEL::member_fn(double value) const {           \
        HW_NOTE(rec(hw_handle_), #member_fn, "%g", value); \
        rec(hw_handle_)->field = value;                    \
    }
#define HW_SET_VECTOR(member_fn, field, ...)                                 \
    void VESSEL::member_fn(const VECTOR3 &value) __VA_ARGS__ {               \
        HW_NOTE(rec(hw_handle_), #member_fn, "%s", vec_text(value).c_str()); \
        rec(hw_handle_)->field = value;                                      \
    }

HW_SET_DOUBLE(SetSize, size)
HW_SET_DOUBLE(SetEmptyMass, empty_mass)
HW_SET_DOUBLE(SetWingAspect, wing_aspect)
HW_SET_DOUBLE(SetWingEffectiveness, wing_effectiveness)
HW_SET_DOUBLE(SetMaxWheelbrakeForce, max_wheelbrake_force)
HW_SET_DOUBLE(SetBankMomentScale, bank_moment_scale)
HW_SET_DOUBLE(SetPitchMomentScale, pitch_moment_scale)
HW_SET_VECTOR(SetPMI, pmi, const)
HW_SET_VECTOR(SetCrossSections, cross_sections, const)
HW_SET_VECTOR(SetRotDrag, rot_drag, const)
HW_SET_VECTOR(SetAlbedoRGB, albedo, const)
HW_SET_VECTOR(SetCameraOffset, camera.offset, const)
HW_SET_VECTOR(SetCameraDefaultDirection, camera.direction, const)

bool VESSEL::SetGravityGradientDamping(double damp) const {
    HW_NOTE(rec(hw_handle_), "SetGravityGradientDamping", "%g", damp);
    rec(hw_handle_)->gravity_gradient_damping = damp;
    return true;
}

void VESSEL::SetCW(double cw_z_pos, double cw_z_neg, double cw_x, double cw_y) const {
    HW_NOTE(rec(hw_handle_), "SetCW", "%g, %g, %g, %g", cw_z_pos, cw_z_neg, cw_x, cw_y);
    double *cw = rec(hw_handle_)->cw;
    cw[0] = cw_z_pos;
    cw[1] = cw_z_neg;
    cw[2] = cw_x;
    cw[3] = cw_y;
}

void VESSEL::EnableTransponder(bool enable) const {
    HW_NOTE(rec(hw_handle_), "EnableTransponder", "%s", enable ? "true" : "false");
    rec(hw_handle_)->transponder = enable;
}

void VESSEL::InitNavRadios(DWORD nnav) const {
    HW_NOTE(rec(hw_handle_), "InitNavRadios", "%u", static_cast<unsigned>(nnav));
    rec(hw_handle_)->nav_radios = nnav;
}

void VESSEL::SetCameraShiftRange(const VECTOR3 &fwd, const VECTOR3 &lean_left,
                                 const VECTOR3 &lean_right) const {
    HW_NOTE(rec(hw_handle_), "SetCameraShiftRange", "%s, %s, %s", vec_text(fwd).c_str(),
            vec_text(lean_left).c_str(), vec_text(lean_right).c_str());
    hwhost::Camera &c = rec(hw_handle_)->camera;
    c.shift_fwd = fwd;
    c.shift_left = lean_left;
    c.shift_right = lean_right;
}

void VESSEL::SetVisibilityLimit(double vislimit, double spotlimit) const {
    HW_NOTE(rec(hw_handle_), "SetVisibilityLimit", "%g, %g", vislimit, spotlimit);
    rec(hw_handle_)->vis_limit = vislimit;
    rec(hw_handle_)->spot_limit = spotlimit;
}
