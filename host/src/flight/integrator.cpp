// One frame of a vessel's flight, in the simulator's order: the forces are
// gathered once from the frame's start (thrust and propellant, aerodynamics,
// AddForce), then the motion is integrated with gravity and ground contact
// evaluated at every stage, the method and substeps chosen from the frame's
// length and the rotation rate. A landed vessel is not integrated: it rides
// on its turning body until a force lifts it off.
#include <algorithm>
#include <cmath>

#include "flight/aero.h"
#include "flight/atmosphere.h"
#include "flight/elements.h"
#include "flight/flight.h"
#include "flight/ground.h"
#include "flight/thrust.h"
#include "world.h"

namespace hwhost {

namespace {

const double kPi = 3.14159265358979323846;
const double kDegree = kPi / 180.0;
const double kMaxSpin = 100 * kPi;  // rad/s, the simulator's safety limit
const double kMinMass = 1.0;        // kg: a vessel of no mass flies as one of 1 kg

// The method levels of the simulator's default table: the frame length and
// the turn per frame each level takes, and what one substep should cover.
struct Level {
    int order;  // 2: midpoint rule, 4: classic Runge-Kutta
    double time_limit, angle_limit, time_target, angle_target;
};
const Level kLevels[] = {
    {2, 0.5, 1 * kDegree, 0.1, 0.2 * kDegree},
    {4, 10, 4 * kDegree, 2, 2 * kDegree},
    {4, 100, 10 * kDegree, 20, 5 * kDegree},  // RK4 stands in for the simulator's RK6
    {4, 1e300, 1e300, 200, 20 * kDegree},     // and for its RK8
};
const int kMaxSubsteps = 10;
// In ground contact: substeps short enough for the stiff springs (a few ms).
const double kContactStep = 0.002;
const int kMaxContactSubsteps = 2000;

// The rotation by the small vector t (vessel frame), R <- R * turn(t): the
// simulator's left-handed sense (+x pitches the nose up).
MATRIX3 turn(const VECTOR3 &t) {
    double a = length(t);
    if (!(a > 0) || !std::isfinite(a)) return identity();
    return axis_rotation(t / a, -a);
}

// Keeps a rotation matrix orthonormal (Gram-Schmidt on its columns).
MATRIX3 orthonormal(const MATRIX3 &m) {
    VECTOR3 z = unit(VECTOR3{m.m13, m.m23, m.m33});
    VECTOR3 y{m.m12, m.m22, m.m32};
    y = unit(y - z * dotp(y, z));
    VECTOR3 x = crossp(y, z);  // right-handed components: x = y x z
    return _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

bool finite(const VECTOR3 &a) {
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}
bool finite(const MATRIX3 &m) {
    return finite(VECTOR3{m.m11, m.m12, m.m13}) && finite(VECTOR3{m.m21, m.m22, m.m23}) &&
           finite(VECTOR3{m.m31, m.m32, m.m33});
}

// Point-mass gravity; inside the body, the field of a uniform sphere (so a
// vessel placed at the centre feels none instead of a division by zero).
VECTOR3 gravity(const Body &b, const VECTOR3 &pos) {
    double d = std::max(length(pos), b.radius);
    if (!(d > 0)) return VECTOR3{0, 0, 0};  // free space, or at the centre itself
    return pos * (-b.gm() / (d * d * d));
}

struct Frame {
    const Vessel *v;
    const Body *body;
    VECTOR3 omega;          // the body's spin, global axes
    VECTOR3 force, torque;  // gathered at the frame's start, vessel frame
    VECTOR3 j;              // moments per unit mass
    double mass, h;
    bool ground;  // contact is tested at every stage
    bool touched;
};

struct Rate {
    VECTOR3 dpos, dvel, dturn, dvrot;
};

// The state's rates at a stage: t is the turn since the substep's start.
Rate rates(Frame &f, const Motion &m0, const VECTOR3 &pos, const VECTOR3 &vel, const VECTOR3 &t,
           const VECTOR3 &w) {
    Motion s{pos, vel, mul(m0.rot, turn(t)), w};
    VECTOR3 force = f.force, torque = f.torque;
    if (f.ground && contact_forces(*f.v, *f.body, f.omega, s, f.mass, f.h, force, torque))
        f.touched = true;
    Rate r;
    r.dpos = vel;
    r.dvel = gravity(*f.body, pos) + mul(s.rot, force) / f.mass;
    r.dturn = w;
    VECTOR3 tq = torque / f.mass;
    const VECTOR3 &j = f.j;
    r.dvrot =
        VECTOR3{(tq.x - (j.y - j.z) * w.y * w.z) / j.x, (tq.y - (j.z - j.x) * w.z * w.x) / j.y,
                (tq.z - (j.x - j.y) * w.x * w.y) / j.z};
    return r;
}

void substep(Frame &f, Motion &m, int order) {
    const double h = f.h;
    const VECTOR3 zero{0, 0, 0};
    if (order == 2) {  // the midpoint rule
        Rate k1 = rates(f, m, m.pos, m.vel, zero, m.vrot);
        Rate k2 = rates(f, m, m.pos + k1.dpos * (h / 2), m.vel + k1.dvel * (h / 2),
                        k1.dturn * (h / 2), m.vrot + k1.dvrot * (h / 2));
        m.pos += k2.dpos * h;
        m.vel += k2.dvel * h;
        m.rot = mul(m.rot, turn(k2.dturn * h));
        m.vrot += k2.dvrot * h;
    } else {
        Rate k1 = rates(f, m, m.pos, m.vel, zero, m.vrot);
        Rate k2 = rates(f, m, m.pos + k1.dpos * (h / 2), m.vel + k1.dvel * (h / 2),
                        k1.dturn * (h / 2), m.vrot + k1.dvrot * (h / 2));
        Rate k3 = rates(f, m, m.pos + k2.dpos * (h / 2), m.vel + k2.dvel * (h / 2),
                        k2.dturn * (h / 2), m.vrot + k2.dvrot * (h / 2));
        Rate k4 = rates(f, m, m.pos + k3.dpos * h, m.vel + k3.dvel * h, k3.dturn * h,
                        m.vrot + k3.dvrot * h);
        auto sum = [h](const VECTOR3 &a, const VECTOR3 &b, const VECTOR3 &c, const VECTOR3 &d) {
            return (a + b * 2 + c * 2 + d) * (h / 6);
        };
        m.pos += sum(k1.dpos, k2.dpos, k3.dpos, k4.dpos);
        m.vel += sum(k1.dvel, k2.dvel, k3.dvel, k4.dvel);
        m.rot = mul(m.rot, turn(sum(k1.dturn, k2.dturn, k3.dturn, k4.dturn)));
        m.vrot += sum(k1.dvrot, k2.dvrot, k3.dvrot, k4.dvrot);
    }
    m.rot = orthonormal(m.rot);
    double spin = length(m.vrot);
    if (spin > kMaxSpin) m.vrot *= kMaxSpin / spin;
}

// Level and substeps of the simulator's table for a frame of dt at spin w.
void choose_method(double dt, double w, int &order, int &substeps) {
    int level = 0;
    while (level < 3 && !(dt < kLevels[level].time_limit)) ++level;
    while (level < 3 && w * dt >= kLevels[level].angle_limit) ++level;
    const Level &l = kLevels[level];
    double n = std::ceil(std::max(dt / l.time_target, w * dt / l.angle_target));
    order = l.order;
    substeps = static_cast<int>(std::min<double>(kMaxSubsteps, std::max(1.0, n)));
}

// Two-body propagation over dt plus the vessel's own forces, for a frame that
// covers more than 1 % of an orbit (the simulator's orbit stabilisation).
bool kepler_step(Frame &f, Motion &m, double dt) {
    double r = length(m.pos), v = length(m.vel);
    if (!(r > f.body->radius) || !(f.body->gm() > 0) || v * dt / (2 * kPi * r) <= 0.01)
        return false;
    ELEMENTS el;
    double mjd = world().mjd;
    if (!elements_from_state(m.pos, m.vel, f.body->gm(), mjd, mjd, el, nullptr)) return false;
    VECTOR3 pos, vel;
    if (!state_from_elements(el, f.body->gm(), mjd, mjd + dt / 86400.0, pos, vel)) return false;
    VECTOR3 acc = mul(m.rot, f.force) / f.mass;
    m.pos = pos + acc * (0.5 * dt * dt);
    m.vel = vel + acc * dt;
    Frame spin = f;
    spin.h = dt;
    spin.ground = false;
    Motion turned = m;
    substep(spin, turned, 4);  // the rotation as usual
    m.rot = turned.rot;
    m.vrot = turned.vrot;
    return true;
}

void report_nonfinite(Vessel &v) {
    if (v.flight.nonfinite_reported) return;
    v.flight.nonfinite_reported = true;
    write_log("vessel " + v.name + ": its state became non-finite; held at its last finite state");
}

}  // namespace

void fly(Vessel &v, double dt) {
    if (v.parent_point) return;  // placed at its parent's point instead
    FlightState &f = v.flight;
    const Body &b = reference_body(v);
    f.body = &b;
    const double mass = std::max(vessel_mass(v), kMinMass);  // the frame's start mass
    VECTOR3 force = f.added_force, torque = f.added_torque;
    f.added_force = f.added_torque = VECTOR3{0, 0, 0};
    move_control_surfaces(v, dt);
    apply_autopilots(v, dt, mass, moments(v));
    gather_thrust(v, f.pressure, dt, force, torque);
    bool firing = length(f.thrust) > 0;
    if (v.status == 1) {
        bool lift = f.lift_off || length(force) > 0 || length(torque) > 0;
        f.lift_off = false;
        f.lift = f.drag = VECTOR3{0, 0, 0};
        f.force = force;
        f.torque = torque;
        ride(v, b);
        f.contact = true;       // it stands on its touchdown points, also in the frame it lifts off
        if (lift) lift_off(v);  // flies from the next frame on, from the ground's speed
        f.wheelbrake_once[0] = f.wheelbrake_once[1] = 0;
        end_thrust_frame(v);
        update_flight_state(v);
        return;
    }
    gather_aero(v, mass, dt, force, torque);
    f.force = force;
    f.torque = torque;
    f.weight = tmul(v.rot, gravity(b, v.pos)) * mass;
    Frame fr{&v,   &b, axes_now(b).omega,        force, torque, moments(v),
             mass, dt, near_ground(v, b, v.pos), false};
    Motion m{v.pos, v.vel, v.rot, v.vrot};
    const Motion start = m;
    const VECTOR3 w0 = v.vrot;
    bool two_body = !fr.ground && kepler_step(fr, m, dt);
    f.two_body = two_body;
    if (!two_body) {
        int order, n;
        choose_method(dt, length(v.vrot), order, n);
        if (fr.ground) {
            order = 4;
            n = static_cast<int>(std::min<double>(kMaxContactSubsteps,
                                                  std::max(10.0, std::ceil(dt / kContactStep))));
        }
        fr.h = dt / n;
        for (int i = 0; i < n; ++i) substep(fr, m, order);
    }
    f.wheelbrake_once[0] = f.wheelbrake_once[1] = 0;
    end_thrust_frame(v);
    if (!finite(m.pos) || !finite(m.vel) || !finite(m.rot) || !finite(m.vrot)) {
        report_nonfinite(v);
        m = start;
        m.vel = m.vrot = VECTOR3{0, 0, 0};
    }
    v.pos = m.pos;
    v.vel = m.vel;
    v.rot = m.rot;
    v.vrot = m.vrot;
    f.angular_acc = (v.vrot - w0) / dt;
    f.contact = fr.touched;
    update_flight_state(v);
    if (fr.touched) {
        // The landing test runs on the position fixed to the turning ground.
        VECTOR3 fixed = tmul(axes_now(b).rot, v.pos);
        if (settled(v, fixed, dt, firing)) {
            f.settle_time = 0;
            touch_down(v, b);
            update_flight_state(v);
        }
    } else {
        f.settle_time = f.settle_sample = 0;
    }
}

}  // namespace hwhost
