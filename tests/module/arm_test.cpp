// The arm update: joint value and debug line, the grapple attachment that
// follows the tip points, and grappling from where the tip is.
#include <string.h>

#include <cmath>

#include "grapple_fixture.h"

namespace {

using hwhost::Vessel;

class Arm : public GrappleFixture {
  protected:
    // One joint -90..90 named Shoulder on sequence 0 at position 0.25, the
    // grapple on attachment point 0; the tips as given.
    Hullwright *BuildArm(int grap_attach, kx_vector tip1, kx_vector tip2, kx_vector tip3) {
        def.AddAttachment(0, "GS", {0, 0, 2}, {0, 0, 1}, {0, 1, 0});
        def.attach[0].range = 1.0;
        def.AddJoint(-1, grap_attach, tip1, tip2, tip3);
        def.arm[0].range_min = -90;
        def.arm[0].range_max = 90;
        strcpy(def.arm[0].name, "Shoulder");
        Hullwright *hw = Build();
        hw->animTable.Allocate(1);  // the sequence the joint moves
        hw->animTable[0].position = 0.25;
        hw->armMode = 1;
        hwhost::clear_journal();
        return hw;
    }
    Hullwright *BuildArm(int grap_attach = 0) {
        return BuildArm(grap_attach, {1, 2, 3}, {1, 2, 5}, {3, 2, 3});
    }
    hwhost::Attachment *HostPoint(int i) { return rig->attachments[size_t(i)].get(); }
};

void ExpectVector(const VECTOR3 &v, double x, double y, double z) {
    EXPECT_DOUBLE_EQ(v.x, x);
    EXPECT_DOUBLE_EQ(v.y, y);
    EXPECT_DOUBLE_EQ(v.z, z);
}

TEST_F(Arm, ShowsTheJointValueAndMovesTheGrapplePointToTheTip) {
    Hullwright *hw = BuildArm();
    hw->UpdateArm();
    EXPECT_EQ(hwhost::debug_line(), "Robotic Arm: Shoulder (-45.000)");
    const auto set = hwhost::calls_named("SetAttachmentParams");
    ASSERT_EQ(set.size(), 1u);
    EXPECT_EQ(set[0].args, "att0, (1, 2, 3), (0, 0, 1), (1, 0, 0)");
    ExpectVector(HostPoint(0)->pos, 1, 2, 3);
    const kxhdll_attachinfo &rec = hw->data.arrays.attach[0];  // where the search starts
    kx_vector pos, dir, rot;
    memcpy(&pos, &rec.pos, sizeof pos);
    memcpy(&dir, &rec.dir, sizeof dir);
    memcpy(&rot, &rec.rot, sizeof rot);
    ExpectVector(_V(pos.x, pos.y, pos.z), 1, 2, 3);
    ExpectVector(_V(dir.x, dir.y, dir.z), 0, 0, 1);
    ExpectVector(_V(rot.x, rot.y, rot.z), 1, 0, 0);
}

TEST_F(Arm, JointValuesAcrossTheRange) {
    const struct {
        double position, min, max;
        const char *line;
    } rows[] = {
        {0.0, -90, 90, "Robotic Arm: Shoulder (-90.000)"},
        {1.0, -90, 90, "Robotic Arm: Shoulder (90.000)"},
        {0.5, 0, 180, "Robotic Arm: Shoulder (90.000)"},
        {0.3, 10, -20, "Robotic Arm: Shoulder (1.000)"},
    };
    Hullwright *hw = BuildArm();
    for (const auto &r : rows) {
        hw->animTable[0].position = r.position;
        hw->data.arrays.arm[0].range_min = r.min;
        hw->data.arrays.arm[0].range_max = r.max;
        hw->UpdateArm();
        EXPECT_EQ(hwhost::debug_line(), r.line);
    }
}

// Coinciding tips give no direction: the host gets no NaN, the line stays.
TEST_F(Arm, CoincidingTipsLeaveTheAttachmentAndKeepTheLine) {
    const kx_vector same = {1, 2, 3};
    const struct {
        kx_vector tip2, tip3;
    } rows[] = {{same, same}, {same, {3, 2, 3}}, {{1, 2, 5}, same}};
    for (const auto &r : rows) {
        Hullwright *hw = BuildArm(0, same, r.tip2, r.tip3);
        hw->UpdateArm();
        EXPECT_TRUE(hwhost::calls_named("SetAttachmentParams").empty());
        EXPECT_FALSE(std::isnan(HostPoint(0)->dir.x));
        ExpectVector(HostPoint(0)->pos, 0, 0, 2);
        EXPECT_EQ(hwhost::debug_line(), "Robotic Arm: Shoulder (-45.000)");
        hwhost::reset();
        def.attach.clear();
        def.arm.clear();
    }
}

TEST_F(Arm, WithoutGrappleAttachmentOnlyTheLineIsShown) {
    Hullwright *hw = BuildArm(-1);
    hw->UpdateArm();
    EXPECT_EQ(hwhost::debug_line(), "Robotic Arm: Shoulder (-45.000)");
    EXPECT_TRUE(hwhost::calls_named("SetAttachmentParams").empty());
}

TEST_F(Arm, NothingWhileTheModeIsOffOrTheSelectionIsNoJoint) {
    Hullwright *hw = BuildArm();
    strcpy(oapiDebugString(), "kept");
    const struct { int mode, selected; } rows[] = {{0, 0}, {1, -1}, {1, 1}};
    for (const auto &r : rows) {
        hw->armMode = r.mode;
        hw->armSelected = r.selected;
        hw->UpdateArm();
        EXPECT_EQ(hwhost::debug_line(), "kept");
    }
    EXPECT_TRUE(hwhost::calls_named("SetAttachmentParams").empty());
}

// A joint on no sequence shows no value; the grapple point still follows.
TEST_F(Arm, AJointOnNoSequenceShowsNoLine) {
    Hullwright *hw = BuildArm();
    hw->data.arrays.arm[0].seq = 4;
    strcpy(oapiDebugString(), "kept");
    hw->UpdateArm();
    EXPECT_EQ(hwhost::debug_line(), "kept");
    EXPECT_EQ(hwhost::calls_named("SetAttachmentParams").size(), 1u);
}

TEST_F(Arm, ALongJointNameIsCutToTheHostsLine) {
    Hullwright *hw = BuildArm();
    memset(hw->data.arrays.arm[0].name, 'j', sizeof hw->data.arrays.arm[0].name);  // no NUL
    hw->UpdateArm();
    EXPECT_EQ(hwhost::debug_line(), "Robotic Arm: " + std::string(242, 'j'));
}

// In the frame step the attachment line comes after the arm's: with both
// modes on, the attachment line is the one shown.
TEST_F(Arm, WithBothModesOnTheFrameShowsTheAttachmentLine) {
    Hullwright *hw = BuildArm();
    hw->clbkPostStep(0, 0, 0);
    EXPECT_EQ(hwhost::debug_line(), "Robotic Arm: Shoulder (-45.000)");
    hw->attachMode = 1;
    hw->clbkPostStep(0, 0, 0);
    EXPECT_EQ(hwhost::debug_line(), "Attach:GS:GS");
    EXPECT_EQ(hwhost::calls_named("SetAttachmentParams").size(), 2u);  // the arm still runs
}

TEST_F(Arm, AfterATeardownTheArmDoesNothing) {
    Hullwright *hw = BuildArm();
    hw->Reload();
    hwhost::clear_journal();
    hw->UpdateArm();
    EXPECT_TRUE(hwhost::journal().empty());
}

// The grapple searches from where the tip has put the point, and a child
// held there moves with the tip.
TEST_F(Arm, GrapplesAtTheTipAndCarriesTheChild) {
    Hullwright *hw = BuildArm();
    Vessel *t = Target("Sat", _V(1, 2, 4.5), 2, {_V(0, 0, -1)});  // its point at (1, 2, 3.5)
    hw->GrappleOrRelease(0);
    EXPECT_EQ(HangingPoint(t), -1);  // the point is still at (0, 0, 2), 1.8 m away
    hw->UpdateArm();
    hw->GrappleOrRelease(0);  // now 0.5 m from the tip
    ASSERT_EQ(HangingPoint(t), 0);
    hw->grapplePoints[0] = _V(1, 4, 3);
    hw->grapplePoints[1] = _V(1, 4, 5);
    hw->grapplePoints[2] = _V(3, 4, 3);
    hw->UpdateArm();
    // The satellite's point (direction -z) faces the tip's +z, so it keeps
    // its heading and sits 1 m beyond the tip.
    ExpectVector(t->pos, 1, 4, 4);
}

}  // namespace
