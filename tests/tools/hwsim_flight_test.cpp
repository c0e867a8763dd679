// hwsim run on the flight samples: the events it prints, and the flight
// columns of its CSV checked against the closed forms they must follow (the
// throttle ramp of the keys, the propellant flow, the orbit a burn gives).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hwsim_process.h"
#include "reader_test_util.h"
#include "test_files.h"

namespace {

// A CSV of hwsim run as columns of numbers by header (empty cells as NaN).
struct Table {
    std::map<std::string, std::vector<double>> col;
    size_t rows = 0;
    const std::vector<double> &operator[](const std::string &name) const {
        static const std::vector<double> none;
        auto it = col.find(name);
        EXPECT_NE(it, col.end()) << "no column " << name;
        return it == col.end() ? none : it->second;
    }
};

Table ReadCsv(const std::string &path) {
    std::istringstream in(hw_test::read_file(path));
    std::string line;
    std::vector<std::string> head;
    std::getline(in, line);
    std::stringstream h(line);
    for (std::string f; std::getline(h, f, ',');) head.push_back(f);
    Table t;
    while (std::getline(in, line)) {
        std::stringstream r(line);
        std::string f;
        for (size_t i = 0; i < head.size(); ++i) {
            if (!std::getline(r, f, ',')) f.clear();
            char *end = nullptr;
            double v = std::strtod(f.c_str(), &end);
            t.col[head[i]].push_back(f.empty() || *end ? NAN : v);
        }
        ++t.rows;
    }
    return t;
}

// The lines of out that name a flight event, in order.
std::vector<std::string> Events(const std::string &out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string l; std::getline(in, l);)
        for (const char *e : {"touchdown at", "landed", "lifted off", "empty"})
            if (l.find(e) != std::string::npos) lines.push_back(l);
    return lines;
}

const double kHoverThrust = 12000, kMainThrust = 24000, kIsp = 3100;  // the tug's

// Flies sample NAME with its key script ("--dt S --frames N" in args) into a
// CSV in the scratch folder: the run's event lines, and the table.
struct Flight {
    std::vector<std::string> events;
    Table t;
};
Flight Fly(const std::string &name, const std::string &args) {
    const std::string csv = trel_test::scratch_dir() + "/" + name + ".csv";
    hw_test::Outcome r = hw_test::run_program(
        HWSIM,
        "run " + name + " --keys Scenarios/" + name + ".keys " + args + " --csv '" + csv + "'",
        EXAMPLES);
    EXPECT_EQ(r.code, 0) << r.err;
    Flight f{Events(r.out), ReadCsv(csv)};
    if (f.events.empty()) ADD_FAILURE() << "no flight events in:\n" << r.out;
    return f;
}

TEST(HwsimFlight, TheMoonHopLiftsOffHoversAndLands) {
    const Flight hop = Fly("MoonHop", "--dt 0.025 --frames 3200");
    const std::vector<std::string> &events = hop.events;
    const Table &t = hop.t;
    // Off the ground once, down on the gear (it may bounce), at rest at last.
    ASSERT_GE(events.size(), 3u);
    EXPECT_NE(events.front().find("Tug1 lifted off"), std::string::npos) << events.front();
    EXPECT_NE(events[1].find("Tug1 touchdown at"), std::string::npos) << events[1];
    EXPECT_NE(events.back().find("Tug1 landed"), std::string::npos) << events.back();
    for (const std::string &e : events) {
        size_t at = e.find("touchdown at ");
        if (at == std::string::npos) continue;
        const double speed = std::atof(e.c_str() + at + 13);
        EXPECT_GT(speed, 0.05) << e;
        EXPECT_LT(speed, 1.5) << e;  // a gentle touchdown
    }

    ASSERT_EQ(t.rows, 3201u);
    const double dt = 0.025;
    // Numpad0 held from frame 1: 0.2 a second, 0.005 more at the end of
    // every frame it is down, up to 0.90 after frame 180.
    for (size_t f : {1u, 2u, 60u, 100u, 180u, 200u})
        EXPECT_NEAR(t["Tug1.hover"][f], std::min(0.2 * dt * double(f), 0.9), 1e-9) << f;
    EXPECT_EQ(t["Tug1.main"][200], 0.0);
    EXPECT_EQ(t["Tug1.landed"][0], 1.0);
    EXPECT_EQ(t["Tug1.landed"][1000], 0.0);
    EXPECT_EQ(t["Tug1.landed"][3200], 1.0);
    // The hover engine burns L·F0·dt/Isp in each frame, at the level set by
    // the end of the frame before.
    double burnt = 0, top = 0, yaw = 0;
    for (size_t f = 1; f < t.rows; ++f) {
        burnt += t["Tug1.hover"][f - 1] * kHoverThrust * dt / kIsp;
        top = std::max(top, t["Tug1.alt"][f] - t["Tug1.alt"][0]);
        yaw = std::max(yaw, std::fabs(t["Tug1.wy"][f]));
    }
    // (The RCS burns from the same tank: some 0.05 kg for the turns.)
    EXPECT_NEAR(t["Tug1.mass"][0] - t["Tug1.mass"][3200], burnt + 0.05, 0.01);
    EXPECT_GT(top, 5.0);                 // it did leave the ground
    EXPECT_GT(yaw, 1.0);                 // and turned, deg/s
    EXPECT_EQ(t["Tug1.wy"][3200], 0.0);  // held on the ground again
}

TEST(HwsimFlight, TheLunarOrbitBurnRaisesTheFarSide) {
    const Flight burn = Fly("LunarOrbit", "--dt 1 --frames 4600");
    const Table &t = burn.t;
    ASSERT_EQ(burn.events.size(), 1u);
    EXPECT_NE(burn.events[0].find("Tug1 tank 0 empty"), std::string::npos) << burn.events[0];

    ASSERT_EQ(t.rows, 4601u);
    // Ctrl+ADD held for frames 1 to 5: 0.2 more at the end of each.
    for (size_t f : {1u, 2u, 5u, 10u})
        EXPECT_NEAR(t["Tug1.main"][f], std::min(0.2 * double(f), 1.0), 1e-9) << "frame " << f;
    EXPECT_EQ(t["Tug1.main"][4600], 0.0);  // silent once the tank is dry
    EXPECT_EQ(t["Tug1.propellant"][4600], 0.0);
    // Tsiolkovsky: the speed gained while the tank still holds propellant
    // (the frame that empties it still gives full thrust, as in the simulator).
    const double m0 = t["Tug1.mass"][0];
    EXPECT_NEAR(m0 - t["Tug1.mass"][4600], 180.0, 1e-6);
    auto speed = [&](size_t f) {
        return std::sqrt(t["Tug1.vx"][f] * t["Tug1.vx"][f] + t["Tug1.vy"][f] * t["Tug1.vy"][f] +
                         t["Tug1.vz"][f] * t["Tug1.vz"][f]);
    };
    const size_t burning = 25;
    ASSERT_GT(t["Tug1.propellant"][burning], 0.0);
    EXPECT_NEAR(speed(burning) - speed(0), kIsp * std::log(m0 / t["Tug1.mass"][burning]), 0.5);
    // The burn lasts as long as the tank: 0.2 + 0.4 + 0.6 + 0.8 level-seconds
    // of the ramp, then full thrust for the rest.
    const double flow = kMainThrust / kIsp;
    const double dry = 5 + (180.0 - 2.0 * flow) / flow;
    size_t empty = 0;
    while (empty < t.rows && t["Tug1.propellant"][empty] > 0) ++empty;
    EXPECT_NEAR(double(empty), dry, 1.0);
    // After the burn the orbit is a Kepler ellipse: its apoapsis from the
    // state after the burn, and the highest point the run reached.
    const double gm = 6.67259e-11 * 7.347673176382784e22, radius = 1.738e6;
    const size_t after = empty + 2;
    const double x[3] = {t["Tug1.x"][after], t["Tug1.y"][after], t["Tug1.z"][after]};
    const double v[3] = {t["Tug1.vx"][after], t["Tug1.vy"][after], t["Tug1.vz"][after]};
    const double rr = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    const double vv = speed(after);
    const double h[3] = {x[1] * v[2] - x[2] * v[1], x[2] * v[0] - x[0] * v[2],
                         x[0] * v[1] - x[1] * v[0]};
    const double hh = std::sqrt(h[0] * h[0] + h[1] * h[1] + h[2] * h[2]);
    const double a = 1.0 / (2.0 / rr - vv * vv / gm);
    const double e = std::sqrt(std::max(0.0, 1.0 - hh * hh / (gm * a)));
    const double apoapsis = a * (1 + e) - radius;
    double top = 0;
    for (double alt : t["Tug1.alt"]) top = std::max(top, alt);
    EXPECT_NEAR(top, apoapsis, 1e-3 * apoapsis);
    EXPECT_GT(top, 600e3);  // from 100 km
}

}  // namespace
