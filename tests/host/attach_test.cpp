// Attachments: a child sits at its parent's point and follows it; moving the
// point moves the child; detaching gives the separation speed; a new parent
// link cuts the old one.
#include <cmath>

#include "host_fixture.h"

using namespace hwhost;

namespace {

void expect_near(const VECTOR3 &a, const VECTOR3 &b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
    EXPECT_NEAR(a.z, b.z, 1e-9);
}

class AttachTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        load_text(
            "BEGIN_SHIPS\nTug:TestVessel\n  RVEL 1 0 0\nEND\n"
            "Crate:TestVessel\n  RPOS 0 0 20\n  AROT 0 0 90\nEND\n"
            "Other:TestVessel\n  RPOS 0 0 -30\nEND\nEND_SHIPS\n");
        tug_ = find_vessel("Tug");
        crate_ = find_vessel("Crate");
        other_ = find_vessel("Other");
        set_focus(tug_);
    }
    Attachment *point(Vessel *v, const char *name) {
        for (auto &a : v->attachments)
            if (a->name == name) return a.get();
        return nullptr;
    }
    Vessel *tug_, *crate_, *other_;
};

TEST_F(AttachTest, ChildSitsAtTheParentPointFacingItAndFollows) {
    key_event(OAPI_KEY_SPACE, true);  // grapple: the crate's GRAB point is 17 m away
    step(1.0);
    ASSERT_EQ(crate_->parent_point, point(crate_, "GRAB"));
    // Tug moved 1 m along x; its PAY point (0,0,5) meets the crate's GRAB (0,0,-2),
    // whose direction (0,0,-1) turns against PAY's (0,0,1): the crate looks along +z.
    expect_near(tug_->pos, _V(1, 0, 0));
    expect_near(crate_->pos, _V(1, 0, 7));
    expect_near(mul(crate_->rot, _V(0, 0, 1)), _V(0, 0, 1));
    expect_near(mul(crate_->rot, _V(0, 1, 0)), _V(0, 1, 0));     // rotation vectors parallel
    tug_->rot = mul(tug_->rot, _M(0, 0, 1, 0, 1, 0, -1, 0, 0));  // the tug turns: z to +x
    step(1.0);
    expect_near(crate_->pos, _V(2, 0, 0) + _V(7, 0, 0));  // PAY now 5 m along +x
    expect_near(crate_->vel, tug_->vel);
}

TEST_F(AttachTest, MovingTheParentPointMovesTheChildAtOnce) {
    Attachment *pay = point(tug_, "PAY");
    ASSERT_TRUE(tug_->iface->AttachChild(handle_of(crate_), handle_of(pay),
                                         handle_of(point(crate_, "GRAB"))));
    tug_->iface->SetAttachmentParams(handle_of(pay), _V(0, 3, 5), _V(0, 0, 1), _V(0, 1, 0));
    expect_near(crate_->pos, _V(0, 3, 7));
}

TEST_F(AttachTest, DetachGivesTheSeparationSpeedAlongThePointDirection) {
    Attachment *pay = point(tug_, "PAY");
    tug_->iface->AttachChild(handle_of(crate_), handle_of(pay), handle_of(point(crate_, "GRAB")));
    key_event(OAPI_KEY_SPACE, true);  // the point holds the crate: release with 1 m/s
    step(0.5);
    EXPECT_EQ(crate_->parent_point, nullptr);
    EXPECT_EQ(pay->peer, nullptr);
    expect_near(crate_->vel, _V(1, 0, 1));
    VECTOR3 before = crate_->pos;
    step(1.0);
    expect_near(crate_->pos, before + _V(1, 0, 1));
}

TEST_F(AttachTest, AttachingToANewParentCutsTheOldLink) {
    ATTACHMENTHANDLE grab = handle_of(point(crate_, "GRAB"));
    ASSERT_TRUE(tug_->iface->AttachChild(handle_of(crate_), handle_of(point(tug_, "PAY")), grab));
    ASSERT_TRUE(
        other_->iface->AttachChild(handle_of(crate_), handle_of(point(other_, "PAY")), grab));
    EXPECT_EQ(point(tug_, "PAY")->peer, nullptr);
    EXPECT_EQ(tug_->iface->GetAttachmentStatus(handle_of(point(tug_, "PAY"))), nullptr);
    EXPECT_EQ(other_->iface->GetAttachmentStatus(handle_of(point(other_, "PAY"))),
              handle_of(crate_));
    expect_near(crate_->pos, _V(0, 0, -23));
}

TEST_F(AttachTest, RefusesLoopsAndPointsInUse) {
    ATTACHMENTHANDLE tug_pay = handle_of(point(tug_, "PAY"));
    ATTACHMENTHANDLE tug_grab = handle_of(point(tug_, "GRAB"));
    ATTACHMENTHANDLE crate_pay = handle_of(point(crate_, "PAY"));
    ATTACHMENTHANDLE crate_grab = handle_of(point(crate_, "GRAB"));
    ASSERT_TRUE(tug_->iface->AttachChild(handle_of(crate_), tug_pay, crate_grab));
    EXPECT_FALSE(crate_->iface->AttachChild(handle_of(tug_), crate_pay, tug_grab));  // loop
    EXPECT_FALSE(other_->iface->AttachChild(handle_of(tug_), tug_pay, tug_grab));  // not its point
    EXPECT_FALSE(tug_->iface->AttachChild(handle_of(tug_), tug_pay, tug_grab));    // itself
    EXPECT_EQ(tug_->parent_point, nullptr);
}

TEST_F(AttachTest, AttachmentsSurviveSavingAndLoading) {
    key_event(OAPI_KEY_SPACE, true);
    step(1.0);
    std::string text = scenario_text();
    EXPECT_NE(text.find("  ATTACHED 0:0,Tug\n"), std::string::npos) << text;
    reset();
    load_text(text, "again.scn");
    Vessel *crate = find_vessel("Crate");
    ASSERT_NE(crate->parent_point, nullptr);
    EXPECT_EQ(crate->parent_point->peer->owner, find_vessel("Tug"));
    EXPECT_EQ(scenario_text(), text);
}

TEST_F(AttachTest, AnAttachedLineNamingNoParentIsKept) {
    reset();
    load_text("BEGIN_SHIPS\nA:TestVessel\n  ATTACHED 0:0,Nobody\nEND\nEND_SHIPS\n");
    EXPECT_EQ(find_vessel("A")->parent_point, nullptr);
    EXPECT_NE(scenario_text().find("  ATTACHED 0:0,Nobody\n"), std::string::npos);
}

TEST_F(AttachTest, CountsAndHandlesByKind) {
    VESSEL *v = tug_->iface;
    EXPECT_EQ(v->AttachmentCount(true), 1u);
    EXPECT_EQ(v->AttachmentCount(false), 1u);
    EXPECT_EQ(v->GetAttachmentId(v->GetAttachmentHandle(true, 0)), std::string("GRAB"));
    EXPECT_EQ(v->GetAttachmentHandle(true, 1), nullptr);
}

}  // namespace
