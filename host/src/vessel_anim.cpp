// VESSEL: animations, their components and transforms.
//
// The host has no mesh geometry to move, but it does move what a module can
// read back: the vectors of a LOCALVERTEXLIST component. Each component
// remembers how much of its transform is applied (0..1 over its state range);
// when the animation's state changes, the difference is applied to its own
// vectors and to everything below it in the component hierarchy (the
// children's vectors and their reference points and axes), as a chain of
// joints moves what it carries.
#include <algorithm>
#include <cmath>

#include "handles.h"

using namespace hwhost;

namespace {

std::string comp_name(const AnimComponent *c) {
    return part_name("comp", c, c ? c->id : 0);
}

Animation *find_anim(Vessel *v, unsigned id) {
    if (id >= v->animations.size()) return nullptr;
    Animation *a = v->animations[id].get();
    return a->deleted ? nullptr : a;
}

double fraction(double state, double s0, double s1) {
    if (s1 == s0) return state >= s0 ? 1.0 : 0.0;
    double f = (state - s0) / (s1 - s0);
    return f < 0 ? 0 : f > 1 ? 1 : f;
}

// A motion of the vessel frame: points move through it, directions through its linear part.
struct Motion {
    MATRIX3 m;  // linear part about the origin
    VECTOR3 t;  // translation
    VECTOR3 point(const VECTOR3 &p) const { return mul(m, p) + t; }
    VECTOR3 direction(const VECTOR3 &d) const { return unit(mul(m, d)); }
};

// The motion of moving component c from fraction f0 to f1.
bool delta_motion(const AnimComponent &c, double f0, double f1, Motion &out) {
    switch (c.type) {
        case MGROUP_TRANSFORM::ROTATE: {
            MATRIX3 r = axis_rotation(unit(c.axis), (f1 - f0) * c.angle);
            out = Motion{r, c.ref - mul(r, c.ref)};
            return true;
        }
        case MGROUP_TRANSFORM::TRANSLATE:
            out = Motion{identity(), c.shift * (f1 - f0)};
            return true;
        case MGROUP_TRANSFORM::SCALE: {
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

void move_vectors(AnimComponent &c, const Motion &m) {
    if (c.mesh != LOCALVERTEXLIST || !c.grp) return;
    auto *v = reinterpret_cast<VECTOR3 *>(c.grp);
    for (UINT i = 0; i < c.ngrp; ++i) v[i] = m.point(v[i]);
}

// What a parent's motion does to a child: its vectors, its pivot and its axes move along.
void carry(AnimComponent &c, const Motion &m) {
    move_vectors(c, m);
    c.ref = m.point(c.ref);
    if (c.type == MGROUP_TRANSFORM::ROTATE) c.axis = m.direction(c.axis);
    if (c.type == MGROUP_TRANSFORM::TRANSLATE) c.shift = mul(m.m, c.shift);
    for (AnimComponent *k : c.children) carry(*k, m);
}

void advance(AnimComponent &c, double f) {
    Motion m;
    if (f != c.applied && delta_motion(c, c.applied, f, m)) {
        move_vectors(c, m);
        for (AnimComponent *k : c.children) carry(*k, m);
    }
    c.applied = f;
}

void unlink(AnimComponent *c) {
    if (c->parent) {
        auto &sib = c->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), c), sib.end());
    }
    for (AnimComponent *k : c->children) k->parent = nullptr;
}

AnimComponent *find_component(Vessel *v, ANIMATIONCOMPONENT_HANDLE h) {
    if (!h) return nullptr;
    for (auto &a : v->animations)
        if (!a->deleted)
            if (AnimComponent *c = find_part(a->components, h)) return c;
    return nullptr;
}

const char *type_name(MGROUP_TRANSFORM::TYPE t) {
    static const char *names[] = {"null", "rotate", "translate", "scale"};
    return t >= 0 && t <= 3 ? names[t] : "?";
}

}  // namespace

unsigned int VESSEL::CreateAnimation(double initial_state) {
    Vessel *v = rec(hw_handle_);
    unsigned id = static_cast<unsigned>(v->animations.size());
    v->animations.push_back(std::make_unique<Animation>(Animation{id, initial_state, false, {}}));
    note(v, "CreateAnimation", "%g -> %u", initial_state, id);
    return id;
}

ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(unsigned int anim, double state0,
                                                        double state1, MGROUP_TRANSFORM *trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) {
    Vessel *v = rec(hw_handle_);
    Animation *a = find_anim(v, anim);
    AnimComponent *p = find_component(v, parent);
    if (!a || !trans) {
        note(v, "AddAnimationComponent", "%u, %g, %g, %s, %s -> null", anim, state0, state1,
             trans ? type_name(trans->type) : "null", comp_name(p).c_str());
        return nullptr;
    }
    auto c = std::make_unique<AnimComponent>();
    c->id = v->next_part_id++;
    c->state0 = state0;
    c->state1 = state1;
    c->type = trans->type;
    c->mesh = trans->mesh;
    c->grp = trans->grp;
    c->ngrp = trans->ngrp;
    c->ref = c->axis = c->shift = c->scale = _V(0, 0, 0);
    c->angle = 0;
    if (trans->type == MGROUP_TRANSFORM::ROTATE) {
        auto *r = static_cast<MGROUP_ROTATE *>(trans);
        c->ref = r->ref;
        c->axis = r->axis;
        c->angle = r->angle;
    } else if (trans->type == MGROUP_TRANSFORM::TRANSLATE) {
        c->shift = static_cast<MGROUP_TRANSLATE *>(trans)->shift;
    } else if (trans->type == MGROUP_TRANSFORM::SCALE) {
        auto *s = static_cast<MGROUP_SCALE *>(trans);
        c->ref = s->ref;
        c->scale = s->scale;
    }
    c->parent = p;
    // The geometry a module hands over is in the animation's current state.
    c->applied = fraction(a->state, state0, state1);
    if (p) p->children.push_back(c.get());
    std::string detail;
    if (c->type == MGROUP_TRANSFORM::ROTATE)
        detail = vec_text(c->ref) + ", " + vec_text(c->axis) + ", " + std::to_string(c->angle);
    else if (c->type == MGROUP_TRANSFORM::TRANSLATE)
        detail = vec_text(c->shift);
    else if (c->type == MGROUP_TRANSFORM::SCALE)
        detail = vec_text(c->ref) + ", " + vec_text(c->scale);
    note(v, "AddAnimationComponent", "%u, %g, %g, %s(mesh %d, %u groups, %s), %s -> %s", anim,
         state0, state1, type_name(c->type), static_cast<int>(c->mesh), c->ngrp, detail.c_str(),
         comp_name(p).c_str(), comp_name(c.get()).c_str());
    a->components.push_back(std::move(c));
    return to_handle<ANIMATIONCOMPONENT_HANDLE>(a->components.back().get());
}

bool VESSEL::SetAnimation(unsigned int anim, double state) {
    Vessel *v = rec(hw_handle_);
    note(v, "SetAnimation", "%u, %g", anim, state);
    Animation *a = find_anim(v, anim);
    if (!a) return false;  // unknown or deleted: nothing happens
    a->state = state;
    for (auto &c : a->components) advance(*c, fraction(state, c->state0, c->state1));
    return true;
}

double VESSEL::GetAnimation(unsigned int anim) const {
    Vessel *v = rec(hw_handle_);
    note(v, "GetAnimation", "%u", anim);
    Animation *a = find_anim(v, anim);
    return a ? a->state : 0.0;
}

bool VESSEL::DelAnimation(unsigned int anim) {
    Vessel *v = rec(hw_handle_);
    note(v, "DelAnimation", "%u", anim);
    Animation *a = find_anim(v, anim);
    if (!a) return false;
    for (auto &c : a->components) {
        unlink(c.get());
        v->retired.push_back(std::shared_ptr<AnimComponent>(std::move(c)));
    }
    a->components.clear();
    a->deleted = true;  // the id is not reused
    return true;
}
