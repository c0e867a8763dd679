// The flight model against the closed forms: one table of cases, each a
// vessel set up, flown for a while and measured against the formula, with
// the tolerance the integrator and the frame length allow.
#include <cmath>
#include <functional>
#include <string>

#include "host_fixture.h"

using namespace hwhost;

namespace {

const double kPi = 3.14159265358979323846;
const double kMoonGm = GGRAV * 7.347673176382784e22, kMoonRadius = 1.738e6;
const double kEarthGm = GGRAV * 5.973698968e24, kEarthRadius = 6.37101e6;

// The unit vector of a body's spin axis in global axes.
VECTOR3 pole_of(const char *body) {
    MATRIX3 m;
    oapiGetRotationMatrix(oapiGetGbodyByName(const_cast<char *>(body)), &m);
    return VECTOR3{m.m12, m.m22, m.m32};
}

// A rotation whose +y is `up` (and whose +z is some direction across it).
MATRIX3 facing_up(const VECTOR3 &up) {
    VECTOR3 y = unit(up);
    VECTOR3 z = unit(crossp(std::fabs(y.x) < 0.9 ? VECTOR3{1, 0, 0} : VECTOR3{0, 0, 1}, y));
    VECTOR3 x = crossp(y, z);
    return _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

// One case: a vessel made and placed, flown in frames of dt until done (or
// for `seconds`), then measured.
struct Case {
    const char *name;
    double dt, seconds;
    std::function<void(Vessel &)> setup;
    std::function<double(Vessel &)> measure;
    double expected, tolerance;
    std::function<bool(Vessel &)> done = nullptr;          // ends the run early
    std::function<void(Vessel &, double)> each = nullptr;  // before every frame
};

class FlightCheck : public HostTest {
  protected:
    Vessel *make() {
        Vessel *v = create_vessel("V", "Plain");
        EXPECT_NE(v, nullptr);
        return v;
    }
};

// The hover pair of a vessel: one thruster of f newtons along +y, with a tank.
THRUSTER_HANDLE add_hover(Vessel &v, double f, double isp, double fuel) {
    PROPELLANT_HANDLE p = v.iface->CreatePropellantResource(fuel);
    THRUSTER_HANDLE th = v.iface->CreateThruster(_V(0, 0, 0), _V(0, 1, 0), f, p, isp);
    v.iface->CreateThrusterGroup(&th, 1, THGROUP_HOVER);
    return th;
}

// Above the Moon's pole at altitude h, at rest, its +y up.
void over_moon_pole(Vessel &v, double h) {
    v.iface->SetEmptyMass(1000);
    v.ref_body = "Moon";
    v.flight.body = nullptr;
    v.pos = pole_of("Moon") * (kMoonRadius + h);
    v.vel = _V(0, 0, 0);
    v.rot = facing_up(pole_of("Moon"));
}

double altitude_over(Vessel &v, double radius) {
    return length(v.pos) - radius;
}

// Terminal speed in Earth's air at 1 km over the pole, falling along -y.
double earth_density_1km() {
    ATMPARAM p;
    oapiGetPlanetAtmParams(oapiGetGbodyByName(const_cast<char *>("Earth")), kEarthRadius + 1000,
                           &p);
    return p.rho;
}

void falling_over_earth_pole(Vessel &v, double speed) {
    v.ref_body = "Earth";
    v.flight.body = nullptr;
    VECTOR3 up = pole_of("Earth");
    v.pos = up * (kEarthRadius + 1000);
    v.vel = up * -speed;
    v.rot = facing_up(up);
}

// In free space, 1000 kg with moments (4, 5, 6) and a 1 kg tank: pitch-up and
// pitch-down pairs of 100 N at 2 m from the centre.
void pitch_pairs(Vessel &v) {
    set_free_space(true);
    v.iface->SetEmptyMass(1000);
    v.iface->SetPMI(_V(4, 5, 6));
    PROPELLANT_HANDLE p = v.iface->CreatePropellantResource(1, 1);
    THRUSTER_HANDLE pair[2][2];
    for (int down = 0; down < 2; ++down) {
        double s = down ? -1 : 1;
        pair[down][0] = v.iface->CreateThruster(_V(0, 0, 2), _V(0, s, 0), 100, p, 1e12);
        pair[down][1] = v.iface->CreateThruster(_V(0, 0, -2), _V(0, -s, 0), 100, p, 1e12);
        v.iface->CreateThrusterGroup(pair[down], 2,
                                     down ? THGROUP_ATT_PITCHDOWN : THGROUP_ATT_PITCHUP);
    }
}

void constant_drag(VESSEL *, double, double, double, void *, double *cl, double *cm, double *cd) {
    *cl = 0;
    *cm = 0;
    *cd = 0.8;
}

TEST_F(FlightCheck, ClosedForms) {
    const double g_fall = kMoonGm / std::pow(kMoonRadius + 1000, 2);  // at the start
    const double r_orbit = kMoonRadius + 100e3;
    const double v_orbit = std::sqrt(kMoonGm / r_orbit);
    const double t_orbit = 2 * kPi * std::sqrt(r_orbit * r_orbit * r_orbit / kMoonGm);
    const double orbit_dt = t_orbit / std::round(t_orbit);  // about 1 s, a whole orbit in frames
    VECTOR3 orbit_start{0, 0, 0};
    // 1000 kg of fuel on 1000 kg at Isp 3000 m/s and 10 kN, at full level.
    auto burner = [](Vessel &v) {
        set_free_space(true);
        v.iface->SetEmptyMass(1000);
        PROPELLANT_HANDLE p = v.iface->CreatePropellantResource(1000);
        THRUSTER_HANDLE th = v.iface->CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1e4, p, 3000);
        v.iface->SetThrusterLevel(th, 1);
    };
    // A 100 km circular lunar orbit over the pole.
    auto circular = [&](Vessel &v) {
        over_moon_pole(v, 100e3);
        v.vel = unit(crossp(pole_of("Moon"), _V(1, 0, 0))) * v_orbit;
    };
    const double rho = earth_density_1km();
    const double g_earth = kEarthGm / std::pow(kEarthRadius + 1000, 2);
    // Legacy model: 1000 kg, cw_y 1.2 on 10 m^2; airfoil model: C_D 0.8 on 10 m^2.
    const double vt_legacy = std::sqrt(4 * 1000 * g_earth / (rho * 1.2 * 10));
    const double vt_airfoil = std::sqrt(2 * 1000 * g_earth / (rho * 0.8 * 10));
    const double k_pair = 2 * 2.0 * 100;  // a pitch pair: 2 s F with s = 2 m, F = 100 N
    const double spin_z = 0.5, wobble = 0.01, jx = 3, jz = 5;

    Case cases[] = {
        // Tsiolkovsky: the speed and the time the burn takes.
        {"burn speed", 0.1, 400, burner, [](Vessel &v) { return v.vel.z; }, 3000 * std::log(2.0),
         1.5, [](Vessel &v) { return v.propellants[0]->mass == 0; }},
        {"burn time", 0.1, 400, burner, [](Vessel &) { return oapiGetSimTime(); },
         1000 * 3000 / 1e4, 0.1 + 1e-9, [](Vessel &v) { return v.propellants[0]->mass == 0; }},
        // Free fall from 1 km on the Moon for 10 s: h0 - g t^2 / 2.
        {"free fall", 1.0 / 60, 10, [](Vessel &v) { over_moon_pole(v, 1000); },
         [](Vessel &v) { return altitude_over(v, kMoonRadius); }, 1000 - 0.5 * g_fall * 100, 0.02},
        // A 100 km circular lunar orbit: the radius holds over a whole period,
        // and the vessel is back where it started.
        {"orbit radius", orbit_dt, t_orbit, circular, [](Vessel &v) { return length(v.pos); },
         r_orbit, 0.01},
        {"orbit period", orbit_dt, t_orbit,
         [&](Vessel &v) {
             circular(v);
             orbit_start = v.pos;  // the pole itself moves on (the Moon's axis precesses)
         },
         [&](Vessel &v) { return dist(v.pos, orbit_start); }, 0, 0.1},
        // Hover at the level that carries the weight: it stays put.
        {"hover", 1.0 / 60, 10,
         [&](Vessel &v) {
             over_moon_pole(v, 50);
             THRUSTER_HANDLE th = add_hover(v, 5000, 1e12, 100);
             double m = v.iface->GetMass();
             v.iface->SetThrusterLevel(th, m * kMoonGm / std::pow(kMoonRadius + 50, 2) / 5000);
         },
         [](Vessel &v) { return altitude_over(v, kMoonRadius); }, 50, 1e-4},
        // Terminal speed: falling at it, the speed holds (to the change of the
        // air's density over the second it falls).
        {"terminal speed, cw model", 0.01, 1,
         [&](Vessel &v) {
             v.iface->SetEmptyMass(1000);
             v.iface->SetCrossSections(_V(10, 10, 10));
             v.iface->SetCW(0, 0, 0, 1.2);
             falling_over_earth_pole(v, vt_legacy);
         },
         [](Vessel &v) { return length(v.vel); }, vt_legacy, 0.01 * vt_legacy},
        {"terminal speed, airfoil", 0.01, 1,
         [&](Vessel &v) {
             v.iface->SetEmptyMass(1000);
             v.iface->CreateAirfoil3(LIFT_VERTICAL, _V(0, 0, 0), constant_drag, nullptr, 1, 10, 1);
             falling_over_earth_pole(v, vt_airfoil);
         },
         [](Vessel &v) { return length(v.vel); }, vt_airfoil, 0.01 * vt_airfoil},
        // A pitch-up pair for 1 s: omega_x = 2 s F t / (m J_x).
        {"pitch pair", 1.0 / 60, 1,
         [](Vessel &v) {
             pitch_pairs(v);
             v.iface->SetThrusterGroupLevel(THGROUP_ATT_PITCHUP, 1);
         },
         [](Vessel &v) { return v.vrot.x; }, k_pair / (1001 * 4), 1e-9},  // hull and 1 kg tank
        // Kill rotation fires the pitch pairs against the spin until it stops.
        {"kill rotation", 1.0 / 60, 10,
         [](Vessel &v) {
             pitch_pairs(v);
             v.vrot = _V(0.2, 0, 0);
             v.iface->ActivateNavmode(NAVMODE_KILLROT);
         },
         [](Vessel &v) { return v.iface->GetNavmodeState(NAVMODE_KILLROT) ? 1.0 : length(v.vrot); },
         0, 1e-5},
        // Torque-free with J_x = J_y: (w_x, w_y) turns at (J_z - J_x) / J_x w_z,
        // from +x toward -y for a positive rate (the frame is left-handed).
        {"free spin", 1.0 / 60, 10,
         [&](Vessel &v) {
             set_free_space(true);
             v.iface->SetPMI(_V(jx, jx, jz));
             v.vrot = _V(wobble, 0, spin_z);
         },
         [&](Vessel &v) { return std::atan2(v.vrot.y, v.vrot.x); },
         std::remainder(-(jz - jx) / jx * spin_z * 10, 2 * kPi),
         1e-5},  // the midpoint rule's phase
        {"free spin energy", 1.0 / 60, 10,
         [&](Vessel &v) {
             set_free_space(true);
             v.iface->SetPMI(_V(jx, jx, jz));
             v.vrot = _V(wobble, 0, spin_z);
         },
         [&](Vessel &v) {
             return jx * (v.vrot.x * v.vrot.x + v.vrot.y * v.vrot.y) + jz * v.vrot.z * v.vrot.z;
         },
         jx * wobble * wobble + jz * spin_z * spin_z, 1e-9},
        // The throttle routine: 0.2 per second for 5 s brings main from 0 to full.
        {"throttle ramp", 1.0 / 60, 5,
         [](Vessel &v) {
             set_free_space(true);
             PROPELLANT_HANDLE p = v.iface->CreatePropellantResource(1e6);
             THRUSTER_HANDLE th = v.iface->CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 1, p, 1e12);
             v.iface->CreateThrusterGroup(&th, 1, THGROUP_MAIN);
         },
         [](Vessel &v) { return v.iface->GetThrusterGroupLevel(THGROUP_MAIN); }, 1.0, 1e-9, nullptr,
         [](Vessel &v, double dt) { v.iface->IncEngineLevel(ENGINE_MAIN, 0.2 * dt); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        set_root(root_);
        Vessel *v = make();
        ASSERT_NE(v, nullptr);
        c.setup(*v);
        long frames = std::lround(c.seconds / c.dt);
        for (long i = 0; i < frames && !(c.done && c.done(*v)); ++i) {
            if (c.each) c.each(*v, c.dt);
            step(c.dt);
        }
        EXPECT_NEAR(c.measure(*v), c.expected, c.tolerance);
    }
}

// Static sag on the touchdown points, then Landed after 5 s at rest, then
// lifted off by the hover engine: the ground model's closed forms in turn.
TEST_F(FlightCheck, SettlesOnItsGearLandsAndLiftsOff) {
    Vessel *v = make();
    ASSERT_NE(v, nullptr);
    over_moon_pole(*v, 0);
    v->iface->SetEmptyMass(2000);  // three-point springs of 20 m_empty: 40 kN/m each
    v->iface->SetPMI(_V(2, 2, 2));
    // Around the centre of gravity (the nose twice as far ahead as the mains
    // behind), so that every point sags alike.
    v->iface->SetTouchdownPoints(_V(0, -2, 4), _V(-2, -2, -2), _V(2, -2, -2));
    THRUSTER_HANDLE hover = add_hover(*v, 8000, 1e12, 10);
    v->pos = pole_of("Moon") * (kMoonRadius + 2.0);  // the points just touch
    const double mass = v->iface->GetMass();
    const double g = kMoonGm / (kMoonRadius * kMoonRadius);
    const double sag = mass * g / (3 * 40000);
    for (int i = 0; i < 60 * 4; ++i) step(1.0 / 60);
    EXPECT_TRUE(v->iface->GroundContact());
    EXPECT_EQ(v->iface->GetFlightStatus() & 1, 0u);  // not yet: 5 s at rest first
    EXPECT_NEAR(v->iface->GetAltitude(), 2.0 - sag, 1e-3);
    for (int i = 0; i < 60 * 4; ++i) step(1.0 / 60);
    EXPECT_EQ(v->iface->GetFlightStatus() & 1, 1u);
    const VECTOR3 rested = v->pos;
    step(1.0 / 60);
    EXPECT_NEAR(dist(v->pos, rested), 0, 0.01);  // landed: it rides on the ground
    v->iface->SetThrusterLevel(hover, 1);        // 8 kN against 2010 kg at 1.62 m/s^2
    step(1.0 / 60);
    EXPECT_EQ(v->iface->GetFlightStatus() & 1, 0u);  // lifted off by the force
    const double h0 = v->iface->GetAltitude();
    for (int i = 0; i < 60; ++i) step(1.0 / 60);
    const double climb = 0.5 * (8000 / mass - g);  // after a second, from rest
    EXPECT_NEAR(v->iface->GetAltitude() - h0, climb, 0.05 * climb);
}

// The atmospheres' values as the facts' formulas give them.
TEST_F(FlightCheck, AtmosphereTables) {
    struct Row {
        const char *body;
        double alt;
        double rho, temperature, pressure;  // 0: not checked
        double tolerance;                   // relative
        bool no_air = false;
    } rows[] = {
        {"Earth", 0, 1.2247, 288.15, 101325, 1e-3}, {"Earth", 10e3, 0.4134, 0, 0, 1e-3},
        {"Earth", 15e3, 0, 216.65, 0, 1e-6},        {"Earth", 20e3, 0.08889, 0, 0, 1e-3},
        {"Earth", 50e3, 1.027e-3, 0, 0, 2e-3},      {"Earth", 80e3, 1.845e-5, 0, 0, 2e-3},
        {"Mars", 0, 0.02, 195, 610, 1e-9},          {"Moon", 0, 0, 0, 0, 0, true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::string(r.body) + " " + std::to_string(r.alt));
        OBJHANDLE b = oapiGetGbodyByName(const_cast<char *>(r.body));
        ATMPARAM p{-1, -1, -1};
        oapiGetPlanetAtmParams(b, r.alt, 0, 0, &p);
        if (r.no_air) {
            EXPECT_EQ(p.rho, 0.0);
        } else if (r.rho) {
            EXPECT_NEAR(p.rho, r.rho, r.rho * r.tolerance);
        }
        if (r.temperature) {
            EXPECT_NEAR(p.T, r.temperature, r.temperature * r.tolerance);
        }
        if (r.pressure) {
            EXPECT_NEAR(p.p, r.pressure, r.pressure * r.tolerance);
        }
    }
    const ATMCONST *earth =
        oapiGetPlanetAtmConstants(oapiGetGbodyByName(const_cast<char *>("Earth")));
    ASSERT_NE(earth, nullptr);
    EXPECT_NEAR(std::sqrt(earth->gamma * earth->R * 288.15), 340.2, 0.1);  // the speed of sound
    EXPECT_EQ(oapiGetPlanetAtmConstants(oapiGetGbodyByName(const_cast<char *>("Moon"))), nullptr);
}

// The bodies' orientation at MJD 51982.5, as the facts compute it.
TEST_F(FlightCheck, BodyRotationAtADate) {
    load_text("BEGIN_ENVIRONMENT\n  Date MJD 51982.5\nEND_ENVIRONMENT\nBEGIN_SHIPS\nEND_SHIPS\n");
    struct Row {
        const char *body;
        double rotation;
        VECTOR3 pole;
    } rows[] = {
        {"Earth", 6.141047739, {1.162958e-4, 0.917482063, 0.397777137}},
        {"Moon", 5.3734453314, {-0.026380850, 0.999637066, -0.005457805}},
        {"Mars", 4.9996915972, {0.446157963, 0.893229801, -0.055530130}},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.body);
        OBJHANDLE b = oapiGetGbodyByName(const_cast<char *>(r.body));
        EXPECT_NEAR(oapiGetPlanetCurrentRotation(b), r.rotation, 1e-8);
        EXPECT_NEAR(dist(pole_of(r.body), r.pole), 0, 2e-9);
    }
    MATRIX3 m;
    oapiGetRotationMatrix(oapiGetGbodyByName(const_cast<char *>("Earth")), &m);
    VECTOR3 point = mul(m, _V(6.37101e6, 0, 0));  // longitude 0 on the equator
    EXPECT_NEAR(dist(point, _V(6306518.9, 358999.4, -829884.0)), 0, 0.5);
}

}  // namespace
