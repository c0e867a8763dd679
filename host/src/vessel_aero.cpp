// VESSEL: airfoils, control surfaces, variable drag elements; the host's drag
// formulas. The frame loop calls the airfoil functions and reads the drag
// factors (frame.cpp).
#include <cmath>

#include "handles.h"

using namespace hwhost;

AIRFOILHANDLE VESSEL::CreateAirfoil3(AIRFOIL_ORIENTATION align, const VECTOR3 &ref,
                                     AirfoilCoeffFuncEx cf, void *context, double c, double S,
                                     double A) {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateAirfoil3", "%d, %s, %s, %s, %g, %g, %g", static_cast<int>(align),
            vec_text(ref).c_str(), cf ? "func" : "null", context ? "context" : "null", c, S, A);
    v->airfoils.push_back(Airfoil{align, ref, cf, context, c, S, A, 0, 0, 0});
    return reinterpret_cast<AIRFOILHANDLE>(static_cast<uintptr_t>(v->airfoils.size()));
}

CTRLSURFHANDLE VESSEL::CreateControlSurface2(AIRCTRL_TYPE type, double area, double dCl,
                                             const VECTOR3 &ref, int axis, UINT anim) {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateControlSurface2", "%d, %g, %g, %s, %d, %d", static_cast<int>(type), area, dCl,
            vec_text(ref).c_str(), axis, static_cast<int>(anim));
    v->control_surfaces.push_back(ControlSurface{type, area, dCl, ref, axis, anim});
    return reinterpret_cast<CTRLSURFHANDLE>(static_cast<uintptr_t>(v->control_surfaces.size()));
}

void VESSEL::CreateVariableDragElement(const double *drag, double factor, const VECTOR3 &ref) {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "CreateVariableDragElement", "%s, %g, %s", drag ? "ptr" : "null", factor,
            vec_text(ref).c_str());
    v->drag_elements.push_back(DragElement{drag, factor, ref});
}

void VESSEL::ClearAirfoilDefinitions() {
    HW_NOTE(rec(hw_handle_), "ClearAirfoilDefinitions");
    rec(hw_handle_)->airfoils.clear();
}
void VESSEL::ClearControlSurfaceDefinitions() {
    HW_NOTE(rec(hw_handle_), "ClearControlSurfaceDefinitions");
    rec(hw_handle_)->control_surfaces.clear();
}
void VESSEL::ClearVariableDragElements() {
    HW_NOTE(rec(hw_handle_), "ClearVariableDragElements");
    rec(hw_handle_)->drag_elements.clear();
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
