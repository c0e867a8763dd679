// Animation sequences and components.
#include <gtest/gtest.h>

#include <cmath>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

// Parses short texts of animation sections and checks the sequences in p.d.anim and the components
// attached to them. Sections take effect in file order: a sequence must exist before a component
// can join it, and an arm joint before tip keys can reach it. Each component also adds a group
// list to its sequence and refers to it by index. Every parse_text call starts from an empty
// result, so the tests share nothing but the constant text kSeq.
TEST(Sequence, NumberedByTheCount) {
    auto p = parse_text(
        "[ANIM_SEQ_0]\nduration = 2\n[ANIM_SEQ_1]\nduration = 3\n[ANIM_SEQ_3]\nduration = 4\n"
        "[ANIM_SEQ_2]\nduration = 5\n");
    // A sequence is taken only when its number equals the count so far. Number 3 comes when the
    // count is 2 and is dropped; number 2 then fits, so anim[2] has duration 5 and not 4.
    ASSERT_EQ(p.g.anim_count, 3);
    EXPECT_EQ(p.d.anim[2].speed, 1.0 / 5);
}

TEST(Sequence, NamesWithoutANumberAreSequenceZero) {
    auto p = parse_text("[ANIM_SEQ_A]\nduration = 2\n[ANIM_SEQ_]\nduration = 3\n");
    ASSERT_EQ(p.g.anim_count, 1);
    // Both names read as 0. The first is taken at count 0; the second no longer matches count 1,
    // so the speed stays 1/2 and not 1/3.
    EXPECT_EQ(p.d.anim[0].speed, 0.5);
}

TEST(Sequence, SpeedFromDuration) {
    // The speed is 1 / duration, but a duration below 1, negative or missing counts as 1: 0.5
    // gives 1.0 rather than 2.0, and 1.25 gives 0.8.
    const std::pair<const char *, double> cases[] = {
        {"duration = 4\n", 0.25}, {"duration = 0.5\n", 1.0}, {"", 1.0},
        {"duration = -3\n", 1.0}, {"duration = 1\n", 1.0},   {"duration = 1.25\n", 0.8},
    };
    for (const auto &c : cases) {
        auto p = parse_text(std::string("[ANIM_SEQ_0]\n") + c.first);
        ASSERT_EQ(p.g.anim_count, 1);
        EXPECT_DOUBLE_EQ(p.d.anim[0].speed, c.second) << c.first;
    }
}

TEST(Sequence, PauseRepeatAndState) {
    struct Case {
        const char *keys;
        int32_t pause, repeat, state;
    };
    // The state tells whether the pause key was present, not what it held: pause = 1 equals the
    // default and still turns -2 into 1. A repeat of 2 is not kept and reads as 0.
    const Case cases[] = {
        {"", 1, 0, -2},
        {"pause = 0\n", 0, 0, 1},
        {"pause = 2\n", 2, 0, 1},
        {"repeat = 1\npause = 1\n", 1, 1, 1},
        {"repeat = 2\n", 1, 0, -2},
    };
    for (const Case &c : cases) {
        auto p = parse_text(std::string("[ANIM_SEQ_0]\n") + c.keys);
        ASSERT_EQ(p.g.anim_count, 1);
        const kxhdll_animinfo &a = p.d.anim[0];
        EXPECT_EQ(a.pause, c.pause) << c.keys;
        EXPECT_EQ(a.repeat, c.repeat) << c.keys;
        EXPECT_EQ(a.state, c.state) << c.keys;
        EXPECT_EQ(a.handle, 0);
        EXPECT_EQ(a.no_key, 0);
    }
}

TEST(Sequence, KeyCodes) {
    // Codes follow the keyboard rows, not the alphabet: 1 to 9 and then 0 run from 2 to 11, and a
    // and s are 30 and 31. Blanks and letter case do not matter; x, an empty value and longer
    // names give 0.
    const std::pair<const char *, int32_t> cases[] = {
        {"K", 37}, {"k", 37}, {" a ", 30}, {"b", 48}, {"g", 34}, {"j", 36}, {"l", 38}, {"s", 31},
        {"0", 11}, {"1", 2},  {"5", 6},    {"9", 10}, {"x", 0},  {"", 0},   {"kk", 0}, {"F1", 0},
    };
    for (const auto &c : cases) {
        auto p = parse_text(std::string("[ANIM_SEQ_0]\nkey = ") + c.first + "\n");
        ASSERT_EQ(p.g.anim_count, 1);
        EXPECT_EQ(p.d.anim[0].key, c.second) << '"' << c.first << '"';
    }
}

TEST(Sequence, InitialPosition) {
    auto p = parse_text("[ANIM_SEQ_0]\ninit_pos = 0.75\n");
    EXPECT_EQ(p.d.anim[0].init_pos, 0.75);
    // The starting value is also copied to the current position.
    EXPECT_EQ(p.d.anim[0].position, 0.75);
}

// A sequence for the components to join; without a seq key they go to sequence 0. Wrap it in
// std::string before adding literals, since two plain char pointers cannot be joined with +.
const char *kSeq = "[ANIM_SEQ_0]\n";

TEST(Component, RotationWithGroupsAndId) {
    auto p = parse_text(std::string(kSeq) +
                        "[ANIM_COMP_7]\nseq = 0\ntype = rotation\nangle = 90\ngroups = 3, 5, 8\n"
                        "rot_pnt = (1, 2, 3)\nrot_axis = (0, 0, 1)\n");
    ASSERT_EQ(p.g.anim_count, 1);
    const kxhdll_animinfo &a = p.d.anim[0];
    ASSERT_EQ(a.comp_count, 1);
    ASSERT_EQ(a.group_list_count, 1);
    // The list is read as plain integers with the count first, so groups 3, 5, 8 are stored as 3,
    // 3, 5, 8.
    const int32_t *list = reinterpret_cast<const int32_t *>(a.group_lists[0]);
    EXPECT_EQ(list[0], 3);
    EXPECT_EQ(list[1], 3);
    EXPECT_EQ(list[2], 5);
    EXPECT_EQ(list[3], 8);
    const kxhdll_animcomp &c = a.comps[0];
    // The unary plus passes a copy of the value, so that gtest binds no reference to the struct's
    // field itself.
    EXPECT_EQ(+c.id, 7);
    EXPECT_EQ(+c.type, 0);
    EXPECT_EQ(+c.group_list, 0);
    EXPECT_EQ(+c.parent, -1);
    EXPECT_EQ(+c.mesh, 0);
    EXPECT_EQ(+c.angle, static_cast<float>(M_PI / 2));
    EXPECT_EQ(+c.range_from, 0.0);
    EXPECT_EQ(+c.range_to, 1.0);
    EXPECT_EQ(+c.ref.z, 3.0);
    EXPECT_EQ(+c.transform.z, 1.0);
    EXPECT_EQ(+c.transform_ptr, nullptr);
    EXPECT_EQ(+c.comp_handle, nullptr);
}

TEST(Component, Types) {
    struct Case {
        const char *keys;
        int32_t type;  // -1: no component
        kx_vector ref, transform;
        float angle;
    };
    // Every vector key is present in each row, with its own number, so the result shows which ones
    // a type reads. A translation takes shift (3) and ignores the angle and both reference points;
    // a scale takes ref (5) and scale (4).
    const char *vectors =
        "rot_pnt = 1,1,1\nrot_axis = 2,2,2\nshift = 3,3,3\nscale = 4,4,4\nref = 5,5,5\n"
        "angle = 180\n";
    const Case cases[] = {
        {"", 0, {1, 1, 1}, {2, 2, 2}, float(M_PI)},  // no type key: a rotation
        {"type = Rotate\n", 0, {1, 1, 1}, {2, 2, 2}, float(M_PI)},
        {"type = translate\n", 1, {0, 0, 0}, {3, 3, 3}, 0},
        {"type = TRANSLATION\n", 1, {0, 0, 0}, {3, 3, 3}, 0},
        {"type = scale\n", 2, {5, 5, 5}, {4, 4, 4}, 0},
        {"type = spin\n", -1, {}, {}, 0},
    };
    for (const Case &c : cases) {
        auto p = parse_text(std::string(kSeq) + "[ANIM_COMP_1]\n" + vectors + c.keys);
        const kxhdll_animinfo &a = p.d.anim[0];
        // An unknown type must leave no trace, neither a component nor a group list that would
        // shift later indices.
        if (c.type < 0) {
            EXPECT_EQ(a.comp_count, 0) << c.keys;
            EXPECT_EQ(a.group_list_count, 0) << c.keys;
            continue;
        }
        ASSERT_EQ(a.comp_count, 1) << c.keys;
        const kxhdll_animcomp &k = a.comps[0];
        EXPECT_EQ(+k.type, c.type) << c.keys;
        EXPECT_EQ(+k.ref.x, c.ref.x) << c.keys;
        EXPECT_EQ(+k.transform.y, c.transform.y) << c.keys;
        EXPECT_EQ(+k.angle, c.angle) << c.keys;
    }
}

TEST(Component, ScaleWithoutScaleKeyScalesByZero) {
    auto p = parse_text(std::string(kSeq) + "[ANIM_COMP_1]\ntype = scale\n");
    ASSERT_EQ(p.d.anim[0].comp_count, 1);
    // A missing scale key leaves the vector at zero, not at the neutral 1.
    EXPECT_EQ(+p.d.anim[0].comps[0].transform.x, 0.0);
}

TEST(Component, AngleIsTheFloatNearestTheRadians) {
    auto p = parse_text(std::string(kSeq) + "[ANIM_COMP_1]\nangle = 5.729577951308232\n");
    // 5.7295... degrees is 0.1 rad.
    EXPECT_FLOAT_EQ(+p.d.anim[0].comps[0].angle, 0.1f);
}

TEST(Component, NeedsAnEarlierSequence) {
    // The seq value must lie between 0 and the count at that moment. Component 1 comes before any
    // sequence and is not attached later, 1 is one past the end, and -1 is negative.
    auto p = parse_text(
        "[ANIM_COMP_1]\nseq = 0\n[ANIM_SEQ_0]\n[ANIM_COMP_2]\nseq = 1\n"
        "[ANIM_COMP_3]\nseq = -1\n");
    ASSERT_EQ(p.g.anim_count, 1);
    EXPECT_EQ(p.d.anim[0].comp_count, 0);
}

TEST(Component, EveryComponentGetsItsOwnGroupList) {
    auto p = parse_text(std::string(kSeq) +
                        "[ANIM_COMP_1]\ngroups = 1,2,3,4\n[ANIM_COMP_2]\ngroups = 1,2,3,4\n"
                        "[ANIM_COMP_3]\nparent = 2\nrange = (0.5, 0.75)\n");
    const kxhdll_animinfo &a = p.d.anim[0];
    ASSERT_EQ(a.comp_count, 3);
    ASSERT_EQ(a.group_list_count, 3);
    // Equal groups are not shared, so a component's list index equals its own position, and one
    // without groups still takes up a list.
    EXPECT_NE(a.group_lists[0], a.group_lists[1]);
    EXPECT_EQ(+a.comps[1].group_list, 1);
    EXPECT_EQ(+a.comps[2].group_list, 2);
    EXPECT_EQ(a.group_lists[2]->n, 0);  // an empty list: only the count
    EXPECT_EQ(+a.comps[2].parent, 2);
    EXPECT_EQ(+a.comps[2].range_from, 0.5);
    EXPECT_EQ(+a.comps[2].range_to, 0.75);
}

TEST(Component, SixtyGroupsKeepTheFirstFifty) {
    std::string groups = "groups = ";
    for (int i = 1; i <= 60; ++i) groups += std::to_string(i) + (i < 60 ? "," : "\n");
    auto p = parse_text(std::string(kSeq) + "[ANIM_COMP_1]\n" + groups);
    const int32_t *list = reinterpret_cast<const int32_t *>(p.d.anim[0].group_lists[0]);
    // Of 1 to 60 the first 50 stay, in places 1 to 50 after the count; the rest is dropped without
    // failing the component.
    ASSERT_EQ(list[0], 50);
    EXPECT_EQ(list[50], 50);
}

TEST(Component, BlankSeparatedGroupsAreOneNumber) {
    auto p = parse_text(std::string(kSeq) + "[ANIM_COMP_1]\ngroups = 3 5 8\n");
    const int32_t *list = reinterpret_cast<const int32_t *>(p.d.anim[0].group_lists[0]);
    // Only commas separate groups. "3 5 8" is one piece that is no valid number, so the list holds
    // a single 0.
    ASSERT_EQ(list[0], 1);
    EXPECT_EQ(list[1], 0);
}

TEST(Component, IdFromTheSectionName) {
    // A $ marks a hexadecimal number, so $10 is 16. A name without a usable number still makes a
    // component, with id 0.
    const std::pair<const char *, int32_t> cases[] = {
        {"[ANIM_COMP_12]", 12},
        {"[ANIM_COMP_$10]", 16},
        {"[ANIM_COMP_X]", 0},
        {"[ANIM_COMP_]", 0},
    };
    for (const auto &c : cases) {
        auto p = parse_text(std::string(kSeq) + c.first + "\n");
        ASSERT_EQ(p.d.anim[0].comp_count, 1) << c.first;
        EXPECT_EQ(+p.d.anim[0].comps[0].id, c.second) << c.first;
    }
}

TEST(Component, TipKeysNeedAnArmJoint) {
    auto before = parse_text(std::string(kSeq) +
                             "[ANIM_COMP_1]\ntip_2 = 1,2,3\n[ROBOTIC_ARM]\n"
                             "joint_0_seq = 0\n");
    ASSERT_EQ(before.g.arm_count, 1);
    // The tip was read while no joint existed, and it is not kept for the arm that follows.
    EXPECT_EQ(+before.d.arm[0].tip2.x, 0.0);

    auto after = parse_text(std::string(kSeq) +
                            "[ROBOTIC_ARM]\njoint_1_seq = 0\n[ANIM_COMP_1]\ntip_2 = 1,2,3\n"
                            "tip_1 = 4,5,6\ntip_3 = 7,8,9\ntip_4 = 9,9,9\n");
    // Naming joint 1 alone makes two joints, 0 and 1. The tips go to joint 0, even though the file
    // names only joint 1.
    ASSERT_EQ(after.g.arm_count, 2);
    EXPECT_EQ(+after.d.arm[0].tip1.x, 4.0);
    EXPECT_EQ(+after.d.arm[0].tip2.y, 2.0);
    EXPECT_EQ(+after.d.arm[0].tip3.z, 9.0);
    EXPECT_EQ(+after.d.arm[1].tip1.x, 0.0);
    // The tip keys do not depend on the component section itself.
    EXPECT_EQ(after.d.anim[0].comp_count, 1);
}

}  // namespace
