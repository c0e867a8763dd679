// A mesh group's pose in a replay: a map only where one map puts every
// vertex where the host has it, else the vertices themselves.
#include "group_pose.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using hwhost::MeshVertex;

// A box of 2 x 1 x 4 m about (1, 0, 0): it spans space.
std::vector<MeshVertex> Box() {
    std::vector<MeshVertex> v;
    for (int i = 0; i < 8; ++i)
        v.push_back({float(i & 1 ? 2 : 0), float(i & 2 ? 0.5 : -0.5), float(i & 4 ? 2 : -2), 0, 0,
                     0, 0, 0});
    return v;
}

struct PoseCase {
    const char *name;
    // What the host did to the box's vertex (x, y, z).
    void (*move)(float &x, float &y, float &z);
    bool flat;  // the box pressed into the plane y = 0 first
    bool map;   // a map is expected
};

const PoseCase kPoseCases[] = {
    {"a hinge turns it 90 degrees about the z axis at x = 2",
     [](float &x, float &y, float &) {
         float dx = x - 2;
         x = 2 - y, y = dx;
     },
     false, true},
    {"a shift", [](float &x, float &, float &z) { x += 0.25f, z -= 3; }, false, true},
    {"a scale to half about the origin",
     [](float &x, float &y, float &z) { x *= 0.5f, y *= 0.5f, z *= 0.5f; }, false, true},
    {"one corner pulled away: no map holds",
     [](float &x, float &y, float &z) {
         if (x == 2 && y == 0.5f && z == 2) z = 2.5f;
     },
     false, false},
    {"a flat group has no map, even when only shifted", [](float &x, float &, float &) { x += 1; },
     true, false},
};

TEST(GroupPose, AMapOnlyWhereOneMapPutsEveryVertexWhereTheHostHasIt) {
    for (const PoseCase &c : kPoseCases) {
        SCOPED_TRACE(c.name);
        std::vector<MeshVertex> rest = Box();
        if (c.flat)
            for (MeshVertex &p : rest) p.y = 0;
        std::vector<MeshVertex> now = rest;
        for (MeshVertex &p : now) c.move(p.x, p.y, p.z);
        hwsim::GroupPose pose = hwsim::fit_group_pose(rest, now, 1e-5);
        ASSERT_EQ(pose.is_map, c.map);
        for (size_t i = 0; i < rest.size(); ++i) {
            const double p[3] = {rest[i].x, rest[i].y, rest[i].z};
            const float q[3] = {now[i].x, now[i].y, now[i].z};
            for (int r = 0; r < 3; ++r) {
                double v = c.map ? pose.map[r * 4] * p[0] + pose.map[r * 4 + 1] * p[1] +
                                       pose.map[r * 4 + 2] * p[2] + pose.map[r * 4 + 3]
                                 : pose.positions[i * 3 + r];
                EXPECT_NEAR(v, q[r], 1e-5) << "vertex " << i << " axis " << r;
            }
        }
    }
}

TEST(GroupPose, VerticesWhenTheGroupChangedItsSize) {
    std::vector<MeshVertex> rest = Box(), now = Box();
    now.pop_back();
    hwsim::GroupPose pose = hwsim::fit_group_pose(rest, now, 1e-5);
    EXPECT_FALSE(pose.is_map);
    EXPECT_EQ(pose.positions.size(), now.size() * 3);
}

}  // namespace
