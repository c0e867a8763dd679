// VESSEL: attachment points, parent/child links and the placement of children.
//
// A child hangs on its parent with a fixed pose in the parent's frame: a
// rotation R (child frame to parent frame) and the child's origin o in parent
// coordinates. At a rigid point R turns the child's point direction against
// the parent's (the points face each other) and the rotation references
// parallel; at a loose point R keeps the orientation the child had when it
// was attached. o makes the two points coincide. Every frame, after the
// parents have moved, each tree of attached vessels is placed from its root
// down, without recursion, so a chain of any depth costs its length.
#include "handles.h"

using namespace hwhost;

namespace {

std::string att_name(const Attachment *a) {
    return part_name("att", a, a ? a->id : 0);
}

// Orthonormal frame (columns) from a direction and a rotation reference; the
// reference is made perpendicular to the direction. Degenerate input still
// gives a frame, so placement never produces NaN.
MATRIX3 point_frame(const VECTOR3 &dir, const VECTOR3 &rot) {
    VECTOR3 e1 = unit(dir);
    if (length(e1) == 0) e1 = _V(0, 0, 1);
    VECTOR3 e2 = rot - e1 * dotp(rot, e1);
    if (length(e2) < 1e-12) e2 = std::fabs(e1.x) < 0.9 ? _V(1, 0, 0) : _V(0, 1, 0);
    e2 = unit(e2 - e1 * dotp(e2, e1));
    VECTOR3 e3 = crossp(e1, e2);
    return _M(e1.x, e2.x, e3.x, e1.y, e2.y, e3.y, e1.z, e2.z, e3.z);
}

MATRIX3 transpose(const MATRIX3 &m) {
    return _M(m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33);
}

// The frame in which a parent point meets its child: the point's direction
// reversed, so that R maps the child's direction onto it.
MATRIX3 meeting_frame(const Attachment *pa) {
    return point_frame(-pa->dir, pa->rot);
}

// Fixes the pose of ca's vessel on parent point pa.
void fix_pose(const Attachment *pa, const Attachment *ca, bool loose) {
    Vessel *p = pa->owner, *c = ca->owner;
    c->attach_rot = loose ? mul(transpose(p->rot), c->rot)
                          : mul(meeting_frame(pa), transpose(point_frame(ca->dir, ca->rot)));
    c->attach_ofs = pa->pos - mul(c->attach_rot, ca->pos);
}

Vessel *parent_of(const Vessel *c) {
    return c->parent_point ? c->parent_point->peer->owner : nullptr;
}

// Puts an attached vessel where its pose on its parent says.
void place_on_parent(Vessel *c) {
    const Vessel *p = parent_of(c);
    c->pos = mul(p->rot, c->attach_ofs) + p->pos;
    c->vel = p->vel;
    c->rot = mul(p->rot, c->attach_rot);
    c->vrot = tmul(c->attach_rot, p->vrot);
}

// A vessel that holds nothing is nobody's ancestor: attaching a fresh child,
// or a chain read parent first, walks nothing.
bool is_ancestor(const Vessel *maybe, const Vessel *v) {
    if (!maybe->children) return false;
    for (const Vessel *p = parent_of(v); p; p = parent_of(p))
        if (p == maybe) return true;
    return false;
}

}  // namespace

namespace hwhost {

void cut_parent_link(Vessel *child) {
    Attachment *c = child->parent_point;
    if (!c) return;
    Vessel *p = c->peer->owner;
    if (--p->children == 0) {
        std::vector<Vessel *> &holding = world().holding;
        holding[p->holding_at] = holding.back();
        holding[p->holding_at]->holding_at = p->holding_at;
        holding.pop_back();
    }
    c->peer->peer = nullptr;
    c->peer = nullptr;
    child->parent_point = nullptr;
}

bool attach(Attachment *a, Attachment *ca, bool loose) {
    if (!a || !ca) return false;
    Vessel *v = a->owner, *c = ca->owner;
    // Refused: the vessel itself, one of its ancestors (a loop), the parent's
    // own point by which it hangs, or a child point that holds a vessel of its own.
    if (c == v || a == v->parent_point || is_ancestor(c, v)) return false;
    if (ca->peer && ca != c->parent_point) return false;
    cut_parent_link(c);  // a child has one parent: any earlier link goes first
    // Whether the parent point is free is not checked: a child there lets go.
    if (a->peer) cut_parent_link(a->peer->owner);
    a->peer = ca;
    ca->peer = a;
    if (v->children++ == 0) {
        v->holding_at = world().holding.size();
        world().holding.push_back(v);
    }
    c->parent_point = ca;
    fix_pose(a, ca, loose);
    return true;
}

Attachment *point_of_kind(Vessel *v, bool toparent, int i) {
    if (i < 0) return nullptr;  // no such point; counting down from it would overflow
    for (auto &a : v->attachments)
        if (a->toparent == toparent && i-- == 0) return a.get();
    return nullptr;
}

int index_of_kind(const Attachment *a) {
    int i = 0;
    for (auto &p : a->owner->attachments) {
        if (p.get() == a) return i;
        if (p->toparent == a->toparent) ++i;
    }
    return -1;
}

void place_tree(Vessel *root) {
    std::vector<Vessel *> &todo = world().placing;  // keeps its storage from frame to frame
    todo.clear();
    todo.push_back(root);
    while (!todo.empty()) {
        Vessel *v = todo.back();
        todo.pop_back();
        for (auto &a : v->attachments)
            if (a->peer && a.get() != v->parent_point) {
                Vessel *c = a->peer->owner;
                place_on_parent(c);
                todo.push_back(c);
            }
    }
}

void place_children() {
    // Trees do not share vessels: the order in which they are placed does not matter.
    for (size_t i = 0; i < world().holding.size(); ++i) {
        Vessel *v = world().holding[i];
        if (!v->parent_point) place_tree(v);  // the others are placed from their root
    }
}

}  // namespace hwhost

ATTACHMENTHANDLE VESSEL::CreateAttachment(bool toparent, const VECTOR3 &pos, const VECTOR3 &dir,
                                          const VECTOR3 &rot, const char *id, bool loose) const {
    Vessel *v = rec(hw_handle_);
    v->attachments.push_back(std::make_unique<Attachment>(
        Attachment{v->next_part_id++, v, toparent, pos, dir, rot, id ? id : "", loose, nullptr}));
    Attachment *a = v->attachments.back().get();
    HW_NOTE(v, "CreateAttachment", "%s, %s, %s, %s, \"%s\", %s -> %s", toparent ? "true" : "false",
            vec_text(pos).c_str(), vec_text(dir).c_str(), vec_text(rot).c_str(), a->name.c_str(),
            loose ? "true" : "false", att_name(a).c_str());
    return to_handle<ATTACHMENTHANDLE>(a);
}

bool VESSEL::DelAttachment(ATTACHMENTHANDLE attachment) const {
    Vessel *v = rec(hw_handle_);
    Attachment *a = find_part(v->attachments, attachment);
    HW_NOTE(v, "DelAttachment", "%s", a ? att_name(a).c_str() : "unknown");
    if (!a) return false;
    if (a->peer) {
        if (a == v->parent_point)
            cut_parent_link(v);
        else
            cut_parent_link(a->peer->owner);
    }
    erase_part(v->attachments, attachment, v->retired);
    return true;
}

void VESSEL::SetAttachmentParams(ATTACHMENTHANDLE attachment, const VECTOR3 &pos,
                                 const VECTOR3 &dir, const VECTOR3 &rot) const {
    Vessel *v = rec(hw_handle_);
    Attachment *a = find_part(v->attachments, attachment);
    HW_NOTE(v, "SetAttachmentParams", "%s, %s, %s, %s", a ? att_name(a).c_str() : "unknown",
            vec_text(pos).c_str(), vec_text(dir).c_str(), vec_text(rot).c_str());
    if (!a) return;
    MATRIX3 before = meeting_frame(a);
    a->pos = pos;
    a->dir = dir;
    a->rot = rot;
    if (!a->peer || a == v->parent_point) return;
    // A child there turns with the point (at a loose point too) and moves at once.
    Vessel *c = a->peer->owner;
    c->attach_rot = mul(mul(meeting_frame(a), transpose(before)), c->attach_rot);
    c->attach_ofs = a->pos - mul(c->attach_rot, a->peer->pos);
    place_on_parent(c);
    place_tree(c);
}

void VESSEL::GetAttachmentParams(ATTACHMENTHANDLE attachment, VECTOR3 &pos, VECTOR3 &dir,
                                 VECTOR3 &rot) const {
    Vessel *v = rec(hw_handle_);
    Attachment *a = find_part(v->attachments, attachment);
    HW_NOTE(v, "GetAttachmentParams", "%s", a ? att_name(a).c_str() : "unknown");
    if (!a) return;
    pos = a->pos;
    dir = a->dir;
    rot = a->rot;
}

const char *VESSEL::GetAttachmentId(ATTACHMENTHANDLE attachment) const {
    Attachment *a = find_part(rec(hw_handle_)->attachments, attachment);
    HW_NOTE(rec(hw_handle_), "GetAttachmentId", "%s", a ? att_name(a).c_str() : "unknown");
    return a ? a->name.c_str() : nullptr;
}

OBJHANDLE VESSEL::GetAttachmentStatus(ATTACHMENTHANDLE attachment) const {
    Vessel *v = rec(hw_handle_);
    Attachment *a = find_part(v->attachments, attachment);
    HW_NOTE(v, "GetAttachmentStatus", "%s", a ? att_name(a).c_str() : "unknown");
    return a && a->peer ? handle_of(a->peer->owner) : nullptr;
}

DWORD VESSEL::AttachmentCount(bool toparent) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "AttachmentCount", "%s", toparent ? "true" : "false");
    DWORD n = 0;
    for (auto &a : v->attachments)
        if (a->toparent == toparent) ++n;
    return n;
}

ATTACHMENTHANDLE VESSEL::GetAttachmentHandle(bool toparent, DWORD i) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "GetAttachmentHandle", "%s, %u", toparent ? "true" : "false",
            static_cast<unsigned>(i));
    for (auto &a : v->attachments)
        if (a->toparent == toparent && i-- == 0) return to_handle<ATTACHMENTHANDLE>(a.get());
    return nullptr;
}

bool VESSEL::AttachChild(OBJHANDLE child, ATTACHMENTHANDLE attachment,
                         ATTACHMENTHANDLE child_attachment) const {
    Vessel *v = rec(hw_handle_);
    Vessel *c = vessel_from(child);
    Attachment *a = find_part(v->attachments, attachment);
    Attachment *ca = c ? find_part(c->attachments, child_attachment) : nullptr;
    HW_NOTE(v, "AttachChild", "%s, %s, %s", c ? c->name.c_str() : "unknown",
            a ? att_name(a).c_str() : "unknown", ca ? att_name(ca).c_str() : "unknown");
    return c && attach(a, ca, a && a->loose);
}

bool VESSEL::DetachChild(ATTACHMENTHANDLE attachment, double vel) const {
    Vessel *v = rec(hw_handle_);
    Attachment *a = find_part(v->attachments, attachment);
    HW_NOTE(v, "DetachChild", "%s, %g", a ? att_name(a).c_str() : "unknown", vel);
    if (!a || !a->peer || a == v->parent_point) return false;
    Vessel *c = a->peer->owner;
    cut_parent_link(c);
    // The child keeps the speed of its place on the turning parent, plus the
    // separation along the point's direction; orientation and spin stay.
    c->vel += mul(v->rot, crossp(c->attach_ofs, v->vrot)) + mul(v->rot, unit(a->dir)) * vel;
    return true;
}
