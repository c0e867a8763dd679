// Once per frame, after every vessel's post-step, each animation whose state
// changed moves its vessel's mesh copies and vertex lists from the state they
// show to the new one, as the simulator's graphics do:
//  1. A component over state0..state1 covers the fraction
//     f(s) = (clamp(s, state0, state1) - state0) / (state1 - state0); with
//     state0 > state1 that is a step at state0, with state0 == state1 nothing.
//  2. The change is incremental: each component applies f(new) - f(old), in
//     insertion order when the state rose, in reverse order when it fell.
//  3. The transform moves the component's own groups and those of all its
//     descendants, and the descendants' parameters with them, so a child's
//     vertex gets the child's transform, then its parent's.
//  4. A component whose mesh is no mesh of the vessel is skipped with its children.
// A frame in which nothing moves costs one comparison per animation and
// allocates nothing.
#include <cmath>

#include "handles.h"
#include "hwhost/anim.h"

namespace hwhost {

namespace {

// p' = m p + t; directions go through m alone.
struct Motion {
    MATRIX3 m;
    VECTOR3 t;
    VECTOR3 point(const VECTOR3 &p) const { return mul(m, p) + t; }
};

// Rule 1's clamp, in the simulator's order: below state0 first, so that with
// state0 > state1 every state from state0 on clamps to state1.
double clamp_state(double s, double s0, double s1) {
    return s < s0 ? s0 : s > s1 ? s1 : s;
}

// The motion of component c from fraction f0 to f1; false when it moves nothing.
bool delta_motion(const AnimComponent &c, double f0, double f1, Motion &out) {
    switch (c.type) {
        case MGROUP_TRANSFORM::ROTATE: {
            // The axis as given: the simulator does not normalise it either.
            MATRIX3 r = axis_rotation(c.axis, (f1 - f0) * c.angle);
            out = Motion{r, c.ref - mul(r, c.ref)};
            return true;
        }
        case MGROUP_TRANSFORM::TRANSLATE:
            out = Motion{identity(), c.shift * (f1 - f0)};
            return true;
        case MGROUP_TRANSFORM::SCALE: {
            // The factor at fraction f is 1 + f (scale - 1); the step divides
            // out the old one. A factor of 0 flattened the groups beyond undoing.
            VECTOR3 a = _V(1, 1, 1) + (c.scale - _V(1, 1, 1)) * f0;
            VECTOR3 b = _V(1, 1, 1) + (c.scale - _V(1, 1, 1)) * f1;
            if (a.x == 0 || a.y == 0 || a.z == 0) return false;
            MATRIX3 s = _M(b.x / a.x, 0, 0, 0, b.y / a.y, 0, 0, 0, b.z / a.z);
            out = Motion{s, c.ref - mul(s, c.ref)};
            return true;
        }
        default:
            return false;
    }
}

MeshSlot *slot_of(std::vector<MeshSlot> &meshes, UINT index) {
    for (MeshSlot &s : meshes)
        if (s.index == index) return &s;
    return nullptr;
}

void move_group(MeshGroup &g, const Motion &T) {
    const MATRIX3 &m = T.m;
    for (MeshVertex &p : g.vertices) {
        double x = p.x, y = p.y, z = p.z;
        p.x = static_cast<float>(m.m11 * x + m.m12 * y + m.m13 * z + T.t.x);
        p.y = static_cast<float>(m.m21 * x + m.m22 * y + m.m23 * z + T.t.y);
        p.z = static_cast<float>(m.m31 * x + m.m32 * y + m.m33 * z + T.t.z);
        double nx = p.nx, ny = p.ny, nz = p.nz;
        double ax = m.m11 * nx + m.m12 * ny + m.m13 * nz;
        double ay = m.m21 * nx + m.m22 * ny + m.m23 * nz;
        double az = m.m31 * nx + m.m32 * ny + m.m33 * nz;
        double len2 = ax * ax + ay * ay + az * az;
        if (len2 > 0) {
            double inv = 1.0 / std::sqrt(len2);
            p.nx = static_cast<float>(ax * inv);
            p.ny = static_cast<float>(ay * inv);
            p.nz = static_cast<float>(az * inv);
        }
    }
}

// What the parent's motion does to a child's parameters.
void carry_parameters(AnimComponent &c, const Motion &T) {
    switch (c.type) {
        case MGROUP_TRANSFORM::ROTATE:
            c.ref = T.point(c.ref);
            c.axis = unit(mul(T.m, c.axis));
            break;
        case MGROUP_TRANSFORM::TRANSLATE:
            c.shift = mul(T.m, c.shift);
            break;
        case MGROUP_TRANSFORM::SCALE:
            c.ref = T.point(c.ref);
            break;
        default:
            break;
    }
}

// Rules 3 and 4.
void move_component(std::vector<MeshSlot> &meshes, AnimComponent &c, const Motion &T) {
    if (c.mesh == LOCALVERTEXLIST) {
        auto *vectors = reinterpret_cast<VECTOR3 *>(c.grp);
        if (vectors)
            for (UINT i = 0; i < c.ngrp; ++i) vectors[i] = T.point(vectors[i]);
    } else {
        MeshSlot *s = slot_of(meshes, c.mesh);
        if (!s) return;
        std::vector<MeshGroup> &groups = s->geometry.groups;
        for (UINT g : c.groups)
            if (g < groups.size()) move_group(groups[g], T);
    }
    for (AnimComponent *k : c.children) {
        move_component(meshes, *k, T);
        carry_parameters(*k, T);
    }
}

}  // namespace

// Rules 1 and 2.
void animate_meshes(std::vector<MeshSlot> &meshes, Animation &a, double from, double to) {
    size_t n = a.components.size();
    bool rising = to > from;
    for (size_t i = 0; i < n; ++i) {
        AnimComponent &c = *a.components[rising ? i : n - 1 - i];
        if (c.state0 == c.state1) continue;
        double span = c.state1 - c.state0;
        double f0 = (clamp_state(from, c.state0, c.state1) - c.state0) / span;
        double f1 = (clamp_state(to, c.state0, c.state1) - c.state0) / span;
        Motion T;
        if (f0 != f1 && delta_motion(c, f0, f1, T)) move_component(meshes, c, T);
    }
}

void update_animations() {
    World &w = world();
    for (Vessel *v : w.animated) {
        v->animation_set = false;
        for (auto &a : v->animations) {
            // A NaN state would spoil the geometry for good: it waits for a
            // number (and for the next SetAnimation, which brings one).
            if (a->deleted || a->state == a->applied || std::isnan(a->state)) continue;
            animate_meshes(v->meshes, *a, a->applied, a->state);
            a->applied = a->state;
        }
    }
    w.animated.clear();
}

}  // namespace hwhost
