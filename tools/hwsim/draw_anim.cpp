// The animation sheet: one column per sequence with its key and timing, its
// components below it (type, groups with their mesh labels, range and
// parameters), and a line from every component to the parent it was added with.
#include <algorithm>
#include <cstdio>
#include <map>

#include "draw.h"
#include "run_keys.h"
#include "svg.h"
#include "vector_text.h"

namespace hwsim {

namespace {

const double kMargin = 30, kTop = 70, kColumn = 400, kColumnGap = 50;
// The heights follow the text placed inside: five lines in a head, the last baseline at 84 of 92,
// and four in a component box, the last at 64 of 78. Another line of text needs a larger constant.
const double kHeadHeight = 92, kBoxHeight = 78, kBoxGap = 16;

// Values as the author wrote them (a sheet coordinate has two decimals, a
// speed of 0.125 per second keeps all three).
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// The low byte is the key and the next byte a second key held with it: 0x2A1E prints the name of
// 0x2A, a plus sign and the name of 0x1E. With a zero low byte the result is "no key", whatever
// the second byte holds.
std::string key_text(int32_t key) {
    if ((key & 0xFF) == 0) return "no key";
    std::string k = key_name(unsigned(key & 0xFF));
    if (key >> 8 & 0xFF) k = key_name(unsigned(key >> 8 & 0xFF)) + "+" + k;
    return "key " + k;
}

// "4 (DoorL), 5" for a component's groups in the mesh it moves.
std::string groups_text(const kxhdll_animinfo &a, const kxhdll_animcomp &c, const PosedVessel &p) {
    if (c.group_list < 0 || c.group_list >= a.group_list_count || !a.group_lists[c.group_list])
        return "no groups";
    const kxhdll_grouplist *list = a.group_lists[c.group_list];
    // Found by the slot's own index, not by its place in the list. Without a match the groups are
    // still listed, by number and without labels.
    const hwhost::MeshSlot *slot = nullptr;
    for (const hwhost::MeshSlot &s : p.meshes)
        if (int32_t(s.index) == c.mesh) slot = &s;
    std::string out = "groups";
    for (int32_t j = 0; j < list->n; ++j) {
        int32_t gi = list->groups[j];
        out += (j ? ", " : " ") + std::to_string(gi);
        // A group number outside the mesh is printed bare, so a wrong entry in the definition
        // stays visible on the sheet.
        if (slot && gi >= 0 && size_t(gi) < slot->geometry.groups.size() &&
            !slot->geometry.groups[size_t(gi)].label.empty())
            out += " (" + slot->geometry.groups[size_t(gi)].label + ")";
    }
    if (list->n == 0) out = "no groups";
    return out + " of mesh " + std::to_string(+c.mesh);
}

std::string type_text(const kxhdll_animcomp &c, int grapple_id) {
    char buf[160];
    // Tested before the type, because a component with this id is shown as turning the grapple
    // points whatever its type says. The factor is 180 over pi: an angle of half pi radians prints
    // as 90 deg.
    if (c.id == grapple_id) {
        std::snprintf(buf, sizeof buf, "rotation of the grapple points, %g deg",
                      double(c.angle) * 57.29577951308232);
        return buf;
    }
    switch (c.type) {
        case 0:
            std::snprintf(buf, sizeof buf, "rotation %g deg", double(c.angle) * 57.29577951308232);
            return buf;
        case 1:
            return "translation";
        case 2:
            return "scale";
        default:
            return "type " + std::to_string(+c.type) + " (moves nothing)";
    }
}

// The same two vectors mean different things by type: transform is an axis for a rotation, a shift
// for a translation and the factors for a scale, and ref is not shown for a translation. Other
// types have no parameters to show.
std::string params_text(const kxhdll_animcomp &c) {
    switch (c.type) {
        case 0:
            return "pivot " + vector_text(c.ref) + ", axis " + vector_text(c.transform);
        case 1:
            return "shift " + vector_text(c.transform);
        case 2:
            return "reference " + vector_text(c.ref) + ", factors " + vector_text(c.transform);
        default:
            return "";
    }
}

// The top left corner of a drawn component; its size is the same for all, so the link ends follow
// from it.
struct Box {
    double x, y;
};

}  // namespace

std::string draw_anim_tree(const DrawInput &in) {
    const kxhdll_general &g = *in.general;
    const kxhdll_data &d = *in.data;
    const PosedVessel &p = *in.pose;
    // Taken from the first arm and compared with component ids further down; -1 stands for a
    // vessel without an arm.
    int grapple_id = g.arm_count > 0 ? d.arm[0].grap_seq : -1;
    // The longest column sets the sheet's height. With three components at most it is 70 + 92 + 16
    // + 3 * 94 + 30 = 490.
    int32_t most = 0;
    for (int32_t i = 0; i < g.anim_count; ++i) most = std::max(most, +d.anim[i].comp_count);
    // Room for one column is kept even without sequences, so the title has space: 60 + 450 = 510
    // wide.
    double width = kMargin * 2 + std::max(1, +g.anim_count) * (kColumn + kColumnGap);
    double height = kTop + kHeadHeight + kBoxGap + most * (kBoxHeight + kBoxGap) + kMargin;
    Svg svg(width, height);
    svg.text({kMargin, 30}, in.title + ": animations",
             "font-size:18px;font-weight:bold;fill:#111111");
    svg.text({kMargin, 50},
             std::to_string(g.anim_count) + " sequence(s); components added " +
                 (g.anim_hierarchy ? "by id, with parents" : "in record order, without parents"),
             "font-size:12px;fill:#333333");
    const std::string small = "font-size:11px;fill:#222222";
    const std::string bold = "font-size:13px;font-weight:bold;fill:#111111";

    // Where each added component's box is, to draw the parent links after.
    std::map<const hwhost::AnimComponent *, Box> placed;
    for (int32_t i = 0; i < g.anim_count; ++i) {
        const kxhdll_animinfo &a = d.anim[i];
        double x = kMargin + i * (kColumn + kColumnGap), y = kTop;
        // Falls back to the initial position if the pose has no entry for this sequence.
        double pos = size_t(i) < p.positions.size() ? p.positions[size_t(i)] : +a.init_pos;
        std::string title = "sequence " + std::to_string(i) + ", " + key_text(a.key);
        // The time is given only for a positive speed, which avoids dividing by zero: 0.125 per s
        // prints as 8 s end to end.
        std::string timing =
            a.speed > 0 ? "speed " + num(a.speed) + " per s (" + num(1 / a.speed) + " s end to end)"
                        : "speed " + num(a.speed);
        std::string mode = std::string("repeat ") + std::to_string(+a.repeat) + ", pause " +
                           std::to_string(+a.pause) + (g.gear_anim == i ? ", gear sequence" : "");
        std::string where = "initial position " + num(a.init_pos) + ", drawn at " + num(pos);
        svg.open_group("seq-" + std::to_string(i), "sequence",
                       title + "; " + timing + "; " + mode + "; " + where);
        svg.rect(x, y, kColumn, kHeadHeight, "fill:#eef3fb;stroke:#335599;stroke-width:1.2");
        svg.text({x + 8, y + 18}, title, bold);
        svg.text({x + 8, y + 36}, timing, small);
        svg.text({x + 8, y + 52}, mode, small);
        svg.text({x + 8, y + 68}, where, small);
        svg.text({x + 8, y + 84},
                 std::to_string(+a.comp_count) + " component(s), " +
                     std::to_string(+a.group_list_count) + " group list(s)",
                 small);
        svg.close_group();
        const hwhost::Animation *anim =
            size_t(i) < p.animations.size() ? p.animations[size_t(i)].get() : nullptr;
        for (int32_t j = 0; j < a.comp_count; ++j) {
            const kxhdll_animcomp &c = a.comps[j];
            double by = y + kHeadHeight + kBoxGap + j * (kBoxHeight + kBoxGap);
            const hwhost::AnimComponent *added = nullptr;
            // Pairs the record with a component that was really added, by id. Those already in
            // placed are passed over, so two records with the same id get two different
            // components, in order. A record left without a partner is marked "never added" and
            // gets a reddish box.
            if (anim)
                for (const auto &k : anim->components)
                    if (k->id == c.id && !placed.count(k.get())) {
                        added = k.get();
                        break;
                    }
            std::string name = "component " + std::to_string(+c.id);
            std::string kind = type_text(c, grapple_id);
            std::string groups = c.id == grapple_id ? "the arm's tip points" : groups_text(a, c, p);
            std::string range = "range " + num(c.range_from) + " to " + num(c.range_to) +
                                (c.parent >= 0 ? ", parent " + std::to_string(+c.parent) : "") +
                                (added ? "" : ", never added");
            std::string params = params_text(c);
            svg.open_group("comp-" + std::to_string(i) + "-" + std::to_string(j), "component",
                           name + " of sequence " + std::to_string(i) + ": " + kind + "; " +
                               groups + "; " + range + "; " + params);
            svg.rect(x, by, kColumn, kBoxHeight,
                     std::string("stroke-width:1;stroke:#777777;fill:") +
                         (added ? "#fbfbf3" : "#f3e0e0"));
            svg.text({x + 8, by + 16}, name + ": " + kind, bold);
            svg.text({x + 8, by + 32}, groups, small);
            svg.text({x + 8, by + 48}, range, small);
            svg.text({x + 8, by + 64}, params, small);
            svg.close_group();
            if (added) placed[added] = Box{x, by};
        }
    }
    // Drawn after all the boxes, since a parent may stand in a later column or further down in its
    // own. The map is ordered by pointer, so the links do not follow the order of the sheet.
    for (const auto &entry : placed) {
        const hwhost::AnimComponent *c = entry.first;
        // A parent without a box gets no link; the test also keeps the lookup below from inserting
        // a box at 0, 0.
        if (!c->parent || !placed.count(c->parent)) continue;
        Box from = entry.second, to = placed[c->parent];
        // Both ends start on the right edges, which is right for a parent in the same column. The
        // two cases below move them to the edges that face each other.
        Point2 a{from.x + kColumn, from.y + kBoxHeight / 2};
        Point2 b{to.x + kColumn, to.y + kBoxHeight / 2};
        if (to.x > from.x)
            a.x = from.x + kColumn, b.x = to.x;  // parent to the right
        else if (to.x < from.x)
            a.x = from.x, b.x = to.x + kColumn;
        // Between columns both control points lie halfway, giving an S-shaped curve; the value is
        // negative for a parent to the left, so one formula serves both directions. In the same
        // column both are pushed 40 to the right, and the curve bows out within the gap of 50
        // between columns.
        double bend = a.x == b.x ? 40 : (b.x - a.x) / 2;
        std::string d_text = "M" + svg_num(a.x) + " " + svg_num(a.y) + "C" + svg_num(a.x + bend) +
                             " " + svg_num(a.y) + " " + svg_num(b.x + (a.x == b.x ? bend : -bend)) +
                             " " + svg_num(b.y) + " " + svg_num(b.x) + " " + svg_num(b.y);
        svg.open_group("link-" + std::to_string(c->id), "parent-link",
                       "component " + std::to_string(c->id) + " moves with its parent " +
                           std::to_string(c->parent->id));
        svg.path(d_text, "fill:none;stroke:#6a3d9a;stroke-width:1.6");
        // The dot marks the parent's end of the line.
        svg.circle(b, 3.5, "fill:#6a3d9a;stroke:none");
        svg.close_group();
    }
    return svg.finish();
}

}  // namespace hwsim
