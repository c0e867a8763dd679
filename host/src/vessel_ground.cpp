// VESSEL: touchdown points in both forms, friction, wheel brakes, ground
// contact and the flight status.
#include <algorithm>

#include "flight/flight.h"
#include "handles.h"

using namespace hwhost;

namespace {

// The three-point form's springs: 20 times the empty mass per metre, but
// 1e6 while the empty mass is still the simulator's default of 1000 kg.
double three_point_stiffness(const Vessel &v) {
    return v.empty_mass == 1000.0 ? 1e6 : 20.0 * v.empty_mass;
}

// Any new touchdown set lifts a landed vessel off: it flies from the next frame.
void touchdown_changed(Vessel &v) {
    if (v.status == 1) v.flight.lift_off = true;
}

}  // namespace

void VESSEL::SetTouchdownPoints(const VECTOR3 &pt1, const VECTOR3 &pt2, const VECTOR3 &pt3) const {
    HW_NOTE(rec(hw_handle_), "SetTouchdownPoints", "%s, %s, %s", vec_text(pt1).c_str(),
            vec_text(pt2).c_str(), vec_text(pt3).c_str());
    Vessel *v = rec(hw_handle_);
    v->touchdown[0] = pt1;
    v->touchdown[1] = pt2;
    v->touchdown[2] = pt3;
    double k = three_point_stiffness(*v);
    v->contact_points.clear();
    for (const VECTOR3 &p : v->touchdown)
        v->contact_points.push_back(TOUCHDOWNVTX{p, k, 0.1 * k, v->friction_lat, v->friction_lng});
    touchdown_changed(*v);
}

void VESSEL::SetTouchdownPoints(const TOUCHDOWNVTX *tdvtx, DWORD ntdvtx) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "SetTouchdownPoints", "%s, %u", tdvtx ? "list" : "null",
            static_cast<unsigned>(ntdvtx));
    if (!tdvtx || ntdvtx < 3) return;  // the gear needs three points
    v->contact_points.assign(tdvtx, tdvtx + ntdvtx);
    for (int i = 0; i < 3; ++i) v->touchdown[i] = tdvtx[i].pos;
    touchdown_changed(*v);
}

void VESSEL::GetTouchdownPoints(VECTOR3 &pt1, VECTOR3 &pt2, VECTOR3 &pt3) const {
    HW_NOTE(rec(hw_handle_), "GetTouchdownPoints");
    const Vessel *v = rec(hw_handle_);
    pt1 = v->touchdown[0];
    pt2 = v->touchdown[1];
    pt3 = v->touchdown[2];
}

bool VESSEL::GetTouchdownPoint(TOUCHDOWNVTX &tdvtx, DWORD idx) const {
    HW_NOTE(rec(hw_handle_), "GetTouchdownPoint", "%u", static_cast<unsigned>(idx));
    const Vessel *v = rec(hw_handle_);
    if (idx >= v->contact_points.size()) return false;
    tdvtx = v->contact_points[idx];
    return true;
}

DWORD VESSEL::GetTouchdownPointCount() const {
    HW_NOTE(rec(hw_handle_), "GetTouchdownPointCount");
    return static_cast<DWORD>(rec(hw_handle_)->contact_points.size());
}

double VESSEL::GetCOG_elev() const {
    HW_NOTE(rec(hw_handle_), "GetCOG_elev");
    return cog_elevation(*rec(hw_handle_));
}

void VESSEL::SetSurfaceFrictionCoeff(double mu_lng, double mu_lat) const {
    HW_NOTE(rec(hw_handle_), "SetSurfaceFrictionCoeff", "%g, %g", mu_lng, mu_lat);
    Vessel *v = rec(hw_handle_);
    v->friction_lng = mu_lng;
    v->friction_lat = mu_lat;
}

void VESSEL::SetWheelbrakeLevel(double level, int which, bool permanent) const {
    HW_NOTE(rec(hw_handle_), "SetWheelbrakeLevel", "%g, %d, %d", level, which, permanent ? 1 : 0);
    FlightState &f = rec(hw_handle_)->flight;
    double l = level < 0 ? 0 : (level > 1 ? 1 : level);
    double *to = permanent ? f.wheelbrake : f.wheelbrake_once;
    if (which == 0 || which == 1) to[0] = l;
    if (which == 0 || which == 2) to[1] = l;
}

double VESSEL::GetWheelbrakeLevel(int which) const {
    HW_NOTE(rec(hw_handle_), "GetWheelbrakeLevel", "%d", which);
    const FlightState &f = rec(hw_handle_)->flight;
    double l = std::max(f.wheelbrake[0], f.wheelbrake_once[0]);
    double r = std::max(f.wheelbrake[1], f.wheelbrake_once[1]);
    return which == 1 ? l : which == 2 ? r : 0.5 * (l + r);
}

bool VESSEL::GroundContact() const {
    HW_NOTE(rec(hw_handle_), "GroundContact");
    const Vessel *v = rec(hw_handle_);
    return v->status == 1 || v->flight.contact;
}

DWORD VESSEL::GetFlightStatus() const {
    HW_NOTE(rec(hw_handle_), "GetFlightStatus");
    return rec(hw_handle_)->status == 1 ? 1u : 0u;
}
