// [VC]: the cockpit element, its MFDs and the cockpit mesh.
#include <gtest/gtest.h>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

// The first MFD slot holds the left display (mfd_id 0) and the second the right (mfd_id 1); both
// point at mesh 1, the cockpit mesh added after Hull.
TEST(Cockpit, OwnMeshWithMfdsAndHud) {
    auto p = parse_text(
        "[CONFIG]\nmeshname = Hull\ncamera = (0, 1.2, 3)\n[VC]\nmeshname = Cockpit\n"
        "mfd_left = 5\nmfd_right = 6\nhud = 7\nhud_size = 0.2\nhud_center = (0, 1.5, 4)\n");
    EXPECT_EQ(p.g.vc_defined, 1);
    ASSERT_EQ(p.g.msh_count, 2);
    EXPECT_STREQ(p.d.msh[1].meshname, "Cockpit");
    EXPECT_EQ(p.d.msh[1].visibility, 4);
    ASSERT_EQ(p.g.vc_count, 1);
    const kxhdll_vcinfo &v = p.d.vc[0];
    // The camera is set under [CONFIG]; the cockpit takes it over as its own offset.
    EXPECT_EQ(v.cam_offset.y, 1.2);
    EXPECT_EQ(v.cam_offset.z, 3.0);
    EXPECT_EQ(v.cam_dir.z, 1.0);
    EXPECT_EQ(v.shift_fwd.z, 0.1);
    EXPECT_EQ(v.shift_left.x, -0.2);
    EXPECT_EQ(v.shift_right.x, 0.2);
    // No neighbour is -1, since 0 would be a valid cockpit index.
    EXPECT_EQ(v.neighbour_left, -1);
    EXPECT_EQ(v.neighbour_right, -1);
    EXPECT_EQ(v.neighbour_top, -1);
    EXPECT_EQ(v.neighbour_bottom, -1);
    EXPECT_EQ(v.hud_mesh, 1);
    EXPECT_EQ(v.hud_group, 7);
    EXPECT_EQ(v.hud_size, 0.2);
    EXPECT_EQ(v.hud_center.y, 1.5);
    ASSERT_EQ(v.mfd_count, 2);
    EXPECT_EQ(v.mfds[0].mesh, 1);
    EXPECT_EQ(v.mfds[0].group, 5);
    EXPECT_EQ(v.mfds[0].mfd_id, 0);
    EXPECT_EQ(v.mfds[1].group, 6);
    EXPECT_EQ(v.mfds[1].mfd_id, 1);
}

TEST(Cockpit, SameMeshAsTheMainMeshAddsNoMesh) {
    // The quotes are not part of the name: 'Hull' matches Hull, so the HUD and the MFD use mesh 0.
    auto p = parse_text("[CONFIG]\nmeshname = Hull\n[VC]\nmeshname = 'Hull'\nmfd_right = 2\n");
    EXPECT_EQ(p.g.msh_count, 1);
    EXPECT_EQ(p.d.vc[0].hud_mesh, 0);
    ASSERT_EQ(p.d.vc[0].mfd_count, 1);
    // A right MFD alone sits in slot 0 but keeps mfd_id 1: the id tells the side, not the
    // position.
    EXPECT_EQ(p.d.vc[0].mfds[0].mfd_id, 1);
    EXPECT_EQ(p.d.vc[0].mfds[0].mesh, 0);
}

TEST(Cockpit, BeforeConfig) {
    auto p = parse_text("[VC]\nmfd_left = 1\n[CONFIG]\ncamera = 1,2,3\n");
    ASSERT_EQ(p.g.vc_count, 1);
    // The camera of a later [CONFIG] does not reach back into a cockpit already read.
    EXPECT_EQ(p.d.vc[0].cam_offset.x, 0.0);
    EXPECT_EQ(p.d.vc[0].hud_mesh, -1);  // both names empty, no main mesh yet
    EXPECT_EQ(p.d.vc[0].mfds[0].mesh, -1);
    EXPECT_EQ(p.d.vc[0].hud_group, -1);
}

TEST(Cockpit, WithoutMfdsAndWithoutVc) {
    auto p = parse_text("[CONFIG]\n[VC]\n");
    ASSERT_EQ(p.g.vc_count, 1);
    EXPECT_EQ(p.d.vc[0].mfd_count, 0);
    auto none = parse_text("[CONFIG]\n");
    EXPECT_EQ(none.g.vc_defined, 0);
    EXPECT_EQ(none.g.vc_count, 0);
}

TEST(Cockpit, ASecondVcReusesTheCockpitMeshName) {
    // The second [VC] names no mesh and takes Pit from the first, yet appends its own record: Hull
    // is 0, Pit is 1 and again 2.
    auto p = parse_text("[CONFIG]\nmeshname = Hull\n[VC]\nmeshname = Pit\n[VC]\nhud = 3\n");
    EXPECT_EQ(p.g.vc_count, 2);
    ASSERT_EQ(p.g.msh_count, 3);
    EXPECT_STREQ(p.d.msh[2].meshname, "Pit");
    EXPECT_EQ(p.d.vc[1].hud_mesh, 2);
    EXPECT_EQ(p.d.vc[1].hud_group, 3);
}

}  // namespace
