// The airfoil coefficient tables at their breakpoints and between them.
#include "airfoil.h"

#include <gtest/gtest.h>

namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

struct Coefficients {
    double cl, cm, cd;
};

Coefficients Vertical(double deg, double mach = 0.5) {
    Coefficients c{};
    LiftVertical(nullptr, deg * kDeg, mach, 1e6, nullptr, &c.cl, &c.cm, &c.cd);
    return c;
}

Coefficients Horizontal(double deg, double mach = 0.5) {
    Coefficients c{};
    LiftHorizontal(nullptr, deg * kDeg, mach, 1e6, nullptr, &c.cl, &c.cm, &c.cd);
    return c;
}

struct Row {
    double deg, cl, cm;
};

TEST(LiftVertical, TableValues) {
    const Row rows[] = {
        {-180, 0, 0},
        {-90, 0, 0},
        {-60, 0, 0},
        {-30, -0.4, 0.014},
        {-2, 0, 0.0039},
        {15, 0.7, -0.006},
        {20, 1.0, -0.008},
        {25, 0.8, -0.01},
        {60, 0, 0},
        {180, 0, 0},
        {0, 0.0823529412, 0.0027352941},  // 2/17 of the way from -2 to 15 deg
        {-45, -0.2, 0.007},               // midway between -60 and -30
        {17.5, 0.85, -0.007},
    };
    for (const Row &r : rows) {
        const Coefficients c = Vertical(r.deg);
        EXPECT_NEAR(c.cl, r.cl, 1e-10) << r.deg << " deg";
        EXPECT_NEAR(c.cm, r.cm, 1e-10) << r.deg << " deg";
    }
}

// Beyond the last breakpoint the last segment goes on (it is flat at 0);
// below the first the first segment does.
TEST(LiftVertical, OutsideTheTableUsesTheEndSegments) {
    EXPECT_NEAR(Vertical(200).cl, 0.0, 1e-12);
    EXPECT_NEAR(Vertical(-200).cl, 0.0, 1e-12);
}

// Drag worked out by hand: wave drag (none below Mach 0.75, rising to 0.04 at
// Mach 1, 0.04 up to Mach 1.1, then 0.04 * sqrt((1.1^2 - 1) / (M^2 - 1))),
// induced drag cl^2 / (pi * 1.5 * 0.7) and the profile 0.4 sin^2(aoa) + 0.015.
TEST(LiftVertical, DragIsWaveInducedAndProfile) {
    const struct {
        double deg, mach, cd;
    } rows[] = {
        // 0 + 0.16 / 3.2986723 + 0.4 * 0.25 + 0.015
        {-30, 0.3, 0.1635043636},
        // 0.04 + (0.7 * 2/17)^2 / 3.2986723 + 0.015
        {0, 1.05, 0.0570559808},
        // 0.04 * sqrt(0.07) + 1 / 3.2986723 + 0.4 * 0.1169778 + 0.015
        {20, 2.0, 0.3755263892},
        // 0.04 * 0.15 / 0.25 + 0 + 0.4 + 0.015
        {90, 0.9, 0.439},
    };
    for (const auto &r : rows)
        EXPECT_NEAR(Vertical(r.deg, r.mach).cd, r.cd, 1e-9) << r.deg << " deg, Mach " << r.mach;
}

TEST(LiftHorizontal, TableValuesAndNoMoment) {
    const Row rows[] = {
        {-180, 0, 0}, {-135, 0.3, 0}, {-90, 0, 0}, {-45, -0.3, 0},  {0, 0, 0},         {45, 0.3, 0},
        {90, 0, 0},   {135, -0.3, 0}, {180, 0, 0}, {22.5, 0.15, 0}, {-112.5, 0.15, 0},
    };
    for (const Row &r : rows) {
        const Coefficients c = Horizontal(r.deg);
        EXPECT_NEAR(c.cl, r.cl, 1e-12) << r.deg << " deg";
        EXPECT_EQ(c.cm, 0.0) << r.deg << " deg";
    }
}

// At Mach 1.2 the wave drag is 0.04 * sqrt(0.21 / 0.44) = 0.0276339712; the
// induced drag cl^2 / (pi * 1.5 * 0.6) and a constant profile of 0.015.
TEST(LiftHorizontal, DragIsWaveInducedAndConstantProfile) {
    const struct {
        double deg, cd;
    } rows[] = {
        {-135, 0.0744649598},  // cl 0.3: 0.0276339712 + 0.09 / 2.8274334 + 0.015
        {0, 0.0426339712},     // cl 0
        {45, 0.0744649598},    // cl 0.3
    };
    for (const auto &r : rows)
        EXPECT_NEAR(Horizontal(r.deg, 1.2).cd, r.cd, 1e-9) << r.deg << " deg";
}

}  // namespace
