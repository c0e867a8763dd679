// VESSEL: airfoils, control surfaces, variable drag elements; the host's drag
// formulas. The frame loop calls the airfoil functions and reads the drag
// factors (frame.cpp).
#include <algorithm>
#include <cmath>

#include "handles.h"

using namespace hwhost;

namespace {
AIRFOILHANDLE add_airfoil(Vessel *v, Airfoil a) {
    a.id = v->flight.next_aero_id++;
    v->airfoils.push_back(a);
    return reinterpret_cast<AIRFOILHANDLE>(static_cast<uintptr_t>(a.id + 1));
}
// Handles of airfoils and surfaces are their id + 1, so a deletion never
// makes a handle name another.
template <class T>
typename std::vector<T>::iterator by_handle(std::vector<T> &parts, const void *h) {
    auto id = static_cast<int>(reinterpret_cast<uintptr_t>(h)) - 1;
    return std::find_if(parts.begin(), parts.end(), [id](const T &p) { return p.id == id; });
}
CTRLSURFHANDLE add_surface(Vessel *v, ControlSurface c, double delay) {
    c.delay = delay;
    c.id = v->flight.next_aero_id++;
    v->control_surfaces.push_back(c);
    return reinterpret_cast<CTRLSURFHANDLE>(static_cast<uintptr_t>(c.id + 1));
}
}  // namespace

AIRFOILHANDLE VESSEL::CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3 &ref,
                                     AirfoilCoeffFuncEx cf, void *context, double c, double S,
                                     double A) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateAirfoil3", "%d, %s, %s, %s, %g, %g, %g", static_cast<int>(align),
            vec_text(ref).c_str(), cf ? "func" : "null", context ? "context" : "null", c, S, A);
    return add_airfoil(v, Airfoil{align, ref, cf, context, c, S, A, 0, 0, 0});
}

CTRLSURFHANDLE VESSEL::CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                             const VECTOR3 &ref, int axis, UINT anim) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateControlSurface2", "%d, %g, %g, %s, %d, %d", static_cast<int>(type), area, dCl,
            vec_text(ref).c_str(), axis, static_cast<int>(anim));
    return add_surface(v, ControlSurface{type, area, dCl, ref, axis, anim}, 1.0);
}

void VESSEL::CreateVariableDragElement(const double *drag, double factor,
                                       const VECTOR3 &ref) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateVariableDragElement", "%s, %g, %s", drag ? "ptr" : "null", factor,
            vec_text(ref).c_str());
    v->drag_elements.push_back(DragElement{drag, factor, ref});
}

void VESSEL::ClearAirfoilDefinitions() const {
    HW_NOTE(rec(hw_handle_), "ClearAirfoilDefinitions");
    rec(hw_handle_)->airfoils.clear();
}
void VESSEL::ClearControlSurfaceDefinitions() const {
    HW_NOTE(rec(hw_handle_), "ClearControlSurfaceDefinitions");
    rec(hw_handle_)->control_surfaces.clear();
}
void VESSEL::ClearVariableDragElements() const {
    HW_NOTE(rec(hw_handle_), "ClearVariableDragElements");
    rec(hw_handle_)->drag_elements.clear();
}

// ---- the other airfoil forms, surfaces and scales

void VESSEL::CreateAirfoil(AIRFOIL_ORIENTATION align, const VECTOR3 &ref, AirfoilCoeffFunc cf,
                           double c, double S, double A) const {
    CreateAirfoil2(align, ref, cf, c, S, A);
}
AIRFOILHANDLE VESSEL::CreateAirfoil2(AIRFOIL_ORIENTATION align, const VECTOR3 &ref,
                                     AirfoilCoeffFunc cf, double c, double S, double A) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateAirfoil2", "%d, %s, %s, %g, %g, %g", static_cast<int>(align),
            vec_text(ref).c_str(), cf ? "func" : "null", c, S, A);
    Airfoil a{align, ref, nullptr, nullptr, c, S, A, 0, 0, 0};
    a.plain_func = cf;
    return add_airfoil(v, a);
}
AIRFOILHANDLE VESSEL::CreateAirfoil4(const VECTOR3 &ref, AirfoilCoeffFuncEx2 cf, void *context,
                                     double c, double S, double A) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateAirfoil4", "%s, %s, %s, %g, %g, %g", vec_text(ref).c_str(),
            cf ? "func" : "null", context ? "context" : "null", c, S, A);
    Airfoil a{LIFT_VERTICAL, ref, nullptr, context, c, S, A, 0, 0, 0};
    a.force_func = cf;
    return add_airfoil(v, a);
}
namespace {
// The SDK hands every form of coefficient function through AirfoilCoeffFunc;
// the generic function type in between is the cast the language allows.
template <class To, class From>
To function_cast(From f) {
    return reinterpret_cast<To>(reinterpret_cast<void (*)()>(f));
}
}  // namespace

bool VESSEL::GetAirfoilParam(AIRFOILHANDLE hAirfoil, VECTOR3 *ref, AirfoilCoeffFunc *cf,
                             void **context, double *c, double *S, double *A) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "GetAirfoilParam");
    auto it = by_handle(v->airfoils, hAirfoil);
    if (it == v->airfoils.end()) return false;
    if (ref) *ref = it->ref;
    if (cf)
        *cf = it->plain_func ? it->plain_func
              : it->func     ? function_cast<AirfoilCoeffFunc>(it->func)
                             : function_cast<AirfoilCoeffFunc>(it->force_func);
    if (context) *context = it->context;
    if (c) *c = it->chord;
    if (S) *S = it->area;
    if (A) *A = it->aspect;
    return true;
}

void VESSEL::EditAirfoil(AIRFOILHANDLE hAirfoil, DWORD flag, const VECTOR3 &ref,
                         AirfoilCoeffFunc cf, double c, double S, double A) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "EditAirfoil", "%u, %s, %g, %g, %g", static_cast<unsigned>(flag),
            vec_text(ref).c_str(), c, S, A);
    auto it = by_handle(v->airfoils, hAirfoil);
    if (it == v->airfoils.end()) return;
    if (flag & 0x01) it->ref = ref;
    if (flag & 0x02) {
        // The new function has the airfoil's own form, cast as the caller had to.
        if (it->func)
            it->func = function_cast<AirfoilCoeffFuncEx>(cf);
        else if (it->force_func)
            it->force_func = function_cast<AirfoilCoeffFuncEx2>(cf);
        else
            it->plain_func = cf;
    }
    if (flag & 0x04) it->chord = c;
    if (flag & 0x08) it->area = S;
    if (flag & 0x10) it->aspect = A;
}

bool VESSEL::DelAirfoil(AIRFOILHANDLE hAirfoil) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelAirfoil");
    auto it = by_handle(v->airfoils, hAirfoil);
    if (it == v->airfoils.end()) return false;
    v->airfoils.erase(it);
    return true;
}

void VESSEL::CreateControlSurface(AIRCTRL_TYPE type, double area, double dCl, const VECTOR3 &ref,
                                  int axis, UINT anim) const {
    CreateControlSurface3(type, area, dCl, ref, axis, 1.0, anim);
}
CTRLSURFHANDLE VESSEL::CreateControlSurface3(AIRCTRL_TYPE type, double area, double dCl,
                                             const VECTOR3 &ref, int axis, double delay,
                                             UINT anim) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateControlSurface3", "%d, %g, %g, %s, %d, %g, %d", static_cast<int>(type), area,
            dCl, vec_text(ref).c_str(), axis, delay, static_cast<int>(anim));
    return add_surface(v, ControlSurface{type, area, dCl, ref, axis, anim}, delay);
}
bool VESSEL::DelControlSurface(CTRLSURFHANDLE hCtrlSurf) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelControlSurface");
    auto it = by_handle(v->control_surfaces, hCtrlSurf);
    if (it == v->control_surfaces.end()) return false;
    v->control_surfaces.erase(it);
    return true;
}
void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE type, double level) const {
    SetControlSurfaceLevel(type, level, false);
}
void VESSEL::SetControlSurfaceLevel(AIRCTRL_TYPE type, double level, bool direct) const {
    HW_NOTE(rec(hw_handle_), "SetControlSurfaceLevel", "%d, %g, %d", static_cast<int>(type), level,
            direct ? 1 : 0);
    if (type < 0 || type >= kSurfaceTypes || !std::isfinite(level)) return;
    FlightState &f = rec(hw_handle_)->flight;
    f.surface_permanent[type] = level < -1 ? -1 : (level > 1 ? 1 : level);
    if (direct) f.surface_level[type] = f.surface_permanent[type];
}
double VESSEL::GetControlSurfaceLevel(AIRCTRL_TYPE type) const {
    HW_NOTE(rec(hw_handle_), "GetControlSurfaceLevel", "%d", static_cast<int>(type));
    if (type < 0 || type >= kSurfaceTypes) return 0.0;
    return rec(hw_handle_)->flight.surface_level[type];
}

double VESSEL::GetWingAspect() const {
    HW_NOTE(rec(hw_handle_), "GetWingAspect");
    return rec(hw_handle_)->wing_aspect;
}
double VESSEL::GetWingEffectiveness() const {
    HW_NOTE(rec(hw_handle_), "GetWingEffectiveness");
    return rec(hw_handle_)->wing_effectiveness;
}
double VESSEL::GetPitchMomentScale() const {
    HW_NOTE(rec(hw_handle_), "GetPitchMomentScale");
    return rec(hw_handle_)->pitch_moment_scale;
}
double VESSEL::GetYawMomentScale() const {
    HW_NOTE(rec(hw_handle_), "GetYawMomentScale");
    return rec(hw_handle_)->bank_moment_scale;
}
void VESSEL::SetYawMomentScale(double scale) const {
    HW_NOTE(rec(hw_handle_), "SetYawMomentScale", "%g", scale);
    rec(hw_handle_)->bank_moment_scale = scale;
}
double VESSEL::GetBankMomentScale() const {
    HW_NOTE(rec(hw_handle_), "GetBankMomentScale");
    return rec(hw_handle_)->bank_moment_scale;
}
double VESSEL::GetTrimScale() const {
    HW_NOTE(rec(hw_handle_), "GetTrimScale");
    return rec(hw_handle_)->flight.trim_scale;
}
void VESSEL::SetTrimScale(double scale) const {
    HW_NOTE(rec(hw_handle_), "SetTrimScale", "%g", scale);
    rec(hw_handle_)->flight.trim_scale = scale;
}
void VESSEL::SetLiftCoeffFunc(LiftCoeffFunc lcf) const {
    HW_NOTE(rec(hw_handle_), "SetLiftCoeffFunc", "%s", lcf ? "func" : "null");
    rec(hw_handle_)->flight.lift_func = lcf;
}
