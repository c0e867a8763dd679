// Exhaust sections: flames on the main, retro and hover thrusters, and on
// the attitude thrusters chosen by axis and sense.
#include <gtest/gtest.h>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

// Puts exhaust sections behind one fixed [CONFIG] text and checks which thruster each flame lands
// on. The order matters, because a section can only use thrusters that already exist when it is
// read. Flames name their thruster by its index in p.d.th, so the expected numbers depend on the
// thrust keys set here: adding a retro thrust would shift the hover and attitude thrusters by one.
const char *kConfig =
    "[CONFIG]\nfuel_mass = 100\nisp = 3000\nmain_thrust = 10\nhover_thrust = 30\n"
    "attitude_thrust = 5\n";
// Thruster indexes of kConfig: main 0, hover 1, attitude set 2 to 15.
constexpr int kFirstAttitude = 2;

TEST(Exhaust, FlamesOnTheStandardThrustersInFileOrder) {
    auto p = parse_text(std::string(kConfig) +
                        "[EX_MAIN_1]\noff = (0, 0, -5)\ndir = 0,0,1\nlength = 8\nwidth = 1.5\n"
                        "[EX_MAIN_2]\nlength = 4\n[EX_HOVER_1]\n[EX_RETRO_1]\nlength = 3\n");
    ASSERT_EQ(p.g.exh_count, 3);  // no retro thruster: no retro flame
    EXPECT_EQ(p.d.exh[0].th_index, 0);
    EXPECT_EQ(p.d.exh[0].off.z, -5.0);
    EXPECT_EQ(p.d.exh[0].dir.z, 1.0);
    EXPECT_EQ(p.d.exh[0].length, 8.0);
    EXPECT_EQ(p.d.exh[0].width, 1.5);
    EXPECT_EQ(p.d.exh[0].form, 1);
    EXPECT_EQ(p.d.exh[1].th_index, 0);
    EXPECT_EQ(p.d.exh[1].length, 4.0);
    EXPECT_EQ(p.d.exh[1].off.z, 0.0);  // exhaust values start over in every section
    // [EX_HOVER_1] has no keys and still gives a flame.
    EXPECT_EQ(p.d.exh[2].th_index, 1);
}

TEST(Exhaust, ASectionBeforeConfigFindsNoThruster) {
    // Covers both kinds of lookup, by fixed thruster and by axis. Neither is tried again once the
    // thrusters appear.
    auto p = parse_text(
        std::string("[EX_MAIN_1]\nlength = 1\n[EX_ATT_1]\nrot_axis = z\nrot_cw = 1\n") + kConfig);
    EXPECT_EQ(p.g.exh_count, 0);
}

// Here k counts within the attitude set, 0 to 13. The index in p.d.th is kFirstAttitude higher, so
// k = 7 means thruster 9.
struct AttitudeCase {
    const char *keys;
    int k;  // -1: no flame
};

TEST(Exhaust, AttitudeThrusterChoice) {
    // For x and y the two senses together pick the thruster, whichever axis key is used: rot_cw 1
    // with lin_cw 0 on x is 7 either way. The sense belonging to the axis key must be 0 or 1; the
    // other may be unset, which counts as 0, but any other value gives no flame. For z the other
    // sense is ignored, and the two keys lead to different thrusters.
    const AttitudeCase cases[] = {
        {"rot_axis = z\nrot_cw = 1\n", 0},
        {"rot_axis = z\nrot_cw = 0\n", 2},
        {"rot_axis = z\nrot_cw = 1\nlin_cw = 7\n", 0},  // z ignores the other sense
        {"rot_axis = X\nrot_cw = 0\n", 4},              // lin_cw -1 counts as 0
        {"rot_axis = x\nrot_cw = 0\nlin_cw = 1\n", 5},
        {"rot_axis = x\nrot_cw = 1\nlin_cw = 0\n", 7},
        {"rot_axis = x\nrot_cw = 1\nlin_cw = 1\n", 6},
        {"rot_axis = y\nrot_cw = 0\n", 11},
        {"rot_axis = y\nrot_cw = 0\nlin_cw = 1\n", 10},
        {"rot_axis = y\nrot_cw = 1\n", 8},
        {"rot_axis = y\nrot_cw = 1\nlin_cw = 1\n", 9},
        {"rot_axis = x\nrot_cw = 0\nlin_cw = 2\n", -1},
        {"rot_axis = x\n", -1},  // no rotation sense
        {"rot_axis = x\nrot_cw = 2\n", -1},
        {"lin_axis = x\nlin_cw = 0\n", 4},
        {"lin_axis = x\nlin_cw = 0\nrot_cw = 1\n", 7},
        {"lin_axis = x\nlin_cw = 1\n", 5},
        {"lin_axis = x\nlin_cw = 1\nrot_cw = 1\n", 6},
        {"lin_axis = y\nlin_cw = 0\n", 11},
        {"lin_axis = y\nlin_cw = 0\nrot_cw = 1\n", 8},
        {"lin_axis = y\nlin_cw = 1\n", 10},
        {"lin_axis = y\nlin_cw = 1\nrot_cw = 1\n", 9},
        {"lin_axis = z\nlin_cw = 0\n", 13},
        {"lin_axis = z\nlin_cw = 1\n", 12},
        {"lin_axis = z\nlin_cw = 1\nrot_cw = 5\n", 12},
        {"lin_axis = x\nlin_cw = 0\nrot_cw = 3\n", -1},
        {"rot_axis = y\nrot_cw = 1\nlin_axis = z\nlin_cw = 1\n", 9},  // rotation first
        {"rot_axis = w\nlin_axis = z\nlin_cw = 0\n", 13},             // "w" leaves it unset
        {"rot_axis = z\nrot_axis = q\nrot_cw = 0\n", 2},              // other text leaves it
        {"", -1},
        {"rot_cw = 1\nlin_cw = 1\n", -1},
    };
    for (const AttitudeCase &c : cases) {
        // The length is in each text so that a flame can also be shown to carry its section's
        // values.
        auto p = parse_text(std::string(kConfig) + "[EX_ATT_1]\nlength = 2\n" + c.keys);
        if (c.k < 0) {
            EXPECT_EQ(p.g.exh_count, 0) << c.keys;
        } else {
            ASSERT_EQ(p.g.exh_count, 1) << c.keys;
            EXPECT_EQ(p.d.exh[0].th_index, kFirstAttitude + c.k) << c.keys;
            EXPECT_EQ(p.d.exh[0].length, 2.0);
        }
    }
}

TEST(Exhaust, AxisTextIsTrimmedAndLowerCased) {
    auto p = parse_text(std::string(kConfig) + "[EX_ATT_1]\n  ROT_AXIS   =   Z  \nrot_cw = 0\n");
    ASSERT_EQ(p.g.exh_count, 1);
    // Axis z with rot_cw 0 is k = 2, thus thruster 4.
    EXPECT_EQ(p.d.exh[0].th_index, kFirstAttitude + 2);
}

}  // namespace
