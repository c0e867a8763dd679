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
        hwhost::set_free_space(true);  // the joins' geometry, without gravity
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
    step(0.0);                        // the key reaches the tug at the end of a frame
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
    step(1.0);                        // the crate takes its place and the tug's speed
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
    EXPECT_EQ(crate_->iface->GetAttachmentStatus(grab), handle_of(other_));
    expect_near(crate_->pos, _V(0, 0, 20));  // it moves at its parent's next update
    step(1.0);
    expect_near(crate_->pos, _V(0, 0, -23));
}

// Only vessels that hold others are placed after motion: whichever link goes
// first, the holders left still carry their children.
TEST_F(AttachTest, EveryHolderLeftCarriesItsChildWhicheverLinkGoesFirst) {
    Vessel *second = create_vessel("Second", "TestVessel");
    Vessel *third = create_vessel("Third", "TestVessel");
    auto attach = [&](Vessel *parent, Vessel *child) {
        ASSERT_TRUE(parent->iface->AttachChild(handle_of(child), handle_of(point(parent, "PAY")),
                                               handle_of(point(child, "GRAB"))));
    };
    attach(tug_, crate_);
    attach(crate_, second);  // a chain: tug, crate, second
    attach(other_, third);
    tug_->iface->DetachChild(handle_of(point(tug_, "PAY")));  // the first holder lets go
    for (Vessel *v : {tug_, crate_, other_}) v->vel = _V(0, 2, 0);
    step(1.0);
    // Each child sits 7 m along its parent's +z (PAY at 5, GRAB at -2).
    expect_near(second->pos, crate_->pos + _V(0, 0, 7));
    expect_near(third->pos, other_->pos + _V(0, 0, 7));
    EXPECT_NEAR(third->pos.y, 2.0, 1e-9);
    other_->iface->DetachChild(handle_of(point(other_, "PAY")));
    crate_->vel = _V(0, 0, 1);
    step(1.0);
    expect_near(second->pos, crate_->pos + _V(0, 0, 7));
    EXPECT_EQ(tug_->children + crate_->children + other_->children, 1);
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
    step(0.0);  // the grapple, at the end of the frame
    step(1.0);  // the crate placed on the moved tug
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

// Poses worked out by hand. The tug is turned so that its z axis points along
// global +x (and its x axis along -z); extra points are made on the vessels.
class AttachPoseTest : public AttachTest {
  protected:
    void SetUp() override {
        AttachTest::SetUp();
        tug_->vel = _V(0, 0, 0);
        tug_->pos = _V(10, 0, 0);
        tug_->rot = _M(0, 0, 1, 0, 1, 0, -1, 0, 0);
    }
    ATTACHMENTHANDLE make_point(Vessel *v, bool toparent, VECTOR3 pos, VECTOR3 dir, VECTOR3 rot,
                                bool loose = false) {
        return v->iface->CreateAttachment(toparent, pos, dir, rot, "X", loose);
    }
    VESSEL *tug() { return tug_->iface; }
};

TEST_F(AttachPoseTest, RigidPointTurnsTheChildAgainstItOnARotatedParent) {
    ATTACHMENTHANDLE pa = make_point(tug_, false, _V(0, 0, 5), _V(0, 0, 1), _V(0, 1, 0));
    ATTACHMENTHANDLE ca = make_point(crate_, true, _V(1, 0, 0), _V(1, 0, 0), _V(0, 0, 1));
    ASSERT_TRUE(tug()->AttachChild(handle_of(crate_), pa, ca));
    tug_->vrot = _V(0, 0.5, 0);  // rad/s about the tug's y axis
    step(0.0);
    // The crate's point direction +x meets the tug's -z, its reference +z the tug's +y:
    // in global terms its x axis is -x and its z axis +y, and its centre lies 1 m
    // beyond the meeting point (15, 0, 0).
    expect_near(crate_->pos, _V(16, 0, 0));
    expect_near(mul(crate_->rot, _V(1, 0, 0)), _V(-1, 0, 0));
    expect_near(mul(crate_->rot, _V(0, 0, 1)), _V(0, 1, 0));
    expect_near(crate_->vrot, _V(0, 0, 0.5));  // the tug's spin, in the crate's axes
}

TEST_F(AttachPoseTest, LoosePointKeepsTheOrientationTheChildHad) {
    ATTACHMENTHANDLE pa = make_point(tug_, false, _V(0, 0, 5), _V(0, 0, 1), _V(0, 1, 0), true);
    ATTACHMENTHANDLE ca = make_point(crate_, true, _V(1, 0, 0), _V(1, 0, 0), _V(0, 0, 1));
    crate_->rot = _M(0, -1, 0, 1, 0, 0, 0, 0, 1);  // its x axis along global +y
    ASSERT_TRUE(tug()->AttachChild(handle_of(crate_), pa, ca));
    step(0.0);
    expect_near(mul(crate_->rot, _V(1, 0, 0)), _V(0, 1, 0));
    expect_near(mul(crate_->rot, _V(0, 0, 1)), _V(0, 0, 1));
    expect_near(crate_->pos, _V(15, -1, 0));    // its point (1 m along its x) at (15, 0, 0)
    tug_->rot = _M(1, 0, 0, 0, 1, 0, 0, 0, 1);  // the tug turns back about y: the crate with it
    step(0.0);
    expect_near(mul(crate_->rot, _V(1, 0, 0)), _V(0, 1, 0));
    expect_near(mul(crate_->rot, _V(0, 0, 1)), _V(-1, 0, 0));
    expect_near(crate_->pos, _V(10, -1, 5));
}

TEST_F(AttachPoseTest, SetAttachmentParamsTurnsAndMovesTheChildAtOnce) {
    tug_->rot = _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
    tug_->pos = _V(0, 0, 0);
    Attachment *pay = point(tug_, "PAY");  // (0,0,5), dir +z, rot +y; GRAB (0,0,-2) dir -z
    ASSERT_TRUE(
        tug()->AttachChild(handle_of(crate_), handle_of(pay), handle_of(point(crate_, "GRAB"))));
    tug()->SetAttachmentParams(handle_of(pay), _V(0, 3, 5), _V(1, 0, 0), _V(0, 1, 0));
    // The point now faces +x: the crate's -z direction turns onto -x, so its z axis
    // is +x and its centre 2 m beyond the point.
    expect_near(crate_->pos, _V(2, 3, 5));
    expect_near(mul(crate_->rot, _V(0, 0, 1)), _V(1, 0, 0));
    expect_near(mul(crate_->rot, _V(0, 1, 0)), _V(0, 1, 0));
    step(0.0);  // and stays there
    expect_near(crate_->pos, _V(2, 3, 5));
}

TEST_F(AttachPoseTest, DetachAddsTheSpeedOfThePlaceOnASpinningParent) {
    tug_->rot = _M(1, 0, 0, 0, 1, 0, 0, 0, 1);
    tug_->pos = _V(0, 0, 0);
    tug_->vel = _V(1, 0, 0);
    Attachment *pay = point(tug_, "PAY");
    ASSERT_TRUE(
        tug()->AttachChild(handle_of(crate_), handle_of(pay), handle_of(point(crate_, "GRAB"))));
    step(0.0);
    tug_->vrot = _V(0, 1, 0);  // rad/s; the crate's centre is 7 m out along z
    MATRIX3 before = crate_->rot;
    ASSERT_TRUE(tug()->DetachChild(handle_of(pay), 2.0));
    expect_near(crate_->vel, _V(-6, 0, 2));  // (1,0,0) + (0,0,7) x (0,1,0) + 2 (0,0,1)
    expect_near(mul(crate_->rot, _V(1, 0, 0)), mul(before, _V(1, 0, 0)));
    EXPECT_FALSE(tug()->DetachChild(handle_of(pay), 2.0));  // nothing attached any more
}

TEST_F(AttachTest, AttachingToAnOccupiedPointLetsTheFormerChildGo) {
    ATTACHMENTHANDLE pay = handle_of(point(tug_, "PAY"));
    ASSERT_TRUE(tug_->iface->AttachChild(handle_of(crate_), pay, handle_of(point(crate_, "GRAB"))));
    ASSERT_TRUE(tug_->iface->AttachChild(handle_of(other_), pay, handle_of(point(other_, "GRAB"))));
    EXPECT_EQ(crate_->parent_point, nullptr);
    EXPECT_EQ(tug_->iface->GetAttachmentStatus(pay), handle_of(other_));
}

TEST_F(AttachTest, AnAttachedVesselIgnoresItsOwnPositionLines) {
    reset();
    load_text(
        "BEGIN_SHIPS\nTug:TestVessel\n  RPOS 0 5 0\nEND\n"
        "Crate:TestVessel\n  RPOS 100 0 0\n  RVEL 0 9 0\n  ATTACHED 0:0,Tug\nEND\nEND_SHIPS\n");
    Vessel *crate = find_vessel("Crate");
    expect_near(crate->pos, _V(0, 5, 7));  // placed when loaded, before any frame
    expect_near(crate->vel, _V(0, 0, 0));
}

// A chain of vessels, each hanging on the one before: loading and placing
// walk no chain per vessel and recurse no level per vessel. Listed parents
// first (as saved) it is 20 000 deep; listed children first, 5 000 (the
// links then join below vessels that already hold a chain).
std::string chain_scenario(int n, bool parents_first) {
    std::string text = "BEGIN_SHIPS\n";
    for (int k = 0; k < n; ++k) {
        int i = parents_first ? k : n - 1 - k;
        text += "V" + std::to_string(i) + ":TestVessel\n";
        if (i > 0) text += "  ATTACHED 0:0,V" + std::to_string(i - 1) + "\n";
        text += "END\n";
    }
    return text + "END_SHIPS\n";
}

struct ChainCase {
    int length;
    bool parents_first;
};

class AttachChainTest : public AttachTest, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(AttachChainTest, DeepChainLoadsFollowsAndSaves) {
    const int n = GetParam().length;
    const std::string last_name = "V" + std::to_string(n - 1);
    reset();
    set_journal_enabled(false);
    set_free_space(true);  // the chain's geometry, without gravity
    load_text(chain_scenario(n, GetParam().parents_first));
    ASSERT_EQ(vessels().size(), static_cast<size_t>(n));
    Vessel *root = find_vessel("V0"), *last = find_vessel(last_name);
    expect_near(last->pos, _V(0, 0, 7.0 * (n - 1)));  // 7 m per link
    root->vel = _V(1, 0, 0);
    step(1.0);
    expect_near(last->pos, _V(1, 0, 7.0 * (n - 1)));
    std::string text = scenario_text();
    EXPECT_NE(text.find(last_name + ":TestVessel\n  STATUS Orbiting Earth\n"), std::string::npos);
    EXPECT_NE(text.find("  ATTACHED 0:0,V" + std::to_string(n - 2) + "\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, AttachChainTest,
                         ::testing::Values(ChainCase{20000, true}, ChainCase{5000, false}),
                         [](const ::testing::TestParamInfo<ChainCase> &param) {
                             return std::string(param.param.parents_first ? "ParentsFirst"
                                                                          : "ChildrenFirst") +
                                    std::to_string(param.param.length);
                         });
