// A mesh group's pose in a replay: the affine map that takes the group from
// the vertices it had when the replay began to those the host's animations
// have given it now, when one map reproduces every vertex; else the vertices.
#ifndef HWSIM_GROUP_POSE_H
#define HWSIM_GROUP_POSE_H

#include <vector>

#include "hwhost/mesh.h"

namespace hwsim {

struct GroupPose {
    bool is_map = false;
    double map[12] = {};           // rows of [m | t]: p' = m p + t
    std::vector<float> positions;  // x y z per vertex when no map serves
};

// The pose that takes `rest` to `now`. A map is found when the rest vertices
// span space (a flat or tiny group has none) and it puts every vertex within
// `tolerance` metres of where the host has it.
GroupPose fit_group_pose(const std::vector<hwhost::MeshVertex> &rest,
                         const std::vector<hwhost::MeshVertex> &now, double tolerance);

}  // namespace hwsim

#endif  // HWSIM_GROUP_POSE_H
