// [AERODYNAMICS]: surfaces created by their first key, in that order.
#include <gtest/gtest.h>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

// Feeds short [AERODYNAMICS] texts to parse_text and checks the surface elements that come out.
// The start of a key picks a surface slot; the first known key of a slot appends an element to
// p.d.air and raises p.g.air_count, and later keys of that slot fill the same element. An index
// into p.d.air therefore tells the order of first use, not the kind of surface, and the tests
// assert the count before they index.
struct SurfaceCase {
    const char *key_line;
    int32_t kind, subtype;
};

TEST(Aerodynamics, EachSlotHasItsKindAndSubtype) {
    // One key is enough to create an element with its kind and subtype. elevator_trim_area must
    // reach its own slot (1, 4), although its name also begins with elevator, which is (1, 0).
    const SurfaceCase cases[] = {
        {"vairfoil_area = 2", 0, 0},     {"hairfoil_area = 2", 0, 1},
        {"aileron_left_anim = 2", 1, 2}, {"aileron_right_anim = 2", 1, 2},
        {"elevator_area = 2", 1, 0},     {"rudder_area = 2", 1, 1},
        {"speedbrake_drag = 2", 2, 0},   {"elevator_trim_area = 2", 1, 4},
    };
    for (const SurfaceCase &c : cases) {
        auto p = parse_text(std::string("[AERODYNAMICS]\n") + c.key_line + "\n");
        ASSERT_EQ(p.g.air_count, 1) << c.key_line;
        const kxhdll_airinfo &a = p.d.air[0];
        EXPECT_EQ(a.kind, c.kind) << c.key_line;
        EXPECT_EQ(a.subtype, c.subtype) << c.key_line;
        EXPECT_EQ(a.axis, 0);
    }
}

TEST(Aerodynamics, OnlyTheRightAileronAnim) {
    // The right aileron can exist without the left one and then sits at index 0. Fields without a
    // key stay zero.
    auto p = parse_text("[AERODYNAMICS]\naileron_right_anim = 3\n");
    ASSERT_EQ(p.g.air_count, 1);
    EXPECT_EQ(p.d.air[0].anim, 3);
    EXPECT_EQ(p.d.air[0].area, 0.0);
    EXPECT_EQ(p.d.air[0].factor, 0.0);
}

TEST(Aerodynamics, AileronKeysFillBothWithTheRightOneMirrored) {
    // Keys without a side write to both ailerons, and only the x of attack changes sign: (2, 0,
    // -1) becomes (-2, 0, -1) on the right. The left anim key leaves the right one at -1, its
    // value when not set.
    auto p = parse_text(
        "[AERODYNAMICS]\naileron_attack = (2, 0, -1)\naileron_area = 0.5\naileron_lift = 1.2\n"
        "aileron_left_anim = 4\n");
    ASSERT_EQ(p.g.air_count, 2);
    const kxhdll_airinfo &left = p.d.air[0], &right = p.d.air[1];
    EXPECT_EQ(left.attack.x, 2.0);
    EXPECT_EQ(right.attack.x, -2.0);
    EXPECT_EQ(right.attack.z, -1.0);
    EXPECT_EQ(left.area, 0.5);
    EXPECT_EQ(right.area, 0.5);
    EXPECT_EQ(right.factor, 1.2);
    EXPECT_EQ(left.anim, 4);
    EXPECT_EQ(right.anim, -1);
}

TEST(Aerodynamics, ElementsInTheOrderTheirSlotsAreFirstUsed) {
    auto p =
        parse_text("[AERODYNAMICS]\nelevator_area = 3\nvairfoil_area = 7\nelevator_lift = 1\n");
    ASSERT_EQ(p.g.air_count, 2);
    EXPECT_EQ(p.d.air[0].subtype, 0);
    EXPECT_EQ(p.d.air[0].kind, 1);
    EXPECT_EQ(p.d.air[0].factor, 1.0);
    EXPECT_EQ(p.d.air[1].kind, 0);
    EXPECT_EQ(p.d.air[1].area, 7.0);
}

// Chord, lift and drag keys all land in the one field factor, so a speed brake's drag is read from
// there too.
TEST(Aerodynamics, ChordAndDragKeysInAnyCase) {
    for (const char *key : {"vairfoil_chord", "VAIRFOIL_CHORD", "vairfoil_CHORD"}) {
        auto p =
            parse_text(std::string("[AERODYNAMICS]\n") + key + " = 2.5\nvairfoil_aspect = 3\n");
        ASSERT_EQ(p.g.air_count, 1) << key;
        EXPECT_EQ(p.d.air[0].factor, 2.5) << key;
        EXPECT_EQ(p.d.air[0].aspect, 3.0);
    }
    auto p = parse_text("[AERODYNAMICS]\nSpeedBrake_Drag = 1.5\nspeedbrake_attack = 0,0,-4\n");
    ASSERT_EQ(p.g.air_count, 1);
    EXPECT_EQ(p.d.air[0].factor, 1.5);
    EXPECT_EQ(p.d.air[0].attack.z, -4.0);
    EXPECT_EQ(p.d.air[0].area, 0.0);
}

TEST(Aerodynamics, EmptySectionCreatesNothing) {
    auto p = parse_text("[AERODYNAMICS]\nunknown_key = 4\n");
    EXPECT_EQ(p.g.air_count, 0);
}

TEST(Aerodynamics, ASecondSectionWritesIntoTheSameElements) {
    // The slot remembers its element across sections: the second rudder_area replaces 1 by 5,
    // while anim keeps the 2 of the first section.
    auto p = parse_text(
        "[AERODYNAMICS]\nrudder_area = 1\nrudder_anim = 2\n[CONFIG]\n[AERODYNAMICS]\n"
        "rudder_area = 5\n");
    ASSERT_EQ(p.g.air_count, 1);
    EXPECT_EQ(p.d.air[0].area, 5.0);
    EXPECT_EQ(p.d.air[0].anim, 2);
}

}  // namespace
