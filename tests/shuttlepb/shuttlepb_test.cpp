// The simulator's ShuttlePB, compiled unchanged as a module of our host,
// flown through hwsim run --csv and checked against the closed forms of its
// own numbers (ShuttlePB.cpp): mass 500 kg empty + 750 kg propellant, Isp
// 5e4 m/s, hover 15 kN, main 30 kN, RCS 200 N at 3 m, PMI (2.28, 2.31, 0.79).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "hwsim_process.h"

namespace {

const double kMoonGM = 4.902801e12, kMoonRadius = 1.738e6;               // m^3/s^2, m
const double kEmptyMass = 500, kFullTank = 750, kIsp = 5e4;              // kg, kg, m/s
const double kHoverThrust = 1.5e4, kMainThrust = 3e4, kRcsThrust = 2e2;  // N
const double kPmiX = 2.28;                                               // m^2
const double kDt = 0.05;                                                 // s per frame

// A run's CSV: one row per frame, cells by column name.
struct Flight {
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
    std::string out, log, saved;

    size_t col(const std::string &name) const {
        for (size_t i = 0; i < head.size(); ++i)
            if (head[i] == name) return i;
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    double at(size_t row, const std::string &name) const {
        return std::stod(rows.at(row).at(col(name)));
    }
    std::string text(size_t row, const std::string &name) const {
        return rows.at(row).at(col(name));
    }
    double speed(size_t row, const std::string &v) const {
        return std::sqrt(std::pow(at(row, v + ".vx"), 2) + std::pow(at(row, v + ".vy"), 2) +
                         std::pow(at(row, v + ".vz"), 2));
    }
};

// Splits a CSV line (fields may be quoted).
std::vector<std::string> cells(const std::string &line) {
    std::vector<std::string> out(1);
    bool quoted = false;
    for (char c : line) {
        if (c == '"')
            quoted = !quoted;
        else if (c == ',' && !quoted)
            out.emplace_back();
        else if (c != '\r')
            out.back() += c;
    }
    return out;
}

// Runs a scenario of the test root (a fresh copy) for `frames` frames.
Flight fly(const std::string &scenario, int frames, const std::string &keys = "",
           const std::string &extra = "") {
    namespace fs = std::filesystem;
    const std::string root = trel_test::scratch_dir() + "/root";
    fs::remove_all(root);
    fs::copy(PB_ROOT, root, fs::copy_options::recursive);
    std::string args = "run Scenarios/" + scenario + ".scn --frames " + std::to_string(frames) +
                       " --dt 0.05 --csv run.csv --save saved.scn";
    if (!keys.empty()) args += " --keys Scenarios/" + keys;
    if (!extra.empty()) args += " " + extra;
    hw_test::Outcome r = hw_test::run_program(HWSIM, args, root);
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    Flight f;
    f.out = r.out + r.err;
    f.log = hw_test::read_file(root + "/Orbiter.log");
    f.saved = hw_test::read_file(root + "/saved.scn");
    std::string csv = hw_test::read_file(root + "/run.csv");
    size_t start = 0;
    while (start < csv.size()) {
        size_t end = csv.find('\n', start);
        if (end == std::string::npos) end = csv.size();
        std::vector<std::string> line = cells(csv.substr(start, end - start));
        if (f.head.empty())
            f.head = line;
        else
            f.rows.push_back(line);
        start = end + 1;
    }
    EXPECT_FALSE(f.rows.empty()) << f.out;
    return f;
}

double moon_g(double r) {
    return kMoonGM / (r * r);
}

// The height of the origin above the ground when ShuttlePB rests on its
// three gear vertices (y = -1.5; nose z = 2, mains x = -1, 1 at z = -1.5;
// each 2e4 N/m): the equilibrium of the spring model, with the pitch
// tilt that the nose's longer lever gives.
double resting_height(double mass) {
    const double k = 2e4, zs[3] = {2, -1.5, -1.5};
    double a = 3 * k, c = 0, f = 0;
    for (double z : zs) c += k * z, f += k * z * z;
    double weight = mass * moon_g(kMoonRadius);
    double dy = weight / (a - c * c / f);  // compression at the origin
    return 1.5 - dy;
}

// Standing on the pad: landed all along, at the equilibrium height of its
// own touchdown vertices, and the mass stays (nothing burns).
TEST(ShuttlePB, StandsOnItsTouchdownVerticesOnThePad) {
    Flight f = fly("PB_Pad", 100);
    const double mass = kEmptyMass + kFullTank;
    for (size_t i = 0; i < f.rows.size(); ++i) {
        EXPECT_EQ(f.text(i, "PB.landed"), "1") << "frame " << i;
        EXPECT_NEAR(f.at(i, "PB.alt"), resting_height(mass), 2e-3) << "frame " << i;
        EXPECT_NEAR(f.at(i, "PB.mass"), mass, 1e-9) << "frame " << i;
    }
}

// Full hover: the climb of a rocket whose mass falls at F/Isp against the
// Moon's gravity, z = Isp (t + (m/mdot) ln(m/m0)) - g t^2 / 2. The frame whose
// thrust lifts it off still leaves it standing; it flies from the next.
TEST(ShuttlePB, LiftsOffOnItsHoverEngineAndClimbsAsThrustAndWeightSay) {
    Flight f = fly("PB_Hover", 160);
    size_t lift = 0;
    while (lift < f.rows.size() && f.text(lift, "PB.landed") == "1") ++lift;
    ASSERT_LT(lift, size_t(5)) << "a full hover engine lifts it off at once";
    const double m0 = f.at(lift, "PB.mass"), z0 = f.at(lift, "PB.alt");
    const double t0 = f.at(lift, "time"), mdot = kHoverThrust / kIsp;
    const double g = moon_g(kMoonRadius);
    EXPECT_NEAR(m0, kEmptyMass + kFullTank - mdot * t0, 1e-6) << "it burns from the first frame";
    for (size_t i = lift + 20; i < f.rows.size(); i += 20) {
        double t = f.at(i, "time") - t0;
        double m = m0 - mdot * t;
        double z = kIsp * (t + m / mdot * std::log(m / m0)) - 0.5 * g * t * t;
        EXPECT_NEAR(f.at(i, "PB.mass"), m, 1e-6) << "t = " << t;
        EXPECT_NEAR(f.at(i, "PB.alt") - z0, z, 0.002 * z + 0.01) << "t = " << t;
        EXPECT_EQ(f.text(i, "PB.landed"), "0");
        EXPECT_NEAR(f.at(i, "PB.hover"), 1.0, 1e-9);
    }
}

// A prograde burn until the tank is dry gains Tsiolkovsky's speed,
// Isp ln(m0 / m1), within what gravity turns of it in 12.5 s (well below 1 m/s).
TEST(ShuttlePB, BurnsItsMainEngineInLunarOrbitForTheSpeedTsiolkovskyGives) {
    Flight f = fly("PB_Orbit", 300);
    size_t dry = 0;
    while (dry < f.rows.size() && f.at(dry, "PB.propellant") > 0) ++dry;
    ASSERT_LT(dry, f.rows.size()) << "the tank runs dry";
    const double m0 = kEmptyMass + 0.01 * kFullTank, m1 = kEmptyMass;
    const double burn = (m0 - m1) / (kMainThrust / kIsp);
    EXPECT_NEAR(f.at(dry, "time"), burn, kDt + 1e-9);
    const double v0 = std::sqrt(kMoonGM / (kMoonRadius + 1e5));
    EXPECT_NEAR(f.speed(0, "PB") - v0, 0.0, 1.0) << "the first frame has hardly burnt";
    EXPECT_NEAR(f.speed(dry, "PB") - v0, kIsp * std::log(m0 / m1), 1.5);
    EXPECT_NEAR(f.at(dry, "PB.mass"), m1, 1e-6);
    // After the burn the speed changes only as the orbit climbs: slowly.
    EXPECT_NEAR(f.speed(f.rows.size() - 1, "PB"), f.speed(dry, "PB"), 2.0);
}

// Numpad2 fires the four pitch thrusters (200 N each, 3 m from the centre):
// the angular acceleration about x is 4 * 3 * 200 / (m * PMIx) in every frame
// the key is down (20 frames of the key script); the other axes stay still,
// and the turn goes on at its rate once the key is up (no air, no torque).
TEST(ShuttlePB, TurnsWithItsRcsAtTheRateItsMomentsOfInertiaGive) {
    Flight f = fly("PB_Rcs", 60, "PB_Rcs.keys");
    const double mass = kEmptyMass + kFullTank;
    const double alpha = 4 * 3 * kRcsThrust / (mass * kPmiX) * 180 / 3.14159265358979323846;
    int turning = 0;  // frames in which the rate grew
    for (size_t i = 1; i < f.rows.size(); ++i) {
        double step = std::fabs(f.at(i, "PB.wx")) - std::fabs(f.at(i - 1, "PB.wx"));
        if (step > 1e-9) {
            ++turning;
            EXPECT_NEAR(step, alpha * kDt, 1e-3 * alpha * kDt) << "frame " << i;
        } else {
            EXPECT_NEAR(step, 0.0, 1e-9) << "frame " << i;
        }
        EXPECT_NEAR(f.at(i, "PB.wy"), 0.0, 1e-6);
        EXPECT_NEAR(f.at(i, "PB.wz"), 0.0, 1e-6);
    }
    EXPECT_EQ(turning, 20);
    EXPECT_NEAR(std::fabs(f.at(f.rows.size() - 1, "PB.wx")), 20 * alpha * kDt,
                1e-3 * 20 * alpha * kDt);
}

// ShuttlePB ties animation 0 to its left aileron surface, 1 to the right one
// and 2 to the elevator; each shows its surface's deflection (0.5 neutral).
// Pitch keys move the elevator only, bank keys the ailerons only.
TEST(ShuttlePB, ItsAileronAndElevatorAnimationsFollowTheControlSurfaces) {
    Flight f = fly("PB_Surfaces", 160, "PB_Surfaces.keys");
    struct Moment {
        size_t frame;
        double aileron_off, elevator_off;  // |state - 0.5| expected
    } moments[] = {
        {0, 0.0, 0.0},    // neutral
        {39, 0.0, 0.5},   // the elevator at full deflection after 2 s
        {79, 0.0, 0.0},   // back to neutral 2 s after the key is up
        {119, 0.5, 0.0},  // the ailerons at full deflection
    };
    for (const Moment &m : moments) {
        EXPECT_NEAR(std::fabs(f.at(m.frame, "PB.anim0") - 0.5), m.aileron_off, 0.02)
            << "frame " << m.frame;
        EXPECT_NEAR(std::fabs(f.at(m.frame, "PB.anim1") - 0.5), m.aileron_off, 0.02)
            << "frame " << m.frame;
        EXPECT_NEAR(std::fabs(f.at(m.frame, "PB.anim2") - 0.5), m.elevator_off, 0.02)
            << "frame " << m.frame;
    }
    // Both ailerons take the same state: their mirrored axes deflect them
    // opposite ways.
    EXPECT_NEAR(f.at(119, "PB.anim0"), f.at(119, "PB.anim1"), 1e-9);
}

// --show gives what the host holds of it: its own parts and animations, and
// none of the definition a hullwright vessel has (sequences, touchdown sets).
TEST(ShuttlePB, ShowGivesItsPartsAndAnimations) {
    Flight f = fly("PB_Pad", 1, "", "--show");
    for (const char *line :
         {"vessel PB (class ShuttlePB)", "  thrusters: 16",
          "    hover       1 thruster(s), 15000 N",
          "  docks: 1\n    at (0, 1.3, -1), approach (0, 1, 0)", "  control surfaces: 3",
          "  animations: 3\n    0 state 0.5000, components 1\n    1 state 0.5000, components 1\n   "
          " 2 state 0.5000, components 2"})
        EXPECT_NE(f.out.find(line), std::string::npos) << line << "\n" << f.out;
    EXPECT_EQ(f.out.find("touchdown sets"), std::string::npos) << f.out;
    EXPECT_EQ(f.out.find("sequences:"), std::string::npos) << f.out;
}

// A ShuttlePB beside one of our tugs: both load, fly the same orbit (20 m
// apart at the start, still about that after 5 s) and are saved with their
// own lines (the tug's crew line comes back).
TEST(ShuttlePB, FliesAndSavesBesideOurTug) {
    Flight f = fly("PB_WithTug", 100);
    const size_t last = f.rows.size() - 1;
    double dx = f.at(last, "PB.x") - f.at(last, "Tug1.x");
    double dy = f.at(last, "PB.y") - f.at(last, "Tug1.y");
    double dz = f.at(last, "PB.z") - f.at(last, "Tug1.z");
    EXPECT_NEAR(std::sqrt(dx * dx + dy * dy + dz * dz), 20.0, 0.1);
    EXPECT_GT(f.at(last, "PB.z"), 1633.0 * 4.9) << "both move along their orbit";
    EXPECT_NE(f.saved.find("PB:ShuttlePB"), std::string::npos) << f.saved;
    EXPECT_NE(f.saved.find("Tug1:Tug"), std::string::npos) << f.saved;
    EXPECT_NE(f.saved.find("UMMUCREW Cmdr-Ann_Ride-34-68-62"), std::string::npos) << f.saved;
    EXPECT_EQ(f.saved.find("STATUS Landed"), std::string::npos) << f.saved;
}

}  // namespace
