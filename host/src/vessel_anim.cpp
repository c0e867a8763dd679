// VESSEL: animations and their components. SetAnimation only records the
// new state; the meshes and vertex lists follow once per frame, after every
// vessel's post-step (anim_update.cpp), as the simulator's graphics do.
#include <algorithm>

#include "handles.h"

using namespace hwhost;

namespace {

std::string comp_name(const AnimComponent *c) {
    return part_name("comp", c, c ? c->id : 0);
}

// An id is the index of its slot: CreateAnimation hands out the list's size and DelAnimation
// leaves the slot in place. A deleted animation looks the same to callers as an id past the end.
Animation *find_anim(Vessel *v, unsigned id) {
    if (id >= v->animations.size()) return nullptr;
    Animation *a = v->animations[id].get();
    return a->deleted ? nullptr : a;
}

// Cuts both directions of the parent link, so that no remaining component points at one about to
// be retired. The children stay in their animations and simply lose their parent.
void unlink(AnimComponent *c) {
    if (c->parent) {
        auto &sib = c->parent->children;
        sib.erase(std::remove(sib.begin(), sib.end(), c), sib.end());
    }
    for (AnimComponent *k : c->children) k->parent = nullptr;
}

// Searches every animation of the vessel that is not deleted, so a parent may belong to another
// animation than its child.
AnimComponent *find_component(Vessel *v, ANIMATIONCOMPONENT_HANDLE h) {
    if (!h) return nullptr;
    for (auto &a : v->animations)
        if (!a->deleted)
            if (AnimComponent *c = find_part(a->components, h)) return c;
    return nullptr;
}

const char *type_name(MGROUP_TRANSFORM::TYPE t) {
    static const char *names[] = {"null", "rotate", "translate", "scale"};
    // A type outside the table's four entries gives "?" instead of an out-of-range read.
    return t >= 0 && t <= 3 ? names[t] : "?";
}

}  // namespace

unsigned int VESSEL::CreateAnimation(double initial_state) const {
    Vessel *v = rec(hw_handle_);
    unsigned id = static_cast<unsigned>(v->animations.size());
    v->animations.push_back(std::make_unique<Animation>(
        Animation{id, initial_state, initial_state, initial_state, false, {}}));
    HW_NOTE(v, "CreateAnimation", "%g -> %u", initial_state, id);
    return id;
}

namespace {

// The component a transform describes: its own copy of the group list and of
// the transform's parameters.
std::unique_ptr<AnimComponent> make_component(double state0, double state1,
                                              const MGROUP_TRANSFORM *trans) {
    auto c = std::make_unique<AnimComponent>();
    c->state0 = state0;
    c->state1 = state1;
    c->type = trans->type;
    c->mesh = trans->mesh;
    c->grp = trans->grp;
    c->ngrp = trans->ngrp;
    // For LOCALVERTEXLIST, grp is not a list of group numbers, so groups stays empty and only the
    // caller's pointer and count are kept.
    if (trans->mesh != LOCALVERTEXLIST && trans->grp)
        c->groups.assign(trans->grp, trans->grp + trans->ngrp);
    // Each type fills only its own parameters below; the rest keep these zeros rather than
    // indeterminate values.
    c->ref = c->axis = c->shift = c->scale = _V(0, 0, 0);
    c->angle = 0;
    if (trans->type == MGROUP_TRANSFORM::ROTATE) {
        auto *r = static_cast<const MGROUP_ROTATE *>(trans);
        c->ref = r->ref;
        c->axis = r->axis;
        c->angle = r->angle;
    } else if (trans->type == MGROUP_TRANSFORM::TRANSLATE) {
        c->shift = static_cast<const MGROUP_TRANSLATE *>(trans)->shift;
    } else if (trans->type == MGROUP_TRANSFORM::SCALE) {
        auto *s = static_cast<const MGROUP_SCALE *>(trans);
        c->ref = s->ref;
        c->scale = s->scale;
    }
    return c;
}

// The transform's parameters, for the journal.
std::string component_detail(const AnimComponent &c) {
    if (c.type == MGROUP_TRANSFORM::ROTATE)
        return vec_text(c.ref) + ", " + vec_text(c.axis) + ", " + std::to_string(c.angle);
    if (c.type == MGROUP_TRANSFORM::TRANSLATE) return vec_text(c.shift);
    if (c.type == MGROUP_TRANSFORM::SCALE) return vec_text(c.ref) + ", " + vec_text(c.scale);
    return "";
}

}  // namespace

ANIMATIONCOMPONENT_HANDLE VESSEL::AddAnimationComponent(unsigned int anim, double state0,
                                                        double state1, MGROUP_TRANSFORM *trans,
                                                        ANIMATIONCOMPONENT_HANDLE parent) const {
    Vessel *v = rec(hw_handle_);
    Animation *a = find_anim(v, anim);
    AnimComponent *p = find_component(v, parent);
    if (!a || !trans) {
        HW_NOTE(v, "AddAnimationComponent", "%u, %g, %g, %s, %s -> null", anim, state0, state1,
                trans ? type_name(trans->type) : "null", comp_name(p).c_str());
        return nullptr;
    }
    std::unique_ptr<AnimComponent> c = make_component(state0, state1, trans);
    c->id = v->next_part_id++;
    c->parent = p;
    if (p) p->children.push_back(c.get());
    HW_NOTE(v, "AddAnimationComponent", "%u, %g, %g, %s(mesh %d, %u groups, %s), %s -> %s", anim,
            state0, state1, type_name(c->type), static_cast<int>(c->mesh), c->ngrp,
            component_detail(*c).c_str(), comp_name(p).c_str(), comp_name(c.get()).c_str());
    a->components.push_back(std::move(c));
    return to_handle<ANIMATIONCOMPONENT_HANDLE>(a->components.back().get());
}

bool VESSEL::SetAnimation(unsigned int anim, double state) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "SetAnimation", "%u, %g", anim, state);
    Animation *a = find_anim(v, anim);
    if (!a) return false;  // unknown or deleted: nothing happens
    a->state = state;      // not clamped: each component clamps to its own range
    if (!v->animation_set) {
        v->animation_set = true;
        world().animated.push_back(v);
    }
    return true;
}

double VESSEL::GetAnimation(unsigned int anim) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "GetAnimation", "%u", anim);
    Animation *a = find_anim(v, anim);
    // Returns the state as last set, unclamped. An unknown or deleted id gives 0.0, which a caller
    // cannot tell from a real state of 0.
    return a ? a->state : 0.0;
}

bool VESSEL::DelAnimation(unsigned int anim) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "DelAnimation", "%u", anim);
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
