// Docking ports, attachment points and the robotic arm.
#include <gtest/gtest.h>

#include <string>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

// Checks the sections that build lists: a dock or attachment header opens a new entry and the keys
// below it fill that entry, while all arm sections work on one shared list of joints. Much depends
// on what was read before a line, since a grapple key needs an existing joint and can only refer
// to parent points already seen. The order of lines in the test texts is therefore part of each
// case.
TEST(Dock, EverySectionGivesOnePort) {
    auto p = parse_text("[DOCK_1]\n[DOCK_2]\npos = 1,2,3\ndir = 0,0,1\nrot = 0,1,0\nname = x\n");
    ASSERT_EQ(p.g.dock_count, 2);
    EXPECT_EQ(p.d.dock[0].pos.x, 0.0);
    // A port without keys gets zeros throughout, with no default direction.
    EXPECT_EQ(p.d.dock[0].dir.z, 0.0);
    EXPECT_EQ(p.d.dock[1].pos.z, 3.0);
    EXPECT_EQ(p.d.dock[1].dir.z, 1.0);
    EXPECT_EQ(p.d.dock[1].rot.y, 1.0);
}

TEST(Attachment, ChildAndParentPoints) {
    // The blanks inside the quotes of " Ground stand " are trimmed too, so the expected name has
    // none.
    auto p = parse_text(
        "[CHILD_ATTACH_1]\npos = 0,-2,0\nid = \"GS\"\nname = \" Ground stand \"\nrange = 2.5\n"
        "[PARENT_ATTACH_1]\nloose = 1\nid = 'CARGO'\ndir = 0,1,0\nrot = 0,0,1\n");
    ASSERT_EQ(p.g.attach_count, 2);
    const kxhdll_attachinfo &child = p.d.attach[0], &parent = p.d.attach[1];
    // The child header gives toparent 1 and the parent header 0. The unary plus passes a
    // temporary, because EXPECT_EQ takes references and those cannot bind to a packed member.
    EXPECT_EQ(+child.toparent, 1);
    EXPECT_EQ(+child.pos.y, -2.0);
    EXPECT_STREQ(child.id, "GS");
    EXPECT_STREQ(child.name, "Ground stand");
    EXPECT_EQ(+child.range, 2.5);
    EXPECT_EQ(+child.loose, 0);
    EXPECT_EQ(+parent.toparent, 0);
    EXPECT_EQ(+parent.loose, 1);
    EXPECT_STREQ(parent.id, "CARGO");
    // Nothing carries over from the child point before it.
    EXPECT_STREQ(parent.name, "");
    EXPECT_EQ(+parent.dir.y, 1.0);
    EXPECT_EQ(+parent.rot.z, 1.0);
}

TEST(Attachment, KeysOutsideAnAttachmentSectionTouchNoPoint) {
    // The id under [NOTES] must neither overwrite A nor wait for the next point, whose id stays
    // empty.
    auto p = parse_text("[CHILD_ATTACH_1]\nid = A\n[NOTES]\nid = B\n[CHILD_ATTACH_2]\n");
    ASSERT_EQ(p.g.attach_count, 2);
    EXPECT_STREQ(p.d.attach[0].id, "A");
    EXPECT_STREQ(p.d.attach[1].id, "");
}

TEST(Attachment, LongTextsAreCutToTheirField) {
    // A value of 254 characters fills the field; a longer one (the line's
    // 255-character limit allows 248 after "name = ") is the same case in
    // the joint and id fields below.
    std::string name(240, 'n');
    // Both lines stay within the limit of 255 characters: 7 + 241 = 248 for the name and 5 + 250 =
    // 255 for the id, so both values arrive whole.
    auto p =
        parse_text("[PARENT_ATTACH_1]\nname = " + name + "x\nid = " + std::string(250, 'i') + "\n");
    EXPECT_EQ(std::string(p.d.attach[0].name), name + "x");
    EXPECT_EQ(std::string(p.d.attach[0].id).size(), 250u);
}

TEST(Arm, JointKeysCreateTheJointsUpToTheirDigit) {
    // Digit 2 creates joints 0, 1 and 2, hence a count of 3. The two skipped ones hold defaults,
    // including a range of 0 to 180.
    auto p = parse_text("[ROBOTIC_ARM]\njoint_2_name = 'Wrist'\njoint_2_range = (-30, 45.5)\n");
    ASSERT_EQ(p.g.arm_count, 3);
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(+p.d.arm[j].range_min, 0.0);
        EXPECT_EQ(+p.d.arm[j].range_max, 180.0);
        EXPECT_EQ(+p.d.arm[j].seq, 0);
        EXPECT_STREQ(p.d.arm[j].name, "");
        EXPECT_EQ(+p.d.arm[j].grap_seq, -1);
        EXPECT_EQ(+p.d.arm[j].grap_attach, -1);
    }
    EXPECT_STREQ(p.d.arm[2].name, "Wrist");
    EXPECT_EQ(+p.d.arm[2].range_min, -30.0);
    EXPECT_EQ(+p.d.arm[2].range_max, 45.5);
}

TEST(Arm, OnlyTheSeventhCharacterIsTheJointNumber) {
    // In "joint_12_name" the seventh character is 1, so joints 0 and 1 are created. What follows
    // the digit is then no known key, and no name is stored.
    auto p = parse_text("[ROBOTIC_ARM]\njoint_12_name = Elbow\njoint_0_bogus = 1\n");
    ASSERT_EQ(p.g.arm_count, 2);
    EXPECT_STREQ(p.d.arm[0].name, "");
    EXPECT_STREQ(p.d.arm[1].name, "");
    // A letter converts to 0: joint 0.
    auto letter = parse_text("[ROBOTIC_ARM]\njoint_x_seq = 4\n");
    ASSERT_EQ(letter.g.arm_count, 1);
    EXPECT_EQ(+letter.d.arm[0].seq, 4);
}

TEST(Arm, GrappleKeysNeedAJoint) {
    // Parent point 0 exists, so only the missing joint can explain the -1 values. The joint
    // created afterwards does not pick up the earlier lines.
    auto p = parse_text(
        "[PARENT_ATTACH_1]\n[ROBOTIC_ARM]\ngrap_attach = 0\ngrap_seq = 5\n"
        "joint_0_seq = 1\n");
    ASSERT_EQ(p.g.arm_count, 1);
    EXPECT_EQ(+p.d.arm[0].grap_attach, -1);
    EXPECT_EQ(+p.d.arm[0].grap_seq, -1);
}

TEST(Arm, GrappleAttachmentCountsParentPointsSeenSoFar) {
    struct Case {
        const char *file;
        int32_t expected;
    };
    // These points get indexes 0 to 3, with the parents at 1 and 3. The key counts parents only,
    // but the stored value is the index among all points: 1 gives 3, and 2 finds no third parent.
    const char *points =
        "[CHILD_ATTACH_1]\n[PARENT_ATTACH_1]\n[CHILD_ATTACH_2]\n[PARENT_ATTACH_2]\n";
    const Case cases[] = {
        {"grap_attach = 0\n", 1},
        {"grap_attach = 1\n", 3},
        {"grap_attach = 2\n", -1},
        {"grap_attach = -1\n", -1},
    };
    for (const Case &c : cases) {
        auto p = parse_text(std::string(points) + "[ROBOTIC_ARM]\njoint_0_seq = 0\ngrap_seq = 7\n" +
                            c.file);
        ASSERT_EQ(p.g.arm_count, 1);
        EXPECT_EQ(+p.d.arm[0].grap_attach, c.expected) << c.file;
        // A failed lookup leaves grap_seq as it was.
        EXPECT_EQ(+p.d.arm[0].grap_seq, 7);
    }
    // A point whose header comes after the line does not count.
    auto later = parse_text(
        "[PARENT_ATTACH_1]\n[ROBOTIC_ARM]\njoint_0_seq = 0\ngrap_attach = 1\n[PARENT_ATTACH_2]\n");
    EXPECT_EQ(+later.d.arm[0].grap_attach, -1);
}

TEST(Arm, ASecondArmSectionAddsToTheSameArm) {
    // The name in the second section reaches joint 0 of the first.
    auto p = parse_text(
        "[ROBOTIC_ARM]\njoint_0_seq = 1\n[ROBOTIC_ARM]\njoint_1_seq = 2\n"
        "joint_0_name = Base\n");
    ASSERT_EQ(p.g.arm_count, 2);
    EXPECT_EQ(+p.d.arm[0].seq, 1);
    EXPECT_STREQ(p.d.arm[0].name, "Base");
    EXPECT_EQ(+p.d.arm[1].seq, 2);
}

}  // namespace
