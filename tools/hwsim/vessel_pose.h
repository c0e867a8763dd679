// A vessel's meshes and moving points posed from its definition: the meshes
// read with the host's mesh reader, the sequences turned into host animations
// as the vessel module's animation assembly builds them, and every sequence
// moved from its initial position to the position asked for with the host's
// own mesh transforms.
#ifndef HWSIM_VESSEL_POSE_H
#define HWSIM_VESSEL_POSE_H

#include <memory>
#include <string>
#include <vector>

#include "hwhost/state.h"
#include "kx_var.h"

namespace hwsim {

struct PosedVessel {
    // One slot per loaded mesh record, numbered as the vessel numbers its
    // meshes; record[i] is the mesh record of slot i.
    std::vector<hwhost::MeshSlot> meshes;
    std::vector<int> record;
    std::vector<std::unique_ptr<hwhost::Mesh>> files;  // what the slots point at
    // One animation per sequence, in sequence order.
    std::vector<std::unique_ptr<hwhost::Animation>> animations;
    // The arm's grapple point, direction point and rotation point, moved by
    // the grapple component; valid when has_arm.
    VECTOR3 grapple[3] = {};
    bool has_arm = false;
    std::vector<double> positions;  // of every sequence, as posed
};

// The mesh file of a mesh name ("Meshes\<name>.msh" in the simulator root).
std::string mesh_file_of(const std::string &name);

// Builds the vessel from the records and poses it: positions[i] (when given,
// else the sequence's init_pos) for sequence i.
void pose_vessel(const kxhdll_general &g, const kxhdll_data &d,
                 const std::vector<double> &positions, PosedVessel &out);

}  // namespace hwsim

#endif  // HWSIM_VESSEL_POSE_H
