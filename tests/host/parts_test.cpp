// The parts of a vessel as the host keeps them, and the host's formulas.
#include <cmath>

#include "host_fixture.h"
#include "hwhost/exports.h"

using namespace hwhost;

namespace {

class PartsTest : public PlainVesselTest {};

TEST_F(PartsTest, StandardGroupTypesReplaceUserGroupsAdd) {
    THRUSTER_HANDLE a = vi_->CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 10);
    THRUSTER_HANDLE b = vi_->CreateThruster(_V(0, 0, 0), _V(0, 0, -1), 10);
    THGROUP_HANDLE main1 = vi_->CreateThrusterGroup(&a, 1, THGROUP_MAIN);
    THGROUP_HANDLE main2 = vi_->CreateThrusterGroup(&b, 1, THGROUP_MAIN);
    vi_->CreateThrusterGroup(&a, 1, THGROUP_USER);
    vi_->CreateThrusterGroup(&a, 1, THGROUP_USER);
    EXPECT_EQ(v_->groups.size(), 3u);  // one main, two user groups
    EXPECT_EQ(vi_->GetThrusterGroupHandle(THGROUP_MAIN), main2);
    EXPECT_FALSE(vi_->DelThrusterGroup(main1, false));  // replaced: no longer there
    // Without its thrusters the group goes and its thrusters stay.
    EXPECT_TRUE(vi_->DelThrusterGroup(main2, false));
    EXPECT_EQ(vi_->GetThrusterGroupHandle(THGROUP_MAIN), nullptr);
    EXPECT_FALSE(vi_->DelThrusterGroup(main2, false));  // gone: a second delete is refused
    EXPECT_EQ(v_->groups.size(), 2u);                   // the two user groups
    EXPECT_EQ(v_->thrusters.size(), 2u);
    // With its thrusters, group and thrusters go.
    THGROUP_HANDLE both = vi_->CreateThrusterGroup(&a, 1, THGROUP_RETRO);
    EXPECT_TRUE(vi_->DelThrusterGroup(both, true));
    EXPECT_EQ(vi_->GetThrusterGroupHandle(THGROUP_RETRO), nullptr);
    EXPECT_EQ(v_->thrusters.size(), 1u);
    ASSERT_EQ(v_->groups.size(), 2u);
    EXPECT_EQ(v_->groups[0]->thrusters.size(), 0u);  // a left the user groups too
    EXPECT_EQ(v_->groups[1]->thrusters.size(), 0u);
}

TEST_F(PartsTest, DeletedHandlesAreRefusedAndCleared) {
    PROPELLANT_HANDLE ph = vi_->CreatePropellantResource(50);
    THRUSTER_HANDLE th = vi_->CreateThruster(_V(0, 0, 0), _V(0, 0, 1), 10, ph);
    vi_->DelPropellantResource(ph);
    EXPECT_EQ(ph, nullptr);
    EXPECT_EQ(v_->thrusters[0]->prop, nullptr);  // the thruster lost its tank
    THRUSTER_HANDLE copy = th;
    EXPECT_TRUE(vi_->DelThruster(th));
    EXPECT_EQ(th, nullptr);
    EXPECT_FALSE(vi_->DelThruster(copy));
    unsigned ex = vi_->AddExhaust(copy, 1, 1);
    EXPECT_TRUE(vi_->DelExhaust(ex));
    EXPECT_FALSE(vi_->DelExhaust(ex));
}

TEST_F(PartsTest, MeshesComeFromTheGlobalRegistryAndAMissingOneIsRecorded) {
    MESHHANDLE box = oapiLoadMeshGlobal("testbox");
    EXPECT_EQ(oapiLoadMeshGlobal("TESTBOX"), box);  // loaded once, found in any case
    EXPECT_EQ(oapiMeshGroupCount(box), 3u);
    MESHHANDLE none = oapiLoadMeshGlobal("Sub\\nothing");
    ASSERT_NE(none, nullptr);
    EXPECT_FALSE(find_mesh("Sub\\nothing")->found);
    EXPECT_EQ(log_lines().back(), "mesh not found: Meshes\\Sub\\nothing.msh");
    VECTOR3 ofs = _V(1, 2, 3);
    unsigned i0 = vi_->AddMesh(box, &ofs), i1 = vi_->AddMesh(none);
    EXPECT_EQ(i1, i0 + 1);
    vi_->SetMeshVisibilityMode(i1, MESHVIS_VC);
    EXPECT_EQ(v_->meshes[1].visibility, MESHVIS_VC);
    EXPECT_TRUE(vi_->DelMesh(i0));
    EXPECT_EQ(vi_->AddMesh(box), i1 + 1);  // indexes are not reused
    // A handle that names no mesh of the registry is added as no mesh.
    int bogus = 0;
    vi_->AddMesh(reinterpret_cast<MESHHANDLE>(&bogus));
    EXPECT_EQ(v_->meshes.back().mesh, nullptr);
}

TEST_F(PartsTest, LocalVertexRotationMovesTheVectorsInPlace) {
    VECTOR3 pts[2] = {_V(0, 0, 2), _V(1, 0, 2)};
    MGROUP_ROTATE rot(LOCALVERTEXLIST, MAKEGROUPARRAY(pts), 2, _V(0, 0, 0), _V(0, 1, 0),
                      static_cast<float>(M_PI / 2));
    unsigned anim = vi_->CreateAnimation(0.0);
    vi_->AddAnimationComponent(anim, 0.0, 1.0, &rot);
    vi_->SetAnimation(anim, 1.0);    // a quarter turn about +y: +z goes to +x
    EXPECT_NEAR(pts[0].z, 2, 1e-6);  // at the end of the frame, not before
    step(0.0);
    EXPECT_NEAR(pts[0].x, 2, 1e-6);
    EXPECT_NEAR(pts[0].z, 0, 1e-6);
    vi_->SetAnimation(anim, 0.5);
    step(0.0);
    EXPECT_NEAR(pts[0].x, std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(pts[0].z, std::sqrt(2.0), 1e-6);
    vi_->SetAnimation(anim, 0.0);
    step(0.0);
    EXPECT_NEAR(pts[1].x, 1, 1e-6);
    EXPECT_NEAR(pts[1].z, 2, 1e-6);
}

TEST_F(PartsTest, DeletedAnimationIgnoresSetAnimation) {
    VECTOR3 p = _V(0, 0, 1);
    MGROUP_TRANSLATE t(LOCALVERTEXLIST, MAKEGROUPARRAY(&p), 1, _V(1, 0, 0));
    unsigned anim = vi_->CreateAnimation(0.0);
    vi_->AddAnimationComponent(anim, 0, 1, &t);
    EXPECT_TRUE(vi_->DelAnimation(anim));
    EXPECT_FALSE(vi_->SetAnimation(anim, 1.0));
    step(0.0);
    EXPECT_DOUBLE_EQ(p.x, 0.0);
    EXPECT_TRUE(v_->animations[anim]->components.empty());
    EXPECT_NE(vi_->CreateAnimation(0.0), anim);  // ids are not reused
}

TEST_F(PartsTest, SetUpCallsAreTakenOverAndJournaled) {
    vi_->SetTouchdownPoints(_V(0, 0, 1), _V(-1, 0, -1), _V(1, 0, -1));
    vi_->SetAlbedoRGB(_V(1, 128 / 255.0, 0));
    vi_->SetCW(0.1, 0.2, 0.3, 0.4);
    EXPECT_DOUBLE_EQ(v_->touchdown[1].x, -1);
    EXPECT_DOUBLE_EQ(v_->cw[3], 0.4);
    auto sets = calls_named("SetTouchdownPoints");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].vessel, "P");
    EXPECT_EQ(sets[0].args, "(0, 0, 1), (-1, 0, -1), (1, 0, -1)");
    EXPECT_EQ(format_entry(calls_named("SetCW")[0]), "[P] SetCW(0.1, 0.2, 0.3, 0.4)");
}

TEST(HostFormulas, InducedDrag) {
    EXPECT_DOUBLE_EQ(oapiGetInducedDrag(0.5, 1.5, 0.7), 0.25 / (M_PI * 1.5 * 0.7));
    EXPECT_DOUBLE_EQ(oapiGetInducedDrag(0.5, 1.5, 0.0), 0.0);  // no division by zero
}

TEST(HostFormulas, WaveDragTable) {
    struct {
        double M, expected;
    } rows[] = {
        {0.5, 0.0},
        {0.75, 0.0},
        {0.875, 0.02},
        {1.0, 0.04},
        {1.05, 0.04},
        {1.1, 0.04},
        {2.0, 0.04 * std::sqrt((1.21 - 1) / 3.0)},
    };
    for (const auto &r : rows)
        EXPECT_NEAR(oapiGetWaveDrag(r.M, 0.75, 1.0, 1.1, 0.04), r.expected, 1e-12) << r.M;
    EXPECT_EQ(oapiGetWaveDrag(2.0, 0.5, 0.7, 0.9, 0.04), 0.0);  // M3 below 1: no NaN
}

TEST(HostFormulas, Date2IntGivesYymmdd) {
    struct {
        char text[16];
        int expected;
    } rows[] = {{"Aug 30 2010", 100830}, {"May 19 2013", 130519}, {"Jan  1 2001", 10101},
                {"dec 31 1999", 991231}, {"Foo 1 2010", 0},       {"", 0}};
    for (auto &r : rows) EXPECT_EQ(Date2Int(r.text), r.expected) << r.text;
}

}  // namespace
