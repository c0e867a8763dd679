// Grapple and release with an attachment point, and the attachment line.
#include <string.h>

#include "grapple_fixture.h"

namespace {

using hwhost::Vessel;

class Grapple : public GrappleFixture {
  protected:
    // Point 0 holds children at (0, 0, 2), capture range `range`.
    Hullwright *BuildWithPoint(double range) {
        def.AddAttachment(0, "GS", {0, 0, 2}, {0, 0, 1}, {0, 1, 0});
        def.attach[0].range = range;
        return Build();
    }
};

// This vessel is 10 m, the other 5 m: its points count only while its centre
// is nearer than 15 m to the selected point, however near the points are.
TEST_F(Grapple, OtherVesselsAreExaminedOnlyWithinTheSumOfTheSizes) {
    const struct {
        double centre;  // m from the selected point, along z
        bool taken;
    } rows[] = {{14, true}, {16, false}};
    for (const auto &r : rows) {
        Hullwright *hw = BuildWithPoint(3.0);
        // Its point sits 1 m beyond the selected point.
        Vessel *t = Target("T", _V(0, 0, 2 + r.centre), 5, {_V(0, 0, 1 - r.centre)});
        hw->GrappleOrRelease(0);
        EXPECT_EQ(HangingPoint(t), r.taken ? 0 : -1) << "centre at " << r.centre << " m";
        hwhost::reset();
    }
}

// Points at 2.0 m and 1.5 m: the nearer is taken when the range exceeds 1.5 m.
TEST_F(Grapple, NearestFreePointStrictlyWithinRangeIsTaken) {
    const struct {
        double range;
        int taken;
    } rows[] = {{3.0, 1}, {1.6, 1}, {1.5, -1}, {1.0, -1}};
    for (const auto &r : rows) {
        Hullwright *hw = BuildWithPoint(r.range);
        Vessel *t = Target("T", _V(0, 0, 5), 5, {_V(0, 0, -1), _V(0, 0, -1.5)});
        hw->GrappleOrRelease(0);
        EXPECT_EQ(HangingPoint(t), r.taken) << "range " << r.range;
        EXPECT_EQ(hwhost::calls_named("AttachChild").size(), r.taken < 0 ? 0u : 1u);
        hwhost::reset();
    }
}

TEST_F(Grapple, PointsInUseAreNeverChosen) {
    Hullwright *hw = BuildWithPoint(3.0);
    Vessel *t = Target("T", _V(0, 0, 5), 5, {_V(0, 0, -2.5), _V(0, 0, -2)});  // 0.5 m, 1.0 m
    Vessel *holder = Target("H", _V(0, 0, -40), 5, {});
    ATTACHMENTHANDLE hold =
        holder->iface->CreateAttachment(false, _V(0, 0, 0), _V(0, 0, 1), _V(0, 1, 0), "T");
    ASSERT_TRUE(holder->iface->AttachChild(t->iface->GetHandle(), hold,
                                           t->iface->GetAttachmentHandle(true, 0)));
    hwhost::clear_journal();
    hw->GrappleOrRelease(0);  // the nearer point hangs on H: the farther one is taken
    const auto attach = hwhost::calls_named("AttachChild");
    ASSERT_EQ(attach.size(), 1u);
    EXPECT_EQ(attach[0].args, "T, att0, att1");
    EXPECT_EQ(hw->GetAttachmentStatus(hw->attachmentHandles[0]), t->iface->GetHandle());
}

// Equal distances: the first vessel in creation order, then its first point.
TEST_F(Grapple, AmongEqualDistancesTheFirstFoundWins) {
    Hullwright *hw = BuildWithPoint(3.0);
    Vessel *a = Target("A", _V(0, 0, 5), 5, {_V(0, 0, -2), _V(0, 0, -2)});
    Vessel *b = Target("B", _V(0, 0, -1), 5, {_V(0, 0, 2)});
    hw->GrappleOrRelease(0);
    EXPECT_EQ(HangingPoint(a), 0);
    EXPECT_EQ(HangingPoint(b), -1);
    EXPECT_EQ(hw->GetAttachmentStatus(hw->attachmentHandles[0]), a->iface->GetHandle());
}

TEST_F(Grapple, APointHoldingAChildReleasesItWithoutSearching) {
    Hullwright *hw = BuildWithPoint(3.0);
    Vessel *t = Target("T", _V(0, 0, 5), 5, {_V(0, 0, -2)});
    hw->GrappleOrRelease(0);
    ASSERT_EQ(HangingPoint(t), 0);
    Target("Near", _V(0, 0, 3), 5, {_V(0, 0, -1)});
    hwhost::clear_journal();
    hw->GrappleOrRelease(0);
    EXPECT_EQ(HangingPoint(t), -1);
    const auto detach = hwhost::calls_named("DetachChild");
    ASSERT_EQ(detach.size(), 1u);
    EXPECT_EQ(detach[0].args, "att0, 0");
    EXPECT_TRUE(hwhost::calls_named("oapiGetVesselCount").empty());
    EXPECT_TRUE(hwhost::calls_named("AttachChild").empty());
}

// The selected point's kind is not looked at: a point by which this vessel
// hangs on a parent grapples as well.
TEST_F(Grapple, AnyKindOfPointGrapples) {
    def.AddAttachment(1, "GS", {0, 0, 2}, {0, 0, 1}, {0, 1, 0});
    def.attach[0].range = 3.0;
    Hullwright *hw = Build();
    Vessel *t = Target("T", _V(0, 0, 5), 5, {_V(0, 0, -2)});
    hw->GrappleOrRelease(0);
    EXPECT_EQ(HangingPoint(t), 0);
}

TEST_F(Grapple, IndexOutsideTheTableOrAHandleTheHostLostDoesNothing) {
    Hullwright *hw = BuildWithPoint(3.0);
    Vessel *t = Target("T", _V(0, 0, 5), 5, {_V(0, 0, -2)});
    hwhost::clear_journal();
    hw->GrappleOrRelease(-1);
    hw->GrappleOrRelease(1);
    hw->attachmentHandles[0] = t->iface->GetAttachmentHandle(true, 0);  // not this vessel's
    hw->GrappleOrRelease(0);
    EXPECT_TRUE(hwhost::calls_named("GetAttachmentStatus").empty());
    EXPECT_TRUE(hwhost::calls_named("oapiGetVesselCount").empty());
    EXPECT_TRUE(hwhost::calls_named("AttachChild").empty());
    EXPECT_EQ(HangingPoint(t), -1);
}

TEST_F(Grapple, AfterATeardownNothingHappens) {
    Hullwright *hw = BuildWithPoint(3.0);
    Target("T", _V(0, 0, 5), 5, {_V(0, 0, -2)});
    hw->Reload();
    hwhost::clear_journal();
    hw->GrappleOrRelease(0);
    EXPECT_TRUE(hwhost::journal().empty());
}

class AttachmentLine : public GrappleFixture {
  protected:
    Hullwright *BuildWithPoints() {
        def.AddAttachment(0, "GS", {0, 0, 2}, {0, 0, 1}, {0, 1, 0});
        def.AddAttachment(0, "XS", {0, 0, 2}, {0, 0, 1}, {0, 1, 0});
        strcpy(def.attach[1].name, "Cargo bay");
        return Build();
    }
};

TEST_F(AttachmentLine, ShowsTheSelectedPointsNameAndIdWhileTheModeIsOn) {
    Hullwright *hw = BuildWithPoints();
    oapiDebugString()[0] = '\0';
    hw->ShowAttachmentLine();
    EXPECT_EQ(hwhost::debug_line(), "");  // mode off
    hw->attachMode = 1;
    hw->attachSelected = 1;
    hw->ShowAttachmentLine();
    EXPECT_EQ(hwhost::debug_line(), "Attach:Cargo bay:XS");
    strcpy(oapiDebugString(), "kept");
    for (int selected : {-1, 2}) {
        hw->attachSelected = selected;
        hw->ShowAttachmentLine();
        EXPECT_EQ(hwhost::debug_line(), "kept") << "selected " << selected;
    }
}

TEST_F(AttachmentLine, ALongLineIsCutToTheHostsLine) {
    def.AddAttachment(0, "GS", {0, 0, 2}, {0, 0, 1}, {0, 1, 0});
    memset(def.attach[0].name, 'n', sizeof def.attach[0].name);  // 255 letters, no NUL
    memset(def.attach[0].id, 'i', sizeof def.attach[0].id);
    Hullwright *hw = Build();
    hw->attachMode = 1;
    hw->ShowAttachmentLine();
    EXPECT_EQ(hwhost::debug_line(), "Attach:" + std::string(248, 'n'));
}

}  // namespace
