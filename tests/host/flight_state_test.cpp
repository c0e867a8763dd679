// The flight state a scenario gives and a save keeps (thruster levels, modes,
// orbital elements, the landed lines), the touchdown vertices, the drag
// elements read in flight, and what becomes of bad input.
#include <cmath>
#include <string>

#include "host_fixture.h"

using namespace hwhost;

namespace {

const double kPi = 3.14159265358979323846;

class FlightState : public HostTest {};

std::string block_of(const std::string &text, const std::string &ship) {
    size_t at = text.find(ship + ":");
    return at == std::string::npos ? "" : text.substr(at, text.find("END\n", at) - at);
}

// Every state line the host reads comes back from a save after a load, and
// again the same after a second load.
TEST_F(FlightState, StateLinesComeBackFromASave) {
    load_text(
        "BEGIN_SHIPS\nA:TestVessel\n  STATUS Orbiting Moon\n  RPOS 1838000 0 0\n"
        "  RVEL 0 0 1633.2\n  VROT 1.0000 -2.0000 3.0000\n  AFCMODE 5\n"
        "  PRPLEVEL 0:0.250000\n  THLEVEL 0:0.750000\n  RCSMODE 2\nEND\nEND_SHIPS\n");
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->propellants[0]->mass, 25);
    EXPECT_DOUBLE_EQ(a->thrusters[0]->level, 0.75);
    EXPECT_EQ(a->iface->GetAttitudeMode(), RCS_LIN);
    EXPECT_EQ(a->iface->GetADCtrlMode(), 5u);
    EXPECT_NEAR(a->vrot.y, -2 * kPi / 180, 1e-12);
    const std::string first = block_of(scenario_text(), "A");
    for (const char *line :
         {"  STATUS Orbiting Moon\n", "  VROT 1.0000 -2.0000 3.0000\n", "  AFCMODE 5\n",
          "  PRPLEVEL 0:0.250000\n", "  THLEVEL 0:0.750000\n", "  RCSMODE 2\n"})
        EXPECT_NE(first.find(line), std::string::npos) << line << first;
    reset();
    load_text("BEGIN_SHIPS\n" + first + "END\nEND_SHIPS\n", "again.scn");
    EXPECT_EQ(block_of(scenario_text(), "A"), first);
}

// The older lines: FUEL fills every tank, ENGINE_MAIN and ENGINE_HOVR set the
// engines (a negative main level is retro); a save writes the newer lines.
TEST_F(FlightState, OlderFuelAndEngineLinesAreRead) {
    load_text(
        "BEGIN_SHIPS\nA:TestVessel\n  STATUS Orbiting Moon\n  RPOS 1838000 0 0\n"
        "  FUEL 0.5\n  ENGINE_MAIN 0.25\nEND\nEND_SHIPS\n");
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    EXPECT_DOUBLE_EQ(a->propellants[0]->mass, 50);
    EXPECT_DOUBLE_EQ(a->iface->GetEngineLevel(ENGINE_MAIN), 0.25);
    const std::string text = block_of(scenario_text(), "A");
    EXPECT_NE(text.find("  PRPLEVEL 0:0.500000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  THLEVEL 0:0.250000\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("FUEL"), std::string::npos) << text;
}

// Tanks a scenario does not list start empty; thrusters it does not list at 0.
TEST_F(FlightState, UnlistedTanksStartEmpty) {
    load_text(
        "BEGIN_SHIPS\nA:TestVessel\n  STATUS Orbiting Moon\n  RPOS 1838000 0 0\nEND\n"
        "END_SHIPS\n");
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->propellants[0]->mass, 0);
    EXPECT_EQ(a->thrusters[0]->level, 0);
    const std::string text = block_of(scenario_text(), "A");
    EXPECT_EQ(text.find("THLEVEL"), std::string::npos) << text;
    EXPECT_EQ(text.find("RCSMODE"), std::string::npos) << text;  // 1, the default
}

// ELEMENTS puts the vessel on its orbit: a circular one at its radius and speed.
TEST_F(FlightState, ElementsPlaceTheVesselOnItsOrbit) {
    load_text(
        "BEGIN_ENVIRONMENT\n  Date MJD 51982.5\nEND_ENVIRONMENT\nBEGIN_SHIPS\nA:TestVessel\n"
        "  STATUS Orbiting Moon\n  ELEMENTS 1838000 0 30 40 50 60 51982.5\nEND\nEND_SHIPS\n");
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    const double gm = GGRAV * 7.347673176382784e22;
    EXPECT_NEAR(length(a->pos), 1838000, 1e-6);
    EXPECT_NEAR(length(a->vel), std::sqrt(gm / 1838000), 1e-9);
    ELEMENTS el;
    double mjd;
    a->iface->GetElements(el, mjd);
    EXPECT_NEAR(el.i, 30 * kPi / 180, 1e-9);
    EXPECT_NEAR(el.theta, 40 * kPi / 180, 1e-9);
    EXPECT_NEAR(el.L, 60 * kPi / 180, 1e-9);
    // The saved state is RPOS and RVEL.
    EXPECT_NE(block_of(scenario_text(), "A").find("  RPOS "), std::string::npos);
}

// The Date line in its three forms gives the date the bodies turn to.
TEST_F(FlightState, DateLineInEachForm) {
    struct Row {
        const char *line;
        double mjd;
    } rows[] = {{"Date MJD 51982.5", 51982.5},
                {"Date JD 2451545.0", 51544.5},
                {"date je 2001.0", 51544.5 + 365.25}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.line);
        reset();
        set_root(root_);
        load_text(std::string("BEGIN_ENVIRONMENT\n  ") + r.line +
                  "\nEND_ENVIRONMENT\nBEGIN_SHIPS\nEND_SHIPS\n");
        EXPECT_DOUBLE_EQ(oapiGetSimMJD(), r.mjd);
        EXPECT_NE(scenario_text().find(std::string("  ") + r.line + "\n"), std::string::npos);
    }
}

// A landed vessel: at its POS on the turning Moon, level on its gear, at the
// ground's speed; the lines it came with go back as they came, and after it
// lifted off and landed again its new place is written.
TEST_F(FlightState, LandedVesselRidesItsBodyAndSavesItsPlace) {
    load_text(
        "BEGIN_SHIPS\nA:TestVessel\n  STATUS Landed Moon\n  POS 30.0000000 45.0000000\n"
        "  HEADING 60.00\n  PRPLEVEL 0:1.000000\nEND\nEND_SHIPS\n");
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->iface->GetFlightStatus() & 1, 1u);
    double lng, lat, rad;
    a->iface->GetEquPos(lng, lat, rad);
    EXPECT_NEAR(lng, 30 * kPi / 180, 1e-12);
    EXPECT_NEAR(lat, 45 * kPi / 180, 1e-12);
    // The test vessel's gear is 1 m below its centre; the springs carry its weight.
    EXPECT_NEAR(a->iface->GetAltitude(), 1.0, 0.01);
    const double surface = 2 * kPi * 1.738e6 * std::cos(45 * kPi / 180) / 2360588.15;
    EXPECT_NEAR(length(a->vel), surface, 1e-9);
    EXPECT_NEAR(a->iface->GetYaw(), 60 * kPi / 180, 1e-9);
    const VECTOR3 start = a->pos;
    step(10);
    EXPECT_GT(dist(a->pos, start), 10);  // it rode on with the ground
    a->iface->GetEquPos(lng, lat, rad);
    EXPECT_NEAR(lng, 30 * kPi / 180, 1e-12);
    std::string text = block_of(scenario_text(), "A");
    EXPECT_NE(text.find("  POS 30.0000000 45.0000000\n  HEADING 60.00\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("RPOS"), std::string::npos) << text;

    a->iface->AddForce(_V(0, 20000, 0), _V(0, 0, 0));  // a push lifts it off
    step(0.1);
    EXPECT_EQ(a->iface->GetFlightStatus() & 1, 0u);
    for (int i = 0; i < 60 * 20; ++i) step(1.0 / 60);  // falls back and settles
    EXPECT_EQ(a->iface->GetFlightStatus() & 1, 1u);
    text = block_of(scenario_text(), "A");
    EXPECT_EQ(text.find("  POS 30.0000000 45.0000000\n  HEADING 60.00\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("  STATUS Landed Moon\n  POS "), std::string::npos) << text;
    EXPECT_NE(text.find("  ALT "), std::string::npos) << text;
    EXPECT_NE(text.find("  AROT "), std::string::npos) << text;
    // And that place on the ground loads again where it was.
    double was[3];
    a->iface->GetEquPos(was[0], was[1], was[2]);
    const std::string again = "BEGIN_SHIPS\n" + text + "END\nEND_SHIPS\n";
    reset();
    load_text(again, "again.scn");
    double now[3];
    find_vessel("A")->iface->GetEquPos(now[0], now[1], now[2]);
    EXPECT_NEAR(now[0], was[0], 1e-9);
    EXPECT_NEAR(now[1], was[1], 1e-9);
    EXPECT_NEAR(now[2], was[2], 1e-3);
}

// A status record names the reference body, and a landed one its place: a
// vessel made from it stands there.
TEST_F(FlightState, StatusRecordCarriesTheBodyAndTheLandedPlace) {
    load_text(
        "BEGIN_SHIPS\nA:TestVessel\n  STATUS Landed Moon\n  POS -20.0000000 10.0000000\n"
        "  HEADING 90.00\nEND\nEND_SHIPS\n");
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    VESSELSTATUS2 vs{};
    vs.version = 2;
    a->iface->GetStatusEx(&vs);
    EXPECT_EQ(vs.rbody, oapiGetGbodyByName(const_cast<char *>("Moon")));
    EXPECT_EQ(vs.status, 1);
    EXPECT_NEAR(vs.surf_lng, -20 * kPi / 180, 1e-12);
    EXPECT_NEAR(vs.surf_hdg, 90 * kPi / 180, 1e-12);
    OBJHANDLE b = oapiCreateVesselEx("B", "TestVessel", &vs);
    ASSERT_NE(b, nullptr);
    double lng, lat, rad;
    oapiGetEquPos(b, &lng, &lat, &rad);
    EXPECT_NEAR(lng, -20 * kPi / 180, 1e-12);
    EXPECT_NEAR(lat, 10 * kPi / 180, 1e-12);
    // Its full tank (made, not loaded) sags its gear a little more.
    EXPECT_NEAR(dist(find_vessel("B")->pos, a->pos), 0, 1e-3);
}

// A level vessel landed on Earth at MJD 51982.5, longitude 30, latitude 45,
// heading 60: its nose and its up in global axes, and its ground speed.
TEST_F(FlightState, LandedOrientationOnTheTurningEarth) {
    load_text("BEGIN_ENVIRONMENT\n  Date MJD 51982.5\nEND_ENVIRONMENT\nBEGIN_SHIPS\nEND_SHIPS\n");
    VESSELSTATUS2 vs{};
    vs.version = 2;
    vs.rbody = oapiGetGbodyByName(const_cast<char *>("Earth"));
    vs.status = 1;
    vs.surf_lng = 30 * kPi / 180;
    vs.surf_lat = 45 * kPi / 180;
    vs.surf_hdg = 60 * kPi / 180;
    ASSERT_NE(oapiCreateVesselEx("P", "Plain", &vs), nullptr);  // no mass: no sag, no tilt
    Vessel *p = find_vessel("P");
    EXPECT_NEAR(dist(mul(p->rot, _V(0, 0, 1)), _V(-0.650320, 0.057010, 0.757518)), 0, 2e-6);
    EXPECT_NEAR(dist(mul(p->rot, _V(0, 1, 0)), _V(0.656434, 0.544047, 0.522597)), 0, 2e-6);
    EXPECT_NEAR(p->iface->GetYaw(), 60 * kPi / 180, 1e-9);
    EXPECT_NEAR(p->iface->GetPitch(), 0, 1e-9);
    EXPECT_NEAR(p->iface->GetBank(), 0, 1e-9);
    const double surface = 2 * kPi * 6.37101e6 * std::cos(45 * kPi / 180) / 86164.10132;
    EXPECT_NEAR(length(p->vel), surface, 1e-6);
}

// The vertex form: per-point springs; points after the third are hull points
// that touch only when the vessel tips onto them.
TEST_F(FlightState, TouchdownVerticesCarryTheirOwnSprings) {
    Vessel *v = create_vessel("V", "Plain");
    ASSERT_NE(v, nullptr);
    v->iface->SetEmptyMass(1000);
    TOUCHDOWNVTX points[4] = {{_V(0, -2, 4), 3e5, 3e4, 0.5, 0.1},
                              {_V(-2, -2, -2), 3e5, 3e4, 0.5, 0.1},
                              {_V(2, -2, -2), 3e5, 3e4, 0.5, 0.1},
                              {_V(0, 3, 0), 1e7, 1e5, 3, 3}};
    v->iface->SetTouchdownPoints(points, 4);
    ASSERT_EQ(v->iface->GetTouchdownPointCount(), 4u);
    TOUCHDOWNVTX back;
    ASSERT_TRUE(v->iface->GetTouchdownPoint(back, 3));
    EXPECT_EQ(back.stiffness, 1e7);
    v->ref_body = "Moon";
    MATRIX3 m;
    oapiGetRotationMatrix(oapiGetGbodyByName(const_cast<char *>("Moon")), &m);
    const VECTOR3 up{m.m12, m.m22, m.m32};
    VECTOR3 z = unit(crossp(_V(1, 0, 0), up)), x = crossp(up, z);
    v->rot = _M(x.x, up.x, z.x, x.y, up.y, z.y, x.z, up.z, z.z);
    v->pos = up * (1.738e6 + 2.0);
    for (int i = 0; i < 60 * 3; ++i) step(1.0 / 60);
    const double g = GGRAV * 7.347673176382784e22 / (1.738e6 * 1.738e6);
    EXPECT_NEAR(v->iface->GetAltitude(), 2.0 - 1000 * g / 9e5, 1e-3);  // the three gear springs
}

// The drag elements are read through their pointers in every frame in the
// air, each factor times its value times the dynamic pressure.
TEST_F(FlightState, DragElementsAreReadEveryFrameInTheAir) {
    Vessel *v = create_vessel("V", "Plain");
    ASSERT_NE(v, nullptr);
    v->iface->SetEmptyMass(1000);
    double brake = 0;
    v->iface->CreateAirfoil3(
        LIFT_VERTICAL, _V(0, 0, 0),
        [](VESSEL *, double, double, double, void *, double *cl, double *cm, double *cd) {
            *cl = *cm = *cd = 0;
        },
        nullptr, 1, 1, 1);
    v->iface->CreateVariableDragElement(&brake, 3.0, _V(0, 0, -5));
    MATRIX3 m;
    oapiGetRotationMatrix(oapiGetGbodyByName(const_cast<char *>("Earth")), &m);
    const VECTOR3 up{m.m12, m.m22, m.m32};
    v->pos = up * (6.37101e6 + 5000);
    v->vel = up * 100;  // straight up at the pole, where the air stands still
    VECTOR3 z = up, y = unit(crossp(z, _V(1, 0, 0))), x = crossp(y, z);
    v->rot = _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);  // nose up
    step(0.01);
    VECTOR3 drag;
    EXPECT_FALSE(v->iface->GetDragVector(drag));  // the element reads 0
    brake = 0.5;
    step(0.01);
    ASSERT_TRUE(v->iface->GetDragVector(drag));
    const double q = v->iface->GetDynPressure();
    EXPECT_NEAR(length(drag), 3.0 * 0.5 * q, 1e-2 * q);  // q of the frame's end, drag of its start
    EXPECT_LT(drag.z, 0);                                // against the flow
}

// A control surface moves to its level at one full deflection per delay, and
// the animation tied to it shows the level (0.5 neutral).
TEST_F(FlightState, ControlSurfacesMoveWithTheirDelayAndDriveTheirAnimation) {
    Vessel *v = create_vessel("V", "Plain");
    ASSERT_NE(v, nullptr);
    set_free_space(true);
    unsigned anim = v->iface->CreateAnimation(0.5);
    v->iface->CreateControlSurface3(AIRCTRL_ELEVATOR, 1, 1, _V(0, 0, -5), AIRCTRL_AXIS_AUTO, 2.0,
                                    anim);
    v->iface->SetControlSurfaceLevel(AIRCTRL_ELEVATOR, 1);
    for (int i = 0; i < 10; ++i) step(0.1);  // a second of the two it takes
    EXPECT_NEAR(v->iface->GetControlSurfaceLevel(AIRCTRL_ELEVATOR), 0.5, 1e-12);
    EXPECT_NEAR(v->iface->GetAnimation(anim), 0.75, 1e-12);
    for (int i = 0; i < 20; ++i) step(0.1);
    EXPECT_NEAR(v->iface->GetControlSurfaceLevel(AIRCTRL_ELEVATOR), 1, 1e-12);
    v->iface->SetControlSurfaceLevel(AIRCTRL_ELEVATOR, -1, true);  // direct: at once
    EXPECT_NEAR(v->iface->GetControlSurfaceLevel(AIRCTRL_ELEVATOR), -1, 1e-12);
    step(0.1);
    EXPECT_NEAR(v->iface->GetAnimation(anim), 0, 1e-12);
}

// An airfoil's parameters come back as made and as edited; a deleted one is gone.
TEST_F(FlightState, AirfoilParametersAndEdits) {
    Vessel *v = create_vessel("V", "Plain");
    ASSERT_NE(v, nullptr);
    int context = 0;
    AirfoilCoeffFuncEx f = [](VESSEL *, double, double, double, void *, double *cl, double *cm,
                              double *cd) { *cl = *cm = *cd = 0; };
    AIRFOILHANDLE h = v->iface->CreateAirfoil3(LIFT_VERTICAL, _V(0, 0, 1), f, &context, 2, 10, 4);
    VECTOR3 ref;
    void *ctx = nullptr;
    double c = 0, area = 0, aspect = 0;
    ASSERT_TRUE(v->iface->GetAirfoilParam(h, &ref, nullptr, &ctx, &c, &area, &aspect));
    EXPECT_EQ(ctx, &context);
    EXPECT_EQ(c, 2);
    EXPECT_EQ(aspect, 4);
    v->iface->EditAirfoil(h, 0x01 | 0x08, _V(0, 1, 0), nullptr, 0, 25, 0);  // ref and area
    ASSERT_TRUE(v->iface->GetAirfoilParam(h, &ref, nullptr, nullptr, &c, &area, nullptr));
    EXPECT_EQ(ref.y, 1);
    EXPECT_EQ(area, 25);
    EXPECT_EQ(c, 2);  // not in the flags: kept
    EXPECT_TRUE(v->iface->DelAirfoil(h));
    EXPECT_FALSE(v->iface->GetAirfoilParam(h, &ref, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// Bad numbers: a state line with a number that is not finite is refused with
// its file and line (strict: the scenario is), and kept as it came; a vessel
// of no mass or no moments still flies finite.
TEST_F(FlightState, BadNumbersGiveNoNan) {
    const std::string text =
        "BEGIN_SHIPS\nA:Plain\n  STATUS Orbiting Moon\n  RPOS 1838000 nan 0\n"
        "  RPOS 1838000 0 0\n  RVEL 0 inf 0\n  THLEVEL 0:nan\nEND\nEND_SHIPS\n";
    write("Scenarios/bad.scn", text);
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/bad.scn", &err, true));
    EXPECT_EQ(err.text(),
              "Scenarios/bad.scn:4: vessel \"A\": RPOS line with a number that is not finite, "
              "refused");
    size_t first = log_lines().size();
    load_text(text);
    EXPECT_EQ(log_since(first).size(), 3u);  // one warning a line
    Vessel *a = find_vessel("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->kept_lines,
              (std::vector<std::string>{"RPOS 1838000 nan 0", "RVEL 0 inf 0", "THLEVEL 0:nan"}));
    a->iface->SetEmptyMass(0);
    a->iface->SetPMI(_V(0, -1, 0));
    a->iface->AddForce(_V(1, 0, 0), _V(0, 0, 1));
    for (int i = 0; i < 10; ++i) step(0.1);
    for (double x : {a->pos.x, a->pos.y, a->pos.z, a->vel.x, a->vrot.x, a->vrot.y, a->rot.m11})
        EXPECT_TRUE(std::isfinite(x));
}

// Moments a class never set, or set at zero or below, are the simulator's
// defaults (2 size, 2 size, size), for the module's GetPMI as for the flight.
TEST_F(FlightState, UnsetMomentsAreTheDefaults) {
    Vessel *v = create_vessel("V", "Plain");
    ASSERT_NE(v, nullptr);
    v->iface->SetSize(4);
    VECTOR3 pmi;
    v->iface->SetPMI(_V(0, 0, 0));
    v->iface->GetPMI(pmi);
    EXPECT_EQ(pmi.x, 8);
    EXPECT_EQ(pmi.y, 8);
    EXPECT_EQ(pmi.z, 4);
    v->iface->SetPMI(_V(3, -1, 5));
    v->iface->GetPMI(pmi);
    EXPECT_EQ(pmi.x, 3);
    EXPECT_EQ(pmi.y, 8);
    EXPECT_EQ(pmi.z, 5);
}

}  // namespace
