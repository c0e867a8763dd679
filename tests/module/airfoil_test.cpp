// The airfoil coefficient tables at their breakpoints and between them.
#include "airfoil.h"

#include <gtest/gtest.h>

#include <cmath>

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
        {0, 0.7 * 2.0 / 17, 0.0039 - 0.0099 * 2.0 / 17},
        {-45, -0.2, 0.007},  // midway between -60 and -30
        {17.5, 0.85, -0.007},
    };
    for (const Row &r : rows) {
        const Coefficients c = Vertical(r.deg);
        EXPECT_NEAR(c.cl, r.cl, 1e-12) << r.deg << " deg";
        EXPECT_NEAR(c.cm, r.cm, 1e-12) << r.deg << " deg";
    }
}

// Beyond the last breakpoint the last segment goes on (it is flat at 0);
// below the first the first segment does.
TEST(LiftVertical, OutsideTheTableUsesTheEndSegments) {
    EXPECT_NEAR(Vertical(200).cl, 0.0, 1e-12);
    EXPECT_NEAR(Vertical(-200).cl, 0.0, 1e-12);
}

TEST(LiftVertical, DragIsWaveInducedAndProfile) {
    for (double deg : {-30.0, 0.0, 20.0, 90.0}) {
        for (double mach : {0.3, 1.05, 2.0}) {
            const Coefficients c = Vertical(deg, mach);
            const double s = std::sin(deg * kDeg);
            const double expected = oapiGetWaveDrag(mach, 0.75, 1.0, 1.1, 0.04) +
                                    (oapiGetInducedDrag(c.cl, 1.5, 0.7) + 0.4 * s * s + 0.015);
            EXPECT_DOUBLE_EQ(c.cd, expected) << deg << " deg, Mach " << mach;
        }
    }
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

TEST(LiftHorizontal, DragIsWaveInducedAndConstantProfile) {
    for (double deg : {-135.0, 0.0, 45.0}) {
        const Coefficients c = Horizontal(deg, 1.2);
        const double expected = oapiGetWaveDrag(1.2, 0.75, 1.0, 1.1, 0.04) +
                                (oapiGetInducedDrag(c.cl, 1.5, 0.6) + 0.015);
        EXPECT_DOUBLE_EQ(c.cd, expected) << deg << " deg";
    }
}

}  // namespace
