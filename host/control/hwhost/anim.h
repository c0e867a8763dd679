// An animation's transforms applied to mesh copies outside the frame loop:
// hwsim draw poses a vessel's meshes from its definition with the same motion
// the frame gives them.
#ifndef HWHOST_ANIM_H
#define HWHOST_ANIM_H

#include <vector>

#include "hwhost/state.h"

namespace hwhost {

// Moves the meshes (found by MeshSlot::index) and the vertex lists of a's
// components from the state they show, from, to the state to: each component
// over its own range, its descendants with it, as the frame does after the
// post-steps. Components' parameters carried by a parent change with it.
OAPIFUNC void animate_meshes(std::vector<MeshSlot> &meshes, Animation &a, double from, double to);

}  // namespace hwhost

#endif  // HWHOST_ANIM_H
