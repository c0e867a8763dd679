// [CONFIG]: general fields, touchdown points, the main mesh, propellant and
// the standard thrusters.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

// Runs short [CONFIG] texts through parse_text and compares the finished result: p.g holds single
// values and counts, p.d the arrays behind them. The tests move from plain fields to values that
// depend on line order, such as the touchdown points, and then to records built from several keys,
// such as the main mesh and the thrusters. Doubles are compared exactly, so text must convert to
// the same double that the compiler gives for the literal. Each parse_text result stands alone, so
// the tests can run in any order.
struct FieldCase {
    const char *line;
    size_t offset;  // of a double field in kxhdll_general
    double expected;
};

// Copies the eight bytes at the offset with memcpy, so one table can cover unrelated members
// without a pointer to each. The offset must be that of a double, because nothing checks it.
double field(const kxhdll_general &g, size_t offset) {
    double v;
    std::memcpy(&v, reinterpret_cast<const char *>(&g) + offset, sizeof v);
    return v;
}

TEST(ConfigKeys, NumbersAndVectorsWriteTheGeneralRecord) {
    // For vectors the offset selects one component: pmi + 16 is the third, so "(2, 3, 4)" must
    // give 4, and cross_section + 8 is the second, 6. Text that is no number stores 0, which
    // differs from the 1.0 that size holds when its key is absent.
    const FieldCase cases[] = {
        {"size = 12.5", offsetof(kxhdll_general, size), 12.5},
        {"Empty_Mass = 3000", offsetof(kxhdll_general, empty_mass), 3000},
        {"cw_z_pos = 0.2", offsetof(kxhdll_general, cw_z_pos), 0.2},
        {"cw_z_neg = 0.3", offsetof(kxhdll_general, cw_z_neg), 0.3},
        {"cw_x = 1.5", offsetof(kxhdll_general, cw_x), 1.5},
        {"cw_y = 1.6", offsetof(kxhdll_general, cw_y), 1.6},
        {"pitch_moment_scale = 3e-4", offsetof(kxhdll_general, pitch_moment_scale), 3e-4},
        {"bank_moment_scale = 4e-4", offsetof(kxhdll_general, bank_moment_scale), 4e-4},
        {"wingeffectiveness = 2.5", offsetof(kxhdll_general, wingeffectiveness), 2.5},
        {"pmi = (2, 3, 4)", offsetof(kxhdll_general, pmi) + 16, 4},
        {"cross_section = 5, 6, 7", offsetof(kxhdll_general, cross_section) + 8, 6},
        {"rot_drag = (0.1, 0.2, 0.3)", offsetof(kxhdll_general, rot_drag), 0.1},
        {"camera = (0, 1.2, 3)", offsetof(kxhdll_general, camera) + 8, 1.2},
        {"  SIZE  =  -4  ", offsetof(kxhdll_general, size), -4},  // stored unchanged
        {"size = abc", offsetof(kxhdll_general, size), 0},
    };
    for (const FieldCase &c : cases) {
        auto p = parse_text(std::string("[CONFIG]\n") + c.line + "\n");
        EXPECT_EQ(field(p.g, c.offset), c.expected) << c.line;
    }
}

TEST(ConfigKeys, TheLastOccurrenceWins) {
    // The second header starts no new record: size keeps its 3 although that section sets only
    // empty_mass.
    auto p = parse_text("[CONFIG]\nsize = 2\nsize = 3\n[CONFIG]\nempty_mass = 5\n");
    EXPECT_EQ(p.g.size, 3.0);
    EXPECT_EQ(p.g.empty_mass, 5.0);
}

// Compares only y, the coordinate that cog writes. A failure is reported at these lines, so look
// for the calling test in its name.
void expect_set(const kxhdll_tdinfo &t, double y1, double y2, double y3) {
    EXPECT_EQ(t.pt1.y, y1);
    EXPECT_EQ(t.pt2.y, y2);
    EXPECT_EQ(t.pt3.y, y3);
}

TEST(Touchdown, CogMovesTheLaunchPointsWithoutMarkingThem) {
    // If cog counted as giving launch points, set 1 would become a copy of set 0 and show -1.2. It
    // keeps its zeros, while x and z of set 0 keep their defaults.
    auto p = parse_text("[CONFIG]\ncog = -1.2\n");
    expect_set(p.d.td[0], -1.2, -1.2, -1.2);
    EXPECT_EQ(p.d.td[0].pt1.z, 1.0);
    EXPECT_EQ(p.d.td[0].pt2.x, -1.0);
    expect_set(p.d.td[1], 0, 0, 0);
}

TEST(Touchdown, CogAndLaunchPointsInFileOrder) {
    // Traced: launch_pt1 sets its y to 5, cog then overwrites all three with -2, and launch_pt2
    // afterwards puts 7 into its own point only.
    auto p = parse_text("[CONFIG]\nlaunch_pt1 = (0, 5, 1)\ncog = -2\nlaunch_pt2 = (-1, 7, -1)\n");
    expect_set(p.d.td[0], -2, 7, -2);
    // launch points given, land points not: set 1 becomes a copy of set 0.
    expect_set(p.d.td[1], -2, 7, -2);
}

TEST(Touchdown, OneKindOfPointsServesForBoth) {
    auto only_land =
        parse_text("[CONFIG]\nland_pt1 = 0,-3,1\nland_pt2 = -1,-3,-1\nland_pt3 = 1,-3,-1\n");
    expect_set(only_land.d.td[0], -3, -3, -3);
    expect_set(only_land.d.td[1], -3, -3, -3);

    // A single point of each kind is enough to stop the copying. The points not given keep their
    // default y of 0.
    auto both = parse_text("[CONFIG]\nlaunch_pt1 = 0,-1,1\nland_pt3 = 1,-4,-1\n");
    expect_set(both.d.td[0], -1, 0, 0);
    expect_set(both.d.td[1], 0, 0, -4);
}

// gear_seq names the sequence whose rest switches the touchdown sets; without
// it no sequence does.
TEST(Touchdown, GearSeqNamesTheSwitchingSequence) {
    const struct {
        const char *text;
        int32_t gear;
    } cases[] = {
        {"[CONFIG]\nsize = 2\n", -1},
        {"[CONFIG]\ngear_seq = 1\n", 1},
        {"[CONFIG]\nGEAR_SEQ = 0 ; the gear\n", 0},
        {"[CONFIG]\ngear_seq = 2\ngear_seq = 3\n", 3},
        {"[CONFIG]\ngear_seq = 4\n[CONFIG]\nsize = 1\n", 4},  // a second [CONFIG] keeps it
        {"[VC]\ngear_seq = 4\n", -1},                         // only [CONFIG] knows it
    };
    for (const auto &c : cases) EXPECT_EQ(parse_text(c.text).g.gear_anim, c.gear) << c.text;
}

TEST(MainMesh, EveryConfigCommitAddsTheMainMesh) {
    // The middle section has no keys and still adds a mesh, which is why three are expected.
    auto p = parse_text(
        "[CONFIG]\nmeshname = ' My Ship '\nvisible = 1\n[CONFIG]\n[CONFIG]\nmeshname = Other\n");
    ASSERT_EQ(p.g.msh_count, 3);
    EXPECT_STREQ(p.d.msh[0].meshname, "My Ship");
    // The stored value is 2 * visible + 1, here 2 * 1 + 1 = 3. Without the key, visible counts as
    // 0 and gives 1.
    EXPECT_EQ(p.d.msh[0].visibility, 3);
    EXPECT_STREQ(p.d.msh[1].meshname, "My Ship");  // kept from the first section
    EXPECT_EQ(p.d.msh[1].visibility, 1);           // visible is per section
    EXPECT_STREQ(p.d.msh[2].meshname, "Other");
    EXPECT_EQ(p.d.msh[0].no_load, 0);
    EXPECT_EQ(p.d.msh[0].offset.x, 0.0);
}

TEST(MainMesh, NameWithQuotesAndVisibilityValues) {
    const std::pair<const char *, int32_t> cases[] = {
        {"", 1},
        {"visible = 0\n", 1},
        {"visible = 1\n", 3},
        {"visible = 2\n", 5},
        {"visible = -1\n", -1},
        {"visible = 2147483647\n", -1},  // 2 * v + 1 wraps in 32 bits, defined
    };
    for (const auto &c : cases) {
        auto p = parse_text(std::string("[CONFIG]\nmeshname = \"Hull\"\n") + c.first);
        // Stops this test before msh[0] is read if no mesh was added.
        ASSERT_EQ(p.g.msh_count, 1);
        EXPECT_STREQ(p.d.msh[0].meshname, "Hull");
        EXPECT_EQ(p.d.msh[0].visibility, c.second) << c.first;
    }
}

TEST(MainMesh, ASemicolonEndsTheName) {
    auto p = parse_text("[CONFIG]\nmeshname = Ship;v2\n");
    EXPECT_STREQ(p.d.msh[0].meshname, "Ship");
}

TEST(Thrusters, NeedFuelMassAndIsp) {
    struct Case {
        const char *keys;
        int thrusters, propellants;
    };
    // An isp of 0 counts as missing. The last case has both values but no thrust key, so the
    // propellant exists without a thruster.
    const Case cases[] = {
        {"fuel_mass = 100\nisp = 3000\nmain_thrust = 20000\n", 1, 1},
        {"fuel_mass = 100\nmain_thrust = 20000\n", 0, 0},
        {"isp = 3000\nmain_thrust = 20000\n", 0, 0},
        {"fuel_mass = 100\nisp = 0\nmain_thrust = 20000\n", 0, 0},
        {"fuel_mass = 100\nisp = 3000\n", 0, 1},
    };
    for (const Case &c : cases) {
        auto p = parse_text(std::string("[CONFIG]\n") + c.keys);
        EXPECT_EQ(p.g.th_count, c.thrusters) << c.keys;
        EXPECT_EQ(p.g.prop_count, c.propellants) << c.keys;
        // The section still adds its mesh when the thrusters are left out.
        EXPECT_EQ(p.g.msh_count, 1) << c.keys;
    }
}

TEST(Thrusters, MainRetroHoverInOrder) {
    // The keys stand in reverse order on purpose: the result must be main, retro, hover whatever
    // the file order.
    auto p = parse_text(
        "[CONFIG]\nfuel_mass = 100\nisp = 3000\nhover_thrust = 30\nretro_thrust = 20\n"
        "main_thrust = 10\n");
    ASSERT_EQ(p.g.th_count, 3);
    const double thrust[] = {10, 20, 30};
    const double dir_z[] = {1, -1, 0};
    for (int i = 0; i < 3; ++i) {
        const kxhdll_thinfo &t = p.d.th[i];
        EXPECT_EQ(t.max_thrust, thrust[i]);
        EXPECT_EQ(t.dir.z, dir_z[i]);
        EXPECT_EQ(t.groups[0], i);
        for (int s = 1; s < 8; ++s) EXPECT_EQ(t.groups[s], KX_NO_GROUP);
        EXPECT_EQ(t.isp, 3000.0);
        EXPECT_EQ(t.isp_ref, 0.0);
        EXPECT_EQ(t.p_ref, 101400.0);
        EXPECT_EQ(t.prop_index, 0);
        EXPECT_EQ(t.reserved, 0);
    }
    // The hover thruster pushes along y, hence its 0 in dir_z.
    EXPECT_EQ(p.d.th[2].dir.y, 1.0);
    EXPECT_EQ(p.g.thgroup_count, 3);
}

TEST(Thrusters, AttitudeSetOfFourteen) {
    auto p = parse_text("[CONFIG]\nfuel_mass = 100\nisp = 3000\nattitude_thrust = 500\n");
    ASSERT_EQ(p.g.th_count, 14);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(p.d.th[k].max_thrust, 500.0) << k;
    // The last two thrusters get twice the given thrust, 2 * 500 = 1000.
    EXPECT_EQ(p.d.th[12].max_thrust, 1000.0);
    EXPECT_EQ(p.d.th[13].max_thrust, 1000.0);
    // Groups are not counted per thruster: 14 thrusters give 15 here, and some, like thruster 4
    // below, belong to two groups.
    EXPECT_EQ(p.g.thgroup_count, 15);
    // A few rows of the fixed set.
    EXPECT_EQ(p.d.th[0].pos.x, -6.0);
    EXPECT_EQ(p.d.th[0].pos.y, 0.7);
    EXPECT_EQ(p.d.th[0].dir.y, -1.0);
    EXPECT_EQ(p.d.th[4].groups[0], 3);
    EXPECT_EQ(p.d.th[4].groups[1], 11);
    EXPECT_EQ(p.d.th[4].groups[2], KX_NO_GROUP);
    EXPECT_EQ(p.d.th[9].pos.z, -15.0);
    EXPECT_EQ(p.d.th[9].dir.x, -1.0);
    EXPECT_EQ(p.d.th[9].groups[1], 10);
    EXPECT_EQ(p.d.th[13].groups[0], 13);
    EXPECT_EQ(p.d.th[12].dir.z, -1.0);
}

}  // namespace
