// Building a vessel from hand-made records: what the host holds afterwards and
// in which order it was asked.
#include <gtest/gtest.h>

#include <cmath>

#include "definition.h"
#include "test_root.h"

namespace {

using hwhost::Vessel;

// Each test fills the fixture's definition with records, lets Build turn them into a host vessel,
// and then reads either the vessel the host holds or the host's journal of calls. Members are
// destroyed in reverse order of declaration, so the definition has to stay declared above the
// root: the root's run, and the vessels in it, then go first.
class Assembly : public ::testing::Test {
  protected:
    Assembly() { root.AddClass("Rig"); }
    // Installs the records before asking the host for the vessel, so a test must finish editing
    // the definition before it calls this. A failed creation is reported with the log text but
    // does not stop the test, since gtest's fatal assertions cannot be used in a function that
    // returns a value; the caller then gets the null pointer.
    Vessel *Build(const char *name = "R1") {
        def.Install();
        Vessel *v = hwhost::create_vessel(name, "Rig");
        EXPECT_NE(v, nullptr) << LogText();
        return v;
    }
    Definition def;  // outlives the vessels the root's run holds
    TestRoot root{Reader::Fake};
};

// Group number g becomes host type g below 15 and the user type from 15 up;
// every number below thgroup_count gets a group, named by a thruster or not.
TEST_F(Assembly, ThrusterGroupsAndTypes) {
    def.AddThruster({0, 0, 0}, {0, 0, 1}, -1, {3, 11});
    def.AddThruster({0, 0, 0}, {0, 0, 1}, -1, {14});
    def.AddThruster({0, 0, 0}, {0, 0, 1}, -1, {15, 17});
    def.AddThruster({0, 0, 0}, {0, 0, 1}, -1, {});  // all slots empty: in no group
    // The same group named twice is not merged: the thruster is expected twice in group 2, with a
    // count of 2.
    def.AddThruster({0, 0, 0}, {0, 0, 1}, -1, {2, 2});
    Build();
    const auto groups = hwhost::calls_named("CreateThrusterGroup");
    // The highest group number named above is 17, so groups 0 to 17 make 18. The check is fatal
    // because the rows below index the list up to 17.
    ASSERT_EQ(groups.size(), 18u);
    // The expected text is the thruster list, its length and the host type. Group 11 keeps type
    // 11, while 15, 16 and 17 all get 64, the user type. Groups 13 and 16 are named by no thruster
    // and still appear, empty.
    const struct {
        int g;
        const char *args;
    } rows[] = {
        {0, "[], 0, 0"},      {2, "[th4 th4], 2, 2"}, {3, "[th0], 1, 3"},
        {11, "[th0], 1, 11"}, {13, "[], 0, 13"},      {14, "[th1], 1, 14"},
        {15, "[th2], 1, 64"}, {16, "[], 0, 64"},      {17, "[th2], 1, 64"},
    };
    // Only the start of the recorded arguments is compared; whatever follows the type is left
    // unchecked.
    for (const auto &r : rows)
        EXPECT_EQ(groups[r.g].args.substr(0, strlen(r.args)), r.args) << "group " << r.g;
}

TEST_F(Assembly, PropellantOfEachThrusterOrNoneWhenOutOfRange) {
    // With two tanks the valid indices are 0 and 1, so the thrusters below try the last valid one,
    // one past the end, and -1.
    def.prop = {{500}, {200}};
    def.AddThruster({0, 0, 0}, {0, 0, 1}, 1, {0});
    def.AddThruster({0, 0, 0}, {0, 0, 1}, 2, {0});
    def.AddThruster({0, 0, 0}, {0, 0, 1}, -1, {0});
    Vessel *v = Build();
    ASSERT_EQ(v->thrusters.size(), 3u);
    ASSERT_EQ(v->propellants.size(), 2u);
    EXPECT_EQ(v->thrusters[0]->prop, v->propellants[1].get());
    EXPECT_EQ(v->thrusters[1]->prop, nullptr);
    EXPECT_EQ(v->thrusters[2]->prop, nullptr);
    EXPECT_EQ(v->propellants[0]->maxmass, 500);
    EXPECT_EQ(v->propellants[0]->mass, 500);  // created full
}

// Form 0 follows its thruster, form 1 has its own place, other forms and
// thrusters that do not exist give no flame; the teardown deletes only the
// flames that were made.
TEST_F(Assembly, ExhaustsByForm) {
    def.AddThruster({0, 0, 0}, {0, 0, 1}, -1, {0});
    def.AddExhaust(0, 0, 5, 1);
    def.AddExhaust(0, 1, 6, 2, {0, 1, -3}, {0, 0, -1});
    def.AddExhaust(0, 2, 7, 3);
    def.AddExhaust(4, 1, 8, 4);
    def.AddExhaust(-1, 0, 9, 5);
    Vessel *v = Build();
    // Of the five records only the first two qualify: the third has form 2, and the last two name
    // thrusters 4 and -1 where only thruster 0 exists.
    ASSERT_EQ(v->exhausts.size(), 2u);
    EXPECT_FALSE(v->exhausts[0]->has_pos);
    EXPECT_EQ(v->exhausts[0]->lscale, 5);
    EXPECT_TRUE(v->exhausts[1]->has_pos);
    EXPECT_EQ(v->exhausts[1]->pos.y, 1);
    EXPECT_EQ(v->exhausts[1]->pos.z, -3);
    // Drops the calls made while building, so that the count below covers the teardown alone.
    hwhost::clear_journal();
    Destroy(v);
    EXPECT_EQ(CountCalls("DelExhaust"), 2);
}

TEST_F(Assembly, MeshesSkipNoLoadAndUseTheLowVisibilityBits) {
    def.AddMesh("Hull", 1);
    def.AddMesh("Ghost", 3, /*no_load=*/1);
    // Bit 16 is set as well as bit 2, and only the low part, 4, is expected to reach the host.
    def.AddMesh("Panel", 0x10004, 0, {0, 1, 0});
    Vessel *v = Build();
    ASSERT_EQ(v->meshes.size(), 2u);
    EXPECT_EQ(v->meshes[0].visibility, 1);
    // Panel is the third record but the host's second mesh, because the skipped Ghost leaves no
    // gap in the host's numbering. The deletions below use the host's numbers too, 0 and 1.
    EXPECT_EQ(v->meshes[1].visibility, 4);
    EXPECT_EQ(v->meshes[1].ofs.y, 1);
    ASSERT_EQ(CountCalls("oapiLoadMeshGlobal"), 2);
    EXPECT_EQ(hwhost::find_mesh("Ghost"), nullptr);
    hwhost::clear_journal();
    Destroy(v);
    const auto deleted = hwhost::calls_named("DelMesh");
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0].args, "0, false");
    EXPECT_EQ(deleted[1].args, "1, false");
}

TEST_F(Assembly, AlbedoBytesBecomeFractions) {
    def.general.albedo[0] = 255;
    def.general.albedo[1] = 128;
    def.general.albedo[2] = 0;
    // The host's albedo has three parts, so this fourth byte should show up in none of them.
    def.general.albedo[3] = 7;
    Vessel *v = Build();
    EXPECT_DOUBLE_EQ(v->albedo.x, 1.0);
    // About 0.50196; dividing by 256 would give exactly 0.5 and fail here.
    EXPECT_DOUBLE_EQ(v->albedo.y, 128 / 255.0);
    EXPECT_DOUBLE_EQ(v->albedo.z, 0.0);
}

TEST_F(Assembly, WithoutTouchdownRecordsTheDefaultPoints) {
    def.td.clear();
    Vessel *v = Build();
    // The default is a triangle with one point ahead at z = 1 and two behind at z = -1, left
    // before right.
    EXPECT_EQ(v->touchdown[0].z, 1);
    EXPECT_EQ(v->touchdown[1].x, -1);
    EXPECT_EQ(v->touchdown[1].z, -1);
    EXPECT_EQ(v->touchdown[2].x, 1);
    EXPECT_EQ(v->touchdown[2].z, -1);
}

TEST_F(Assembly, LaunchTouchdownSetIsInstalled) {
    def.td[0] = {{0, -2, 3}, {-2, -2, -2}, {2, -2, -2}};
    // The second set differs from the first in its coordinates at the points checked, so
    // installing it by mistake would fail the test.
    def.td[1] = {{0, -9, 9}, {-9, -9, -9}, {9, -9, -9}};
    Vessel *v = Build();
    EXPECT_EQ(v->touchdown[0].y, -2);
    EXPECT_EQ(v->touchdown[0].z, 3);
    EXPECT_EQ(v->touchdown[2].x, 2);
}

// Calls the airfoil's function with the context stored beside it and returns only the lift
// coefficient. The angle is given in degrees and converted, as the function takes radians.
double LiftAt(const hwhost::Airfoil &a, double deg) {
    double cl = 0, cm = 0, cd = 0;
    a.func(nullptr, deg * 3.14159265358979323846 / 180.0, 0.3, 1e6, a.context, &cl, &cm, &cd);
    return cl;
}

// Airfoils by subtype get the vertical or the horizontal table; control
// surfaces and drag elements naming a sequence get none while the vessel has
// no sequences; an unknown kind makes nothing.
TEST_F(Assembly, AerodynamicKinds) {
    // The arguments are kind, sequence, subtype, three numbers and a position. The numbers depend
    // on the kind: chord, area and aspect ratio for an airfoil; lift derivative, then area, for a
    // control surface; the factor first for a drag element.
    def.AddSurface(0, -1, 0, 2.5, 20, 3, {0, 0, -1});
    def.AddSurface(0, -1, 1, 1.5, 10, 2, {0, 1, -5});
    def.AddSurface(0, -1, 5, 1.0, 5, 1, {0, 0, 0});
    def.AddSurface(1, -1, 2, 0.2, 1.5, 0, {3, 0, -2});
    def.AddSurface(1, 0, 4, 0.1, 1.0, 0, {0, 0, -6});
    def.AddSurface(2, -1, 0, 4.0, 0, 0, {0, 0, -4});
    def.AddSurface(2, 3, 0, 5.0, 0, 0, {0, 0, -4});
    def.AddSurface(3, -1, 0, 1, 1, 1, {0, 0, 0});
    Vessel *v = Build();

    ASSERT_EQ(v->airfoils.size(), 3u);
    EXPECT_EQ(v->airfoils[0].align, LIFT_VERTICAL);
    EXPECT_NEAR(LiftAt(v->airfoils[0], 20), 1.0, 1e-12);
    EXPECT_EQ(v->airfoils[0].chord, 2.5);
    EXPECT_EQ(v->airfoils[0].area, 20);
    EXPECT_EQ(v->airfoils[0].aspect, 3);
    EXPECT_EQ(v->airfoils[0].context, nullptr);
    // Subtypes 1 and 5 both end up horizontal, so an unfamiliar subtype still makes an airfoil,
    // unlike an unknown kind.
    for (int i : {1, 2}) {
        EXPECT_EQ(v->airfoils[i].align, LIFT_HORIZONTAL) << i;
        EXPECT_NEAR(LiftAt(v->airfoils[i], 45), 0.3, 1e-12) << i;
    }

    ASSERT_EQ(v->control_surfaces.size(), 2u);
    EXPECT_EQ(v->control_surfaces[0].type, AIRCTRL_AILERON);
    EXPECT_EQ(v->control_surfaces[0].area, 1.5);
    EXPECT_EQ(v->control_surfaces[0].dCl, 0.2);
    EXPECT_EQ(v->control_surfaces[0].ref.x, 3);
    EXPECT_EQ(v->control_surfaces[0].axis, 0);
    // UINT(-1) is the host's value for no animation. The next surface names sequence 0, which does
    // not exist here, and must get the same value rather than 0.
    EXPECT_EQ(v->control_surfaces[0].anim, UINT(-1));
    EXPECT_EQ(v->control_surfaces[1].type, AIRCTRL_ELEVATORTRIM);
    EXPECT_EQ(v->control_surfaces[1].anim, UINT(-1));

    ASSERT_EQ(v->drag_elements.size(), 2u);
    EXPECT_EQ(v->drag_elements[0].drag, nullptr);
    EXPECT_EQ(v->drag_elements[0].factor, 4.0);
    EXPECT_EQ(v->drag_elements[1].drag, nullptr);
}

TEST_F(Assembly, DocksAndAttachments) {
    def.dock.push_back({{0, 0, 5}, {0, 0, 1}, {0, 1, 0}});
    def.AddAttachment(1, "GS", {0, -1, 0}, {0, -1, 0}, {0, 0, 1}, 1);
    def.AddAttachment(0, "XS", {0, 2, 0}, {0, 1, 0}, {1, 0, 0});
    Vessel *v = Build();
    ASSERT_EQ(v->docks.size(), 1u);
    EXPECT_EQ(v->docks[0]->pos.z, 5);
    ASSERT_EQ(v->attachments.size(), 2u);
    EXPECT_TRUE(v->attachments[0]->toparent);
    EXPECT_TRUE(v->attachments[0]->loose);
    EXPECT_EQ(v->attachments[0]->name, "GS");
    EXPECT_FALSE(v->attachments[1]->toparent);
    EXPECT_FALSE(v->attachments[1]->loose);
}

// The first joint's tips place the grapple attachment: its direction and
// rotation reference are unit vectors from the grapple point.
TEST_F(Assembly, GrapplePointMovesItsAttachment) {
    def.AddAttachment(0, "A", {0, 0, 0}, {0, 1, 0}, {0, 0, 1});
    def.AddAttachment(0, "GRAPPLE", {9, 9, 9}, {0, 1, 0}, {0, 0, 1});
    // From the first tip, the second lies at (0, 0, 4) and the third at (0, -2, 0); divided by
    // their lengths 4 and 2 they give direction (0, 0, 1) and rotation (0, -1, 0).
    def.AddJoint(2, 1, {1, 2, 3}, {1, 2, 7}, {1, 0, 3});
    Vessel *v = Build();
    ASSERT_EQ(CountCalls("SetAttachmentParams"), 1);
    const hwhost::Attachment &a = *v->attachments[1];
    EXPECT_EQ(a.pos.x, 1);
    EXPECT_EQ(a.pos.y, 2);
    EXPECT_EQ(a.pos.z, 3);
    EXPECT_EQ(a.dir.z, 1);
    EXPECT_EQ(a.rot.y, -1);
    EXPECT_EQ(v->attachments[0]->pos.x, 0);
}

// Coinciding tips would make the direction a division by zero: the
// attachment keeps what it was created with. An attachment index out of
// range is no grapple attachment.
TEST_F(Assembly, GrappleWithoutDirectionOrAttachmentKeepsTheAttachment) {
    // The first three rows have coinciding tips: all three, then first and third (no rotation
    // reference), then first and second (no direction). The last two have usable tips, so only the
    // index, 1 with a single attachment or -1, can rule them out.
    const struct {
        int grap_attach;
        kx_vector tip1, tip2, tip3;
    } rows[] = {
        {0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},  {0, {1, 1, 1}, {1, 1, 2}, {1, 1, 1}},
        {0, {1, 1, 1}, {1, 1, 1}, {1, 2, 1}},  {1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {-1, {0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    };
    int n = 0;
    for (const auto &r : rows) {
        // A fresh definition for each row keeps the attachments and joints of earlier rows out. It
        // ends with the loop body, hence the explicit Destroy below.
        Definition d;
        d.AddAttachment(0, "G", {4, 5, 6}, {0, 1, 0}, {0, 0, 1});
        d.AddJoint(-1, r.grap_attach, r.tip1, r.tip2, r.tip3);
        d.Install();
        const std::string name = "G" + std::to_string(n++);
        Vessel *v = hwhost::create_vessel(name, "Rig");
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(CountCalls("SetAttachmentParams"), 0) << name;
        const hwhost::Attachment &a = *v->attachments[0];
        // No tip has x = 4, so this also catches a position that was moved although the direction
        // could not be worked out.
        EXPECT_EQ(a.pos.x, 4) << name;
        EXPECT_FALSE(std::isnan(a.dir.x) || std::isnan(a.rot.x)) << name;
        EXPECT_EQ(a.dir.y, 1) << name;
        Destroy(v);  // before its records go
    }
}

TEST_F(Assembly, GeneralPropertiesReachTheHost) {
    def.general.size = 12;
    def.general.empty_mass = 3400;
    def.general.pmi = {2, 3, 4};
    def.general.camera = {0, 1.5, 4};
    def.general.transponder = 0;
    def.general.nav_radios = 2;
    Vessel *v = Build();
    EXPECT_EQ(v->size, 12);
    EXPECT_EQ(v->empty_mass, 3400);
    EXPECT_EQ(v->pmi.z, 4);
    EXPECT_EQ(v->camera.offset.y, 1.5);
    EXPECT_FALSE(v->transponder);
    EXPECT_EQ(v->nav_radios, 2u);
    // The test sets neither the brake force nor the lateral friction; both are expected without
    // being asked for here.
    EXPECT_EQ(v->max_wheelbrake_force, 200000.0);
    EXPECT_EQ(v->friction_lat, 0.3);
}

}  // namespace
