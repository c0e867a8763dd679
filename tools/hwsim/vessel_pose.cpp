/*
 * Turns a vessel's definition records into posed geometry. Mesh records become slots, the
 * sequences become host animations with linked components, and each animation is then run from its
 * initial state to the requested one. The results gather in one PosedVessel, which owns the mesh
 * files and animations that the slots and links point to. Meshes and grapple points must be in
 * place before the animations run, since those move both.
 */
#include "vessel_pose.h"

#include <cstring>
#include <map>

#include "hwhost/anim.h"
#include "platform/paths.h"

namespace hwsim {

namespace {

// By value: a vector of a packed record may sit at any address.
VECTOR3 vec(kx_vector v) {
    return _V(v.x, v.y, v.z);
}

// Each mesh file is read once, as the host's registry reads it once.
void load_meshes(const kxhdll_general &g, const kxhdll_data &d, PosedVessel &out) {
    // Keyed by mesh name; the pointers refer to objects owned by out.files and stay valid while
    // that vector grows, because it holds them through unique_ptr.
    std::map<std::string, hwhost::Mesh *> read;
    for (int32_t i = 0; i < g.msh_count; ++i) {
        const kxhdll_mshinfo &m = d.msh[i];
        // Skipped records take no slot, so slot and record numbers can drift apart: with record 1
        // of three skipped, slots 0 and 1 stand for records 0 and 2.
        if (m.no_load) continue;  // the module neither loads nor adds it
        // The length is bounded by the field's size because a name that fills the whole field has
        // no terminating zero.
        std::string name(m.meshname, strnlen(m.meshname, sizeof m.meshname));
        auto known = read.find(name);
        if (known != read.end()) {
            out.meshes.push_back(hwhost::MeshSlot{
                static_cast<unsigned>(out.meshes.size()), known->second, vec(m.offset),
                static_cast<WORD>(m.visibility & 0xFFFF), known->second->data});
            out.record.push_back(i);
            continue;
        }
        auto file = std::make_unique<hwhost::Mesh>();
        file->name = name;
        std::string path = hw::resolve_path(mesh_file_of(file->name).c_str());
        // A missing or unreadable file still gets its slot, with found or error telling why it is
        // empty. Dropping it would shift the numbers of the slots after it, and components refer
        // to meshes by number.
        file->found = hw::is_file(path.c_str());
        hwhost::MeshError err;
        if (file->found && !hwhost::read_mesh(path, file->data, &err)) {
            // Discards whatever a failed read left behind, so the slot starts from empty geometry.
            file->data = hwhost::MeshData();
            file->error = err.text();
        }
        hwhost::MeshSlot slot{static_cast<unsigned>(out.meshes.size()), file.get(), vec(m.offset),
                              static_cast<WORD>(m.visibility & 0xFFFF), file->data};
        out.meshes.push_back(std::move(slot));
        out.record.push_back(i);
        read[name] = file.get();
        out.files.push_back(std::move(file));
    }
}

// One component as the vessel module makes its transform: the grapple
// component rotates the grapple points, the others move their group list.
std::unique_ptr<hwhost::AnimComponent> make_component(const kxhdll_animinfo &a,
                                                      const kxhdll_animcomp &c, int grapple_id,
                                                      PosedVessel &out) {
    auto k = std::make_unique<hwhost::AnimComponent>();
    k->id = c.id;
    k->state0 = c.range_from;
    k->state1 = c.range_to;
    k->ref = vec(c.ref);
    // The record has a single vector for all three uses; the type chosen below decides whether it
    // serves as axis, shift or scale.
    k->axis = k->shift = k->scale = vec(c.transform);
    k->angle = c.angle;
    k->parent = nullptr;
    k->mesh = static_cast<UINT>(c.mesh);
    k->grp = nullptr;
    k->ngrp = 0;
    if (c.id == grapple_id) {
        k->type = MGROUP_TRANSFORM::ROTATE;
        k->mesh = LOCALVERTEXLIST;
        // For LOCALVERTEXLIST the group pointer carries a list of vertices instead of group
        // numbers. It points straight into out, so a PosedVessel that is moved or copied
        // afterwards leaves the component aimed at the old object's points.
        k->grp = reinterpret_cast<UINT *>(out.grapple);
        k->ngrp = 3;
        return k;
    }
    switch (c.type) {
        case 0:
            k->type = MGROUP_TRANSFORM::ROTATE;
            break;
        case 1:
            k->type = MGROUP_TRANSFORM::TRANSLATE;
            break;
        case 2:
            k->type = MGROUP_TRANSFORM::SCALE;
            break;
        default:
            k->type = MGROUP_TRANSFORM::NULLTRANSFORM;
            break;
    }
    // A list index out of range or an empty list entry leaves the component without groups, with
    // ngrp still 0.
    if (c.group_list >= 0 && c.group_list < a.group_list_count && a.group_lists[c.group_list]) {
        const kxhdll_grouplist *list = a.group_lists[c.group_list];
        for (int32_t j = 0; j < list->n; ++j)
            k->groups.push_back(static_cast<UINT>(list->groups[j]));
        k->ngrp = static_cast<UINT>(k->groups.size());
    }
    return k;
}

void link(hwhost::AnimComponent *child, hwhost::AnimComponent *parent) {
    // Both links are plain pointers; ownership stays with the animation that holds the component.
    // A null parent makes the component a root.
    child->parent = parent;
    if (parent) parent->children.push_back(child);
}

// The order in which the module adds components: by record without parents,
// or (hierarchy) by increasing id, each with the last added component of its
// parent's id.
void build_animations(const kxhdll_general &g, const kxhdll_data &d, int grapple_id,
                      PosedVessel &out) {
    // Counts the components of all sequences; in the hierarchy case it bounds the ids that are
    // considered.
    int total = 0;
    for (int32_t i = 0; i < g.anim_count; ++i) {
        out.animations.push_back(
            std::make_unique<hwhost::Animation>(hwhost::Animation{static_cast<unsigned>(i),
                                                                  d.anim[i].init_pos,
                                                                  d.anim[i].init_pos,
                                                                  d.anim[i].init_pos,
                                                                  false,
                                                                  {}}));
        total += d.anim[i].comp_count;
    }
    auto add = [&](int32_t seq, const kxhdll_animcomp &c, hwhost::AnimComponent *parent) {
        auto k = make_component(d.anim[seq], c, grapple_id, out);
        link(k.get(), parent);
        out.animations[seq]->components.push_back(std::move(k));
        // The returned pointer outlives later additions, since the list holds components through
        // unique_ptr and only the owning pointers move when it grows.
        return out.animations[seq]->components.back().get();
    };
    if (!g.anim_hierarchy) {
        for (int32_t i = 0; i < g.anim_count; ++i)
            for (int32_t j = 0; j < d.anim[i].comp_count; ++j) add(i, d.anim[i].comps[j], nullptr);
        return;
    }
    // Holds the last component added under each id. Ids outside 0 to total - 1 are never reached
    // by the loop below, so such components are not added.
    std::vector<hwhost::AnimComponent *> by_id(static_cast<size_t>(total), nullptr);
    for (int k = 0; k < total; ++k)
        for (int32_t i = 0; i < g.anim_count; ++i) {
            const kxhdll_animinfo &a = d.anim[i];
            for (int32_t j = 0; j < a.comp_count; ++j) {
                if (a.comps[j].id != k) continue;
                int p = a.comps[j].parent;
                // Only parents added earlier are found. A component with id 3 and parent 1 is
                // linked, as id 1 was handled before; with parent 5 the entry is still null and it
                // becomes a root.
                hwhost::AnimComponent *parent = p >= 0 && p < total ? by_id[size_t(p)] : nullptr;
                by_id[size_t(k)] = add(i, a.comps[j], parent);
                // At most one component per sequence is taken for an id. If several sequences
                // share the id, the last one replaces the others as parent for what follows.
                break;
            }
        }
}

}  // namespace

std::string mesh_file_of(const std::string &name) {
    return "Meshes\\" + name + ".msh";
}

// out must arrive empty: components are stored by sequence number into out.animations, while new
// animations are appended at its end.
void pose_vessel(const kxhdll_general &g, const kxhdll_data &d,
                 const std::vector<double> &positions, PosedVessel &out) {
    load_meshes(g, d, out);
    int grapple_id = -1;
    // Only the first arm is used; without one, has_arm stays false and the grapple points stay
    // zero.
    if (g.arm_count > 0) {
        const kxhdll_arminfo &arm = d.arm[0];
        grapple_id = arm.grap_seq;
        out.grapple[0] = vec(arm.tip1);
        out.grapple[1] = vec(arm.tip2);
        out.grapple[2] = vec(arm.tip3);
        out.has_arm = true;
    }
    build_animations(g, d, grapple_id, out);
    // As the frame after loading does: every animation in id order, from the
    // state the meshes show to the one set.
    for (size_t i = 0; i < out.animations.size(); ++i) {
        hwhost::Animation &a = *out.animations[i];
        // Positions may be fewer than the sequences: with one value 0.5 and three sequences,
        // sequence 0 goes to 0.5 and the other two stay at their init_pos.
        double to = i < positions.size() ? positions[i] : a.default_state;
        hwhost::animate_meshes(out.meshes, a, a.default_state, to);
        a.state = a.applied = to;
        out.positions.push_back(to);
    }
}

}  // namespace hwsim
