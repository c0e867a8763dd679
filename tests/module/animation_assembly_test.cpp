// The animation assembly: the vessel's own copy of the sequences, the
// transform of each component, the order in which components reach the host
// and their parents, the initial run states, and the aerodynamic elements
// tied to sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "driven_vessel.h"
#include "run_state.h"

namespace {

using hwhost::AnimComponent;

AnimComponent *HostComponent(void *handle) {
    return static_cast<AnimComponent *>(handle);
}

class AnimationAssembly : public DrivenVessel {};

TEST_F(AnimationAssembly, CopiesAreTheVesselsOwnAndTheDefinitionStaysUnchanged) {
    const int s = def.AddSequence(OAPI_KEY_K, 0, 1, 0.5, 0.25);
    def.AddComponent(s, 0, 0, -1, {4, 5}, {1, 0, 0}, {0, 0, 1}, 1.5f);
    Build();
    const kxhdll_animinfo &record = def.animInfo[0];
    const AnimEntry &e = Seq(0);
    EXPECT_NE(e.comps, record.comps);
    EXPECT_NE(e.group_lists, record.group_lists);
    EXPECT_NE(e.group_lists[0], record.group_lists[0]);
    EXPECT_EQ(e.group_lists[0]->n, 2);
    EXPECT_EQ(e.group_lists[0]->groups[1], 5);
    EXPECT_EQ(e.position, 0.25);
    EXPECT_EQ(record.comps[0].transform_ptr, nullptr);  // only the copy holds the transform
    EXPECT_EQ(record.comps[0].comp_handle, nullptr);
    EXPECT_EQ(record.state, RunState::AtZero);
    ASSERT_EQ(hwhost::calls_named("CreateAnimation").size(), 1u);
    EXPECT_EQ(hwhost::calls_named("CreateAnimation")[0].args, "0.25 -> 0");
}

TEST_F(AnimationAssembly, TransformByTypeWithItsGroupList) {
    const int s = def.AddSequence(0, 0, 0, 1);
    def.AddComponent(s, 0, 0, -1, {1, 2}, {1, 2, 3}, {0, 1, 0}, 0.5f);
    def.AddComponent(s, 1, 1, -1, {3}, {9, 9, 9}, {0, 0, 2});
    def.AddComponent(s, 2, 2, -1, {}, {0, -1, 0}, {1, 1.5, 1});
    def.AddComponent(s, 3, 7, -1, {6}, {0, 0, 0}, {1, 0, 0});  // no such type: no transform
    def.sequences[0].comps[1].group_list = 5;                  // no such list: no groups
    def.general.anim_hierarchy = 0;
    Build();
    const kxhdll_animcomp *c = Seq(0).comps;
    for (int i = 0; i < 3; ++i) ASSERT_NE(c[i].comp_handle, nullptr);
    const AnimComponent &rot = *HostComponent(c[0].comp_handle);
    EXPECT_EQ(rot.type, MGROUP_TRANSFORM::ROTATE);
    EXPECT_EQ(rot.mesh, 0u);
    ASSERT_EQ(rot.ngrp, 2u);
    EXPECT_EQ(rot.grp[0], 1u);
    EXPECT_EQ(rot.grp[1], 2u);
    EXPECT_EQ(rot.ref.z, 3);
    EXPECT_EQ(rot.axis.y, 1);
    EXPECT_FLOAT_EQ(float(rot.angle), 0.5f);
    const AnimComponent &shift = *HostComponent(c[1].comp_handle);
    EXPECT_EQ(shift.type, MGROUP_TRANSFORM::TRANSLATE);
    EXPECT_EQ(shift.ngrp, 0u);
    EXPECT_EQ(shift.shift.z, 2);
    const AnimComponent &scale = *HostComponent(c[2].comp_handle);
    EXPECT_EQ(scale.type, MGROUP_TRANSFORM::SCALE);
    EXPECT_EQ(scale.ref.y, -1);
    EXPECT_EQ(scale.scale.y, 1.5);
    EXPECT_EQ(c[3].transform_ptr, nullptr);
    EXPECT_EQ(c[3].comp_handle, nullptr);
}

// Without hierarchy every component goes in record order, none with a
// parent, whatever its parent field says.
TEST_F(AnimationAssembly, WithoutHierarchyRecordOrderAndNoParents) {
    def.general.anim_hierarchy = 0;
    const int a = def.AddSequence(0, 0, 0, 1), b = def.AddSequence(0, 0, 0, 1);
    def.AddComponent(a, 7, 1, -1, {1}, {0, 0, 0}, {1, 0, 0});
    def.AddComponent(a, 3, 1, 7, {2}, {0, 0, 0}, {1, 0, 0});
    def.AddComponent(b, 0, 1, 3, {3}, {0, 0, 0}, {1, 0, 0});
    Build();
    const AnimComponent *order[] = {HostComponent(Seq(a).comps[0].comp_handle),
                                    HostComponent(Seq(a).comps[1].comp_handle),
                                    HostComponent(Seq(b).comps[0].comp_handle)};
    for (const AnimComponent *c : order) {
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->parent, nullptr);
    }
    EXPECT_LT(order[0]->id, order[1]->id);
    EXPECT_LT(order[1]->id, order[2]->id);
}

// With hierarchy, by id from 0 to total - 1, each entry's first component of
// an id, the parent being the last component of the parent id added so far.
struct HierarchyCase {
    const char *what;
    struct Comp {
        int seq, id, parent;
    };
    std::vector<Comp> comps;
    std::vector<int> added;      // ids in the order they reach the host
    std::map<int, int> parents;  // id -> parent id, -1 none
};

const HierarchyCase kHierarchyCases[] = {
    {"child after parent", {{0, 0, -1}, {0, 1, 0}}, {0, 1}, {{0, -1}, {1, 0}}},
    {"parent not added yet", {{0, 0, 1}, {0, 1, -1}}, {0, 1}, {{0, -1}, {1, -1}}},
    {"ids 1 to 3 of three", {{0, 1, -1}, {0, 2, 1}, {0, 3, 2}}, {1, 2}, {{1, -1}, {2, 1}}},
    {"record order does not count", {{0, 1, 0}, {0, 0, -1}}, {0, 1}, {{0, -1}, {1, 0}}},
    {"parent in another sequence", {{0, 1, 0}, {1, 0, -1}}, {0, 1}, {{0, -1}, {1, 0}}},
    {"parent out of range", {{0, 0, 5}, {0, 1, -7}}, {0, 1}, {{0, -1}, {1, -1}}},
    {"one per id and entry", {{0, 0, -1}, {0, 0, -1}}, {0}, {{0, -1}}},
};

TEST(AnimationHierarchy, OrderAndParents) {
    for (const HierarchyCase &hc : kHierarchyCases) {
        SCOPED_TRACE(hc.what);
        struct Rig : DrivenVessel {
            void TestBody() override {}
        } rig;
        int seqs = 0;
        for (const auto &c : hc.comps) seqs = std::max(seqs, c.seq + 1);
        for (int s = 0; s < seqs; ++s) rig.def.AddSequence(0, 0, 0, 1);
        for (const auto &c : hc.comps)
            rig.def.AddComponent(c.seq, c.id, 1, c.parent, {1}, {0, 0, 0}, {1, 0, 0});
        rig.Build();
        std::map<const AnimComponent *, int> idOf;
        std::vector<std::pair<int, const AnimComponent *>> added;  // host order, id
        for (int s = 0; s < seqs; ++s)
            for (int c = 0; c < rig.Seq(s).comp_count; ++c)
                if (const AnimComponent *h = HostComponent(rig.Seq(s).comps[c].comp_handle)) {
                    idOf[h] = rig.Seq(s).comps[c].id;
                    added.emplace_back(h->id, h);
                }
        std::sort(added.begin(), added.end());
        std::vector<int> order;
        for (const auto &a : added) order.push_back(idOf[a.second]);
        EXPECT_EQ(order, hc.added);
        for (const auto &a : added) {
            const int id = idOf[a.second];
            const int parent = a.second->parent ? idOf[a.second->parent] : -1;
            EXPECT_EQ(parent, hc.parents.at(id)) << "component " << id;
        }
    }
}

// The grapple component turns the three grapple vectors (mesh
// LOCALVERTEXLIST) whatever its type and groups; the host moves them in place.
TEST_F(AnimationAssembly, GrappleComponentTurnsTheGrapplePoints) {
    def.AddJoint(1, -1, {0, 1, 0}, {0, 2, 0}, {0, 1, 1});
    const int s = def.AddSequence(0, 0, 0, 1);
    def.AddComponent(s, 1, 1, -1, {3, 4}, {0, 0, 0}, {1, 0, 0}, float(M_PI / 2));
    def.AddComponent(s, 0, 0, -1, {3}, {0, 0, 0}, {1, 0, 0}, float(M_PI / 2));
    Build();
    ASSERT_NE(Seq(s).comps[0].comp_handle, nullptr);
    ASSERT_NE(Seq(s).comps[1].comp_handle, nullptr);
    const AnimComponent &g = *HostComponent(Seq(s).comps[0].comp_handle);
    EXPECT_EQ(g.type, MGROUP_TRANSFORM::ROTATE);
    EXPECT_EQ(g.mesh, LOCALVERTEXLIST);
    EXPECT_EQ(g.ngrp, 3u);
    EXPECT_EQ(reinterpret_cast<VECTOR3 *>(g.grp), vessel->grapplePoints);
    EXPECT_EQ(HostComponent(Seq(s).comps[1].comp_handle)->mesh, 0u);  // any other id: its mesh

    Seq(s).state = RunState::Rising;
    vessel->StepSequences(1.0);  // position 1: a quarter turn about +x
    hwhost::step(0.0);           // the host has moved the vectors by the end of a frame
    EXPECT_NEAR(vessel->grapplePoints[0].y, 0, 1e-6);
    EXPECT_NEAR(vessel->grapplePoints[0].z, 1, 1e-6);
    EXPECT_NEAR(vessel->grapplePoints[1].z, 2, 1e-6);
    EXPECT_NEAR(vessel->grapplePoints[2].y, -1, 1e-6);
}

// Without an arm the grapple number is -1: a component of id -1 is an
// ordinary one then.
TEST_F(AnimationAssembly, WithoutArmNoGrappleComponent) {
    def.general.anim_hierarchy = 0;
    const int s = def.AddSequence(0, 0, 0, 1);
    def.AddComponent(s, -1, 1, -1, {3}, {0, 0, 0}, {1, 0, 0});
    Build();
    ASSERT_NE(Seq(s).comps[0].comp_handle, nullptr);
    EXPECT_EQ(HostComponent(Seq(s).comps[0].comp_handle)->mesh, 0u);
}

TEST_F(AnimationAssembly, RepeatingSequencesStartMovingOthersRestAtZero) {
    def.AddSequence(0, 1, 0, 1);
    def.AddSequence(0, 0, 1, 1);
    def.AddSequence(0, 2, 0, 1);
    Build();
    EXPECT_EQ(Seq(0).state, RunState::Rising);
    EXPECT_EQ(Seq(1).state, RunState::AtZero);
    EXPECT_EQ(Seq(2).state, RunState::Rising);
    EXPECT_TRUE(SetAnimationCalls().empty());  // nothing is shown at assembly
}

// Reload and then destruction delete each animation once and free each copy
// and transform once (the sanitizer preset sees a second free).
TEST_F(AnimationAssembly, ReloadThenDestructionDeletesEachAnimationOnce) {
    for (int s = 0; s < 2; ++s) {
        def.AddSequence(0, 0, 0, 1);
        def.AddComponent(s, 2 * s, 0, -1, {1}, {0, 0, 0}, {1, 0, 0}, 1.0f);
        def.AddComponent(s, 2 * s + 1, 1, 2 * s, {2}, {0, 0, 0}, {1, 0, 0});
    }
    Build();
    vessel->Reload();
    EXPECT_EQ(vessel->animTable.Count(), 0);
    vessel.reset();
    const auto deleted = hwhost::calls_named("DelAnimation");
    ASSERT_EQ(deleted.size(), 2u);
    EXPECT_EQ(deleted[0].args, "0");
    EXPECT_EQ(deleted[1].args, "1");
}

TEST_F(AnimationAssembly, WithoutSequencesNoAnimation) {
    Build();
    EXPECT_EQ(vessel->animTable.Count(), 0);
    EXPECT_TRUE(hwhost::calls_named("CreateAnimation").empty());
}

// A control surface gets its sequence's animation id, a drag element the
// address of its sequence's position; -1 or a number out of range: none.
TEST_F(AnimationAssembly, AerodynamicElementsFollowTheirSequences) {
    def.AddSequence(0, 0, 0, 1);
    def.AddSequence(0, 0, 0, 1);
    def.AddSurface(1, 1, 0, 1.4, 1.2, 0, {0, 0, -3});
    def.AddSurface(1, -1, 1, 1.2, 0.8, 0, {0, 1, -3});
    def.AddSurface(1, 2, 2, 1.1, 0.6, 0, {2, 0, -3});
    def.AddSurface(2, 1, 0, 1.5, 0, 0, {0, 0, -3});
    def.AddSurface(2, -1, 0, 1.5, 0, 0, {0, 0, -3});
    Build();
    vessel->BuildAerodynamics();
    ASSERT_EQ(host->control_surfaces.size(), 3u);
    EXPECT_EQ(host->control_surfaces[0].anim, UINT(Seq(1).handle));
    EXPECT_EQ(host->control_surfaces[0].anim, 1u);
    EXPECT_EQ(host->control_surfaces[1].anim, UINT(-1));
    EXPECT_EQ(host->control_surfaces[2].anim, UINT(-1));
    ASSERT_EQ(host->drag_elements.size(), 2u);
    EXPECT_EQ(host->drag_elements[0].drag, &Seq(1).position);
    EXPECT_EQ(host->drag_elements[1].drag, nullptr);
    vessel->ClearVariableDragElements();  // the table goes before the host reads it again
    vessel->ClearControlSurfaceDefinitions();
}

}  // namespace
