// The simulator's two aerodynamic models. Without airfoils: drag from the cw
// coefficients (with its factor 1/2 and without cw_z_neg), lift only from a
// lift function, moments from the moment scales. With airfoils: the module's
// coefficient functions, control surfaces and drag elements. Both damp the
// rotation (rot_drag).
#include "flight/aero.h"

#include <algorithm>
#include <cmath>

#include "flight/flight.h"
#include "world.h"

namespace hwhost {

namespace {

const double kAirViscosity = 1.7894e-5;  // the simulator's value, kg/(m s)

VECTOR3 norm_or_zero(const VECTOR3 &a) {
    double l = length(a);
    return l > 0 ? a / l : VECTOR3{0, 0, 0};
}

struct Flow {
    VECTOR3 v, drag_dir, lift_dir, side_dir;
    double speed, q, rho, mach;
};

void legacy_model(Vessel &v, const Flow &f, double mass, VECTOR3 &force, VECTOR3 &torque) {
    VECTOR3 vh = f.v / f.speed;
    const VECTOR3 &cs = v.cross_sections;
    double drag = f.q * 0.5 *
                  (v.cw[2] * cs.x * std::fabs(vh.x) + v.cw[3] * cs.y * std::fabs(vh.y) +
                   v.cw[0] * cs.z * std::fabs(vh.z));
    VECTOR3 lift{0, 0, 0};
    double aoa = std::atan2(-f.v.y, f.v.z);
    if (v.flight.lift_func) {
        double cl;
        {
            During d("lift function");
            cl = v.flight.lift_func(aoa);
        }
        lift = f.lift_dir * (cl * f.q * cs.y);
        double wing = v.wing_aspect * v.wing_effectiveness;
        if (wing > 0) drag += length(lift) * std::fabs(cl) / wing;
    }
    v.flight.drag = f.drag_dir * drag;
    v.flight.lift = lift;
    force += v.flight.drag + lift;
    double trim = v.flight.surface_level[AIRCTRL_ELEVATORTRIM];
    double alpha_m = aoa - v.flight.trim_scale * trim;
    double beta = std::atan2(f.v.x, f.v.z);
    double k = v.size * mass * f.rho * f.speed;
    torque.x -= k * cs.y * std::sin(alpha_m) * v.pitch_moment_scale;
    torque.y -= k * cs.x * std::sin(beta) * v.bank_moment_scale;
}

void add_at(const VECTOR3 &f, const VECTOR3 &ref, VECTOR3 &force, VECTOR3 &torque) {
    force += f;
    torque += crossp(f, ref);
}

void airfoil_model(Vessel &v, const Flow &f, VECTOR3 &force, VECTOR3 &torque) {
    if (f.v.z == 0) return;  // as the simulator: no airfoil forces in this step
    const VECTOR3 &cs = v.cross_sections;
    double alpha = std::atan2(-f.v.y, f.v.z), beta = std::atan2(-f.v.x, f.v.z);
    VECTOR3 lift{0, 0, 0}, drag{0, 0, 0};
    for (Airfoil &a : v.airfoils) {
        double re = f.rho * f.speed * a.chord / kAirViscosity;
        double s = a.area;
        if (a.force_func) {
            double ca = 0, cn = 0, cy = 0, cl = 0, cm = 0, cn_yaw = 0;
            {
                During d("airfoil function");
                a.force_func(v.iface, -f.v / f.speed, alpha, beta, 0.0, f.mach, re, a.context, &ca,
                             &cn, &cy, &cl, &cm, &cn_yaw);
            }
            double qs = f.q * s;
            VECTOR3 fa{qs * cy, qs * cn, -qs * ca};
            add_at(fa, a.ref, force, torque);
            drag += f.drag_dir * dotp(fa, f.drag_dir);
            lift += fa - f.drag_dir * dotp(fa, f.drag_dir);
            torque.x += cm * qs * a.chord;
            torque.y -= cn_yaw * qs * a.chord;
            torque.z -= cl * qs * a.chord;
            continue;
        }
        bool vertical = a.align == LIFT_VERTICAL;
        double angle = vertical ? alpha : beta;
        a.cl = a.cm = a.cd = 0;
        if (a.func) {
            During d("airfoil function");
            a.func(v.iface, angle, f.mach, re, a.context, &a.cl, &a.cm, &a.cd);
        } else if (a.plain_func) {
            During d("airfoil function");
            a.plain_func(angle, f.mach, re, &a.cl, &a.cm, &a.cd);
        }
        if (s == 0)  // the simulator's stand-in area (A_z twice for horizontal ones)
            s = std::fabs(f.drag_dir.z) * cs.z +
                (vertical ? std::fabs(f.drag_dir.y) * cs.y : std::fabs(f.drag_dir.x) * cs.z);
        VECTOR3 l = (vertical ? f.lift_dir : f.side_dir) * (f.q * s * a.cl);
        VECTOR3 d = f.drag_dir * (f.q * s * a.cd);
        add_at(l + d, a.ref, force, torque);
        lift += l;
        drag += d;
        double moment = a.cm * f.q * a.area * a.chord;
        if (vertical)
            torque.x += moment;
        else
            torque.y += moment;
    }
    for (const ControlSurface &c : v.control_surfaces) {
        double level = c.type >= 0 && c.type < kSurfaceTypes ? v.flight.surface_level[c.type] : 0;
        if (level == 0) continue;
        int axis = c.axis;
        if (axis == AIRCTRL_AXIS_AUTO)
            axis = c.type == AIRCTRL_RUDDER || c.type == AIRCTRL_RUDDERTRIM ? AIRCTRL_AXIS_YPOS
                   : c.type == AIRCTRL_AILERON && c.ref.x <= 0              ? AIRCTRL_AXIS_XNEG
                                                                            : AIRCTRL_AXIS_XPOS;
        VECTOR3 dir = axis == AIRCTRL_AXIS_XPOS   ? f.lift_dir
                      : axis == AIRCTRL_AXIS_XNEG ? -f.lift_dir
                      : axis == AIRCTRL_AXIS_YPOS ? f.side_dir
                                                  : -f.side_dir;
        VECTOR3 d = f.drag_dir * (std::fabs(level) * c.area * f.q);
        VECTOR3 l = dir * (-level * c.area * f.q * c.dCl);
        add_at(d + l, c.ref, force, torque);
        drag += d;
        lift += l;
    }
    for (size_t i = 0; i < v.drag_elements.size(); ++i) {
        const DragElement &e = v.drag_elements[i];
        if (!e.drag) continue;
        VECTOR3 d = f.drag_dir * (*e.drag * e.factor * f.q);
        add_at(d, e.ref, force, torque);
        drag += d;
    }
    v.flight.lift = lift;
    v.flight.drag = drag;
}

}  // namespace

void gather_aero(Vessel &v, double mass, double dt, VECTOR3 &force, VECTOR3 &torque) {
    FlightState &fs = v.flight;
    fs.lift = fs.drag = VECTOR3{0, 0, 0};
    if (!fs.in_atmosphere || v.status == 1 || !(fs.density > 0)) return;
    Flow f;
    f.v = fs.air_velocity;
    f.speed = length(f.v);
    f.rho = fs.density;
    f.q = fs.dynamic_pressure;
    f.mach = fs.mach;
    if (f.speed > 0) {
        f.drag_dir = -f.v / f.speed;
        f.lift_dir = norm_or_zero(VECTOR3{0, f.v.z, -f.v.y});
        f.side_dir = norm_or_zero(VECTOR3{f.v.z, 0, -f.v.x});
        if (v.airfoils.empty())
            legacy_model(v, f, mass, force, torque);
        else
            airfoil_model(v, f, force, torque);
    }
    // Rotation damping.
    const VECTOR3 &w = v.vrot, &r = v.rot_drag, j = moments(v);
    double wv[3] = {w.x, w.y, w.z}, rv[3] = {r.x, r.y, r.z}, jv[3] = {j.x, j.y, j.z}, t[3];
    if (v.airfoils.empty()) {
        for (int i = 0; i < 3; ++i) t[i] = v.size * mass * f.rho * rv[i] * wv[i];
    } else {
        double q1 = 0.5 * f.rho * (f.speed + 30) * (f.speed + 30);
        for (int i = 0; i < 3; ++i)
            t[i] = std::min(q1 * v.cross_sections.y * rv[i], mass * jv[i] / dt) * wv[i];
    }
    torque -= VECTOR3{t[0], t[1], t[2]};
}

void move_control_surfaces(Vessel &v, double dt) {
    FlightState &f = v.flight;
    for (int type = 0; type < kSurfaceTypes; ++type) {
        double target =
            std::max(-1.0, std::min(1.0, f.surface_permanent[type] + f.surface_once[type]));
        f.surface_once[type] = 0;
        double delay = -1;
        for (const ControlSurface &c : v.control_surfaces)
            if (c.type == type) delay = delay < 0 ? c.delay : std::min(delay, c.delay);
        double &level = f.surface_level[type];
        if (delay <= 0) {
            level = target;  // no surface of the type (or no delay): at once
            continue;
        }
        double step = dt / delay;
        level = level < target ? std::min(target, level + step) : std::max(target, level - step);
    }
    // A surface tied to an animation shows its level: state 0.5 is neutral,
    // 0 and 1 the full deflections.
    for (const ControlSurface &c : v.control_surfaces) {
        if (c.anim == static_cast<UINT>(-1) || c.type < 0 || c.type >= kSurfaceTypes) continue;
        if (c.anim >= v.animations.size() || !v.animations[c.anim]) continue;
        Animation &a = *v.animations[c.anim];
        double state = 0.5 * (f.surface_level[c.type] + 1);
        if (a.deleted || a.state == state) continue;
        a.state = state;
        if (!v.animation_set) {
            v.animation_set = true;
            world().animated.push_back(&v);
        }
    }
}

}  // namespace hwhost
