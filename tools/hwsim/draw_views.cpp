// The views sheet: side, top and front view to one scale, with the mesh
// outlines as posed and a symbol for every element the definition places.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include "draw.h"
#include "svg.h"
#include "vector_text.h"
#include "vessel_summary.h"

namespace hwsim {

namespace {

// ---- What is drawn: kinds of marks, in legend order.
enum Kind {
    THRUSTER,
    FLAME,
    TOUCH_LAUNCH,
    TOUCH_LAND,
    DOCK,
    ATTACH_CHILD,   // holds a child
    ATTACH_PARENT,  // hangs this vessel on a parent
    AIRFOIL,
    CONTROL,
    DRAG,
    CAMERA,
    ARM_TIP,
    // Stays last: its value is the number of kinds, and it sizes both kKinds and the table of
    // kinds present in draw_legend.
    KIND_COUNT
};

struct KindStyle {
    const char *cls;    // the SVG class of its marks
    const char *label;  // the legend's text
    const char *colour;
};

// Indexed by Kind, so the rows must follow the order of the enum. A kind added there without a row
// here would be left with null texts, from which the marks and the legend build strings.
const KindStyle kKinds[KIND_COUNT] = {
    {"thruster", "thruster (arrow: thrust direction, colour: group)", "#e41a1c"},
    {"flame", "exhaust flame", "#ff9900"},
    {"touchdown-launch", "touchdown points, launch set", "#0055aa"},
    {"touchdown-land", "touchdown points, land set", "#aa5500"},
    {"dock", "dock (arrow: approach direction)", "#006d2c"},
    {"attach-child", "attachment point for a child (circle: range)", "#6a3d9a"},
    {"attach-parent", "attachment point to a parent (circle: range)", "#c51b7d"},
    {"airfoil", "airfoil attack point", "#008b8b"},
    {"control", "control surface attack point", "#8b4513"},
    {"drag", "drag element attack point", "#708090"},
    {"camera", "cockpit camera", "#000000"},
    {"arm-tip", "arm tip: grapple, direction and rotation points", "#d4007a"},
};

// Thruster colours by group: the standard groups in their numbering, then
// every user group.
const char *const kGroupColours[] = {"#e41a1c", "#377eb8", "#4daf4a", "#984ea3", "#b07cc6",
                                     "#ff7f00", "#e6ab02", "#a65628", "#d2996b", "#f781bf",
                                     "#e377c2", "#17becf", "#1f9e89", "#666600", "#aaaa33"};
const char *const kUserGroupColour = "#555555";
// Taken from the size of the table, 15 entries, so a colour added to the table also moves the
// border between standard and user groups.
const int kStandardGroups = int(sizeof kGroupColours / sizeof kGroupColours[0]);

// Accepts any number: groups 0 to 14 take their own colour, while 15 and up, or a negative number,
// share the grey of the user groups.
const char *group_colour(int group) {
    return group >= 0 && group < kStandardGroups ? kGroupColours[group] : kUserGroupColour;
}

// One symbol, kept in vessel coordinates so that the same mark can be projected into every view.
// The kind settles how many points it needs: thrusters, flames, docks, attachments and the camera
// have an anchor and a tip, touchdown sets and the arm have three points, and aerodynamic elements
// have one. draw_mark reads the second point of the arrow kinds without checking that it exists.
struct Mark {
    Kind kind;
    std::string id, title, colour;
    std::vector<VECTOR3> points;  // the first is the mark's anchor
    double radius = 0;            // m: a range, or half a flame's width
    std::string group;            // thrusters: the group that gives the colour
};

// By value: a vector of a packed record may sit at any address.
VECTOR3 vec(kx_vector v) {
    return _V(v.x, v.y, v.z);
}

// A name that fills its field has no terminating zero, so the length is capped at the size of the
// field instead of reading on into the next one.
std::string packed_text(const char *field, size_t size) {
    return std::string(field, strnlen(field, size));
}

// ---- Gathering the marks from the records and the pose.
class Marks {
  public:
    // Keeps references to the records and the pose, which must outlive this object. Arrow lengths
    // follow the size of the vessel: an extent of 10 m gives arrows of up to 1.2 m.
    Marks(const kxhdll_general &g, const kxhdll_data &d, const PosedVessel &p, double extent)
        : g_(g), d_(d), p_(p), arrow_(0.12 * extent) {}

    // Marks of one kind and colour at the same place look the same: each is
    // kept once, its title naming the others (eight, and how many more).
    // Merged as they come, so that a million docks at one place cost one mark.
    std::vector<Mark> gather() {
        thrusters();
        flames();
        touchdown();
        docks();
        attachments();
        aerodynamics();
        camera();
        arm();
        for (size_t i = 0; i < out_.size(); ++i) {
            const Same &others = same_[i];
            if (others.ids.empty()) continue;
            std::string list;
            for (size_t k = 0; k < others.ids.size(); ++k) list += (k ? ", " : "") + others.ids[k];
            if (others.more) list += " and " + std::to_string(others.more) + " more";
            out_[i].title += "; the same mark stands for " + list;
        }
        return std::move(out_);
    }

  private:
    struct Same {
        std::vector<std::string> ids;  // the first eight
        size_t more = 0;
    };

    static std::string place_key(Kind k, const std::string &colour, double radius,
                                 const std::vector<VECTOR3> &pts) {
        std::string key = std::to_string(k) + colour + "|" + svg_num(radius * 1000);
        for (const VECTOR3 &v : pts)
            key +=
                "|" + svg_num(v.x * 1000) + "," + svg_num(v.y * 1000) + "," + svg_num(v.z * 1000);
        return key;
    }

    void add(Kind k, std::string id, std::string title, std::vector<VECTOR3> pts, double radius = 0,
             const char *colour = nullptr, std::string group = "") {
        const std::string c = colour ? colour : kKinds[k].colour;
        auto at = first_.emplace(place_key(k, c, radius, pts), out_.size());
        if (!at.second) {
            Same &others = same_[at.first->second];
            if (others.ids.size() < 8)
                others.ids.push_back(std::move(id));
            else
                ++others.more;
            return;
        }
        out_.push_back(
            Mark{k, std::move(id), std::move(title), c, std::move(pts), radius, std::move(group)});
        same_.emplace_back();
    }

    void thrusters() {
        double most = 0;
        // The strongest thruster sets the scale for the arrows below. The unary plus makes a copy
        // of the field, because std::max takes references and a packed field must not be bound to
        // one.
        for (int32_t i = 0; i < g_.th_count; ++i) most = std::max(most, +d_.th[i].max_thrust);
        for (int32_t i = 0; i < g_.th_count; ++i) {
            const kxhdll_thinfo &t = d_.th[i];
            int group = KX_NO_GROUP;
            std::string groups;
            // The first group found gives the thruster its colour, while the title names every
            // group it belongs to. A thruster in groups 0 and 3 is drawn in the colour of group 0
            // and titled with both names.
            for (int32_t gr : t.groups) {
                if (gr == KX_NO_GROUP) continue;
                if (group == KX_NO_GROUP) group = gr;
                groups += (groups.empty() ? "" : ", ") +
                          thruster_group_name(static_cast<THGROUP_TYPE>(gr));
            }
            VECTOR3 pos = vec(t.pos), dir = unit(vec(t.dir));
            // When no thruster has any thrust there is nothing to divide by, and all arrows get
            // the full length.
            double share = most > 0 ? t.max_thrust / most : 1;
            // Even the weakest thruster keeps 0.4 of the arrow length and so stays visible. One
            // with half the greatest thrust gets 0.4 + 0.6 * 0.5 = 0.7 of it.
            VECTOR3 tip = pos + dir * (arrow_ * (0.4 + 0.6 * share));
            // A long list of groups can exceed the buffer; snprintf then cuts the title at 255
            // characters and still terminates it.
            char title[256];
            std::snprintf(title, sizeof title, "thruster %d (%s) at %s, thrust along %s, %g N", i,
                          groups.empty() ? "no group" : groups.c_str(), vector_text(pos).c_str(),
                          vector_text(vec(t.dir)).c_str(), +t.max_thrust);
            add(THRUSTER, "thruster-" + std::to_string(i), title, {pos, tip}, 0,
                group_colour(group),
                group == KX_NO_GROUP ? "none"
                                     : thruster_group_name(static_cast<THGROUP_TYPE>(group)));
        }
    }

    void flames() {
        for (int32_t i = 0; i < g_.exh_count; ++i) {
            const kxhdll_exhinfo &e = d_.exh[i];
            VECTOR3 pos = vec(e.off), dir = vec(e.dir);
            // Form 1 brings its own place and direction in the record. Every other form takes both
            // from its thruster, whose index must therefore be in range; if it is not, the flame
            // is left out.
            bool own = e.form == 1;
            if (!own) {
                // The flame of a thruster streams against its thrust.
                if (e.th_index < 0 || e.th_index >= g_.th_count) continue;
                pos = vec(d_.th[e.th_index].pos);
                dir = vec(d_.th[e.th_index].dir) * -1.0;
            }
            // Unlike the arrows, a flame is drawn in true size: its length and width are metres,
            // converted with the scale of the view.
            VECTOR3 tip = pos + unit(dir) * e.length;
            char title[256];
            std::snprintf(title, sizeof title,
                          "exhaust %d of thruster %d at %s, along %s, length %g m, width %g m", i,
                          +e.th_index, vector_text(pos).c_str(), vector_text(dir).c_str(),
                          +e.length, +e.width);
            // The radius is half the width, so a flame 0.6 m wide carries 0.3 m. draw_mark spreads
            // it to both sides of the axis.
            add(FLAME, "flame-" + std::to_string(i), title, {pos, tip}, e.width / 2);
        }
    }

    // Set 0 is the launch set, set 1 the land set; the gear sequence shows
    // which one is applied.
    void touchdown() {
        // Only sets 0 and 1 have a kind and a name here, so further sets are ignored. bounds_of
        // applies the same limit.
        for (int32_t i = 0; i < g_.td_count && i < 2; ++i) {
            const kxhdll_tdinfo &t = d_.td[i];
            std::string title = std::string(i == 0 ? "launch" : "land") + " touchdown points " +
                                vector_text(vec(t.pt1)) + ", " + vector_text(vec(t.pt2)) + ", " +
                                vector_text(vec(t.pt3));
            int gear = g_.gear_anim;
            // A negative or too large gear sequence has no position to look up, and the title then
            // says nothing about which set is applied.
            if (gear >= 0 && size_t(gear) < p_.positions.size()) {
                double pos = p_.positions[size_t(gear)];
                // Compared exactly on purpose of the ends of travel: position 0 marks the launch
                // set, 1 the land set, and a gear at 0.5 marks neither.
                if ((i == 0 && pos == 0.0) || (i == 1 && pos == 1.0))
                    title += " (applied: gear sequence " + std::to_string(gear) + " at rest)";
            }
            add(i == 0 ? TOUCH_LAUNCH : TOUCH_LAND, i == 0 ? "touchdown-launch" : "touchdown-land",
                title, {vec(t.pt1), vec(t.pt2), vec(t.pt3)});
        }
    }

    void docks() {
        for (int32_t i = 0; i < g_.dock_count; ++i) {
            const kxhdll_dockinfo &k = d_.dock[i];
            VECTOR3 pos = vec(k.pos);
            // The approach arrow has the full arrow length. Attachments use 0.6 of it and the
            // camera 0.5, which helps to tell them apart where they crowd.
            add(DOCK, "dock-" + std::to_string(i),
                "dock " + std::to_string(i) + " at " + vector_text(pos) + ", approach " +
                    vector_text(vec(k.dir)) + ", alignment " + vector_text(vec(k.rot)),
                {pos, pos + unit(vec(k.dir)) * arrow_});
        }
    }

    void attachments() {
        for (int32_t i = 0; i < g_.attach_count; ++i) {
            const kxhdll_attachinfo &a = d_.attach[i];
            VECTOR3 pos = vec(a.pos);
            std::string title = "attachment " + std::to_string(i) + " \"" +
                                packed_text(a.name, sizeof a.name) + "\" (id " +
                                packed_text(a.id, sizeof a.id) + ", " +
                                (a.toparent ? "to a parent" : "for a child") + ") at " +
                                vector_text(pos) + ", direction " + vector_text(vec(a.dir)) +
                                ", range " + svg_num(a.range) + " m" + (a.loose ? ", loose" : "");
            // The range travels as the radius of the mark, in metres, and is drawn to scale,
            // whereas the arrow length is only a share of the vessel's extent.
            add(a.toparent ? ATTACH_PARENT : ATTACH_CHILD, "attach-" + std::to_string(i), title,
                {pos, pos + unit(vec(a.dir)) * (arrow_ * 0.6)}, a.range);
        }
    }

    void aerodynamics() {
        static const char *const kinds[] = {"airfoil", "control surface", "drag element"};
        for (int32_t i = 0; i < g_.air_count; ++i) {
            const kxhdll_airinfo &a = d_.air[i];
            // The kind indexes the table of names above, so a value outside 0 to 2 has to be
            // dropped before it is used.
            if (a.kind < 0 || a.kind > 2) continue;
            VECTOR3 pos = vec(a.attack);
            std::string title = std::string(kinds[a.kind]) + " " + std::to_string(i) +
                                " attack point " + vector_text(pos) + ", area " + svg_num(a.area) +
                                " m^2";
            if (a.kind == 0)
                title += a.subtype == LIFT_VERTICAL ? ", vertical lift" : ", horizontal lift";
            if (a.anim >= 0) title += ", sequence " + std::to_string(a.anim);
            Kind k = a.kind == 0 ? AIRFOIL : a.kind == 1 ? CONTROL : DRAG;
            // The number in the id is the index in the whole array of surfaces, not a count per
            // kind. With an airfoil first and a control surface second, the ids are airfoil-0 and
            // control-1.
            add(k, std::string(kKinds[k].cls) + "-" + std::to_string(i), title, {pos});
        }
    }

    void camera() {
        VECTOR3 pos = vec(g_.camera);
        // The record's camera field gives only the place; the viewing direction is fixed here to
        // +z, in the title as well as in the arrow.
        add(CAMERA, "camera", "cockpit camera at " + vector_text(pos) + ", looking along (0, 0, 1)",
            {pos, pos + _V(0, 0, 1) * (arrow_ * 0.5)});
    }

    void arm() {
        if (!p_.has_arm) return;
        // The three points come from the pose and not from the definition, so they follow the arm
        // as it is set. The first becomes the anchor, and draw_mark joins the other two to it.
        const VECTOR3 *t = p_.grapple;
        add(ARM_TIP, "arm-tip",
            "arm tip " + vector_text(t[0]) + ", direction point " + vector_text(t[1]) +
                ", rotation point " + vector_text(t[2]) + " (as posed)",
            {t[0], t[1], t[2]});
    }

    const kxhdll_general &g_;
    const kxhdll_data &d_;
    const PosedVessel &p_;
    double arrow_;  // m: the length of a direction arrow
    std::vector<Mark> out_;
    std::map<std::string, size_t> first_;  // by place_key: the index in out_
    std::vector<Same> same_;               // by index in out_
};

// ---- Views.
double axis_of(const VECTOR3 &v, int i) {
    return i == 0 ? v.x : i == 1 ? v.y : v.z;
}

// A parallel projection onto two vessel axes. The remaining axis, along the line of sight, is
// simply dropped.
struct View {
    const char *id, *caption, *u_label, *v_label;
    int iu, iv;         // vessel axes shown right and up
    double su, sv;      // their signs
    double x, y, w, h;  // px on the sheet
    // The left and top edges of the view in metres, measured after the signs su and sv have been
    // applied. With su = -1 the left edge is therefore minus the largest coordinate, as in the
    // front view.
    double umin, vmax, scale;
    // Sheet y grows downwards, so the height is taken from the top edge. Across, with su = -1, a
    // largest x of 4 m and thus umin = -4, a point at x = 4 falls on the left edge, and one at x =
    // 1 lies (-1 + 4) * scale = 3 * scale px to its right.
    Point2 at(const VECTOR3 &p) const {
        return {x + (su * axis_of(p, iu) - umin) * scale, y + (vmax - sv * axis_of(p, iv)) * scale};
    }
};

// Starts inside out, with lo above hi, so the first point added sets both corners without a
// special case.
struct Bounds {
    VECTOR3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
    // A radius widens the box by the same amount along all three axes, because a range circle
    // appears in every view.
    void add(const VECTOR3 &p, double r = 0) {
        lo = _V(std::min(lo.x, p.x - r), std::min(lo.y, p.y - r), std::min(lo.z, p.z - r));
        hi = _V(std::max(hi.x, p.x + r), std::max(hi.y, p.y + r), std::max(hi.z, p.z + r));
    }
    bool empty() const { return lo.x > hi.x; }
};

// Compares whole values: any visibility other than exactly these two is drawn.
bool drawn_mesh(const hwhost::MeshSlot &s) {
    return s.visibility != MESHVIS_NEVER && s.visibility != MESHVIS_VC;
}

// The outlines to draw: meshes seen from outside, and of the meshes that show
// one file at one offset and that no sequence moves, only the first (the
// others would cover it line for line).
std::vector<bool> outlines_of(const PosedVessel &p) {
    // Holds mesh numbers as the animation components use them. They are compared with s.index
    // below, not with the position in p.meshes.
    std::set<UINT> moved;
    for (const auto &a : p.animations)
        for (const auto &c : a->components) moved.insert(c->mesh);
    // One flag per entry of p.meshes, in the same order. bounds_of and draw_meshes index it by
    // that position.
    std::vector<bool> draw(p.meshes.size(), false);
    std::set<std::tuple<const hwhost::Mesh *, double, double, double>> shown;
    for (size_t i = 0; i < p.meshes.size(); ++i) {
        const hwhost::MeshSlot &s = p.meshes[i];
        if (!drawn_mesh(s)) continue;
        // The test for a moved mesh comes first and short-circuits, so a moved mesh is drawn and
        // never enters the set. A mesh at rest with the same file and offset thus still gets its
        // own outline.
        draw[i] = moved.count(s.index) || shown.emplace(s.mesh, s.ofs.x, s.ofs.y, s.ofs.z).second;
    }
    return draw;
}

// The box the views show: the meshes' when there are any and `fit_all` is
// not asked, else the meshes' and every element's.
Bounds bounds_of(const PosedVessel &p, const std::vector<bool> &outlines, const kxhdll_general &g,
                 const kxhdll_data &d, bool fit_all) {
    Bounds b;
    for (size_t i = 0; i < p.meshes.size(); ++i) {
        const hwhost::MeshSlot &s = p.meshes[i];
        if (!outlines[i]) continue;
        for (const hwhost::MeshGroup &gr : s.geometry.groups)
            for (const hwhost::MeshVertex &v : gr.vertices) b.add(_V(v.x, v.y, v.z) + s.ofs);
    }
    if (!fit_all && !b.empty()) return b;
    // Where the elements sit, before their arrows are known.
    for (int32_t i = 0; i < g.th_count; ++i) b.add(vec(d.th[i].pos));
    for (int32_t i = 0; i < g.td_count && i < 2; ++i) {
        b.add(vec(d.td[i].pt1)), b.add(vec(d.td[i].pt2)), b.add(vec(d.td[i].pt3));
    }
    for (int32_t i = 0; i < g.dock_count; ++i) b.add(vec(d.dock[i].pos));
    for (int32_t i = 0; i < g.attach_count; ++i) b.add(vec(d.attach[i].pos), d.attach[i].range);
    for (int32_t i = 0; i < g.air_count; ++i) b.add(vec(d.air[i].attack));
    b.add(vec(g.camera));
    if (b.empty()) b.add(_V(0, 0, 0), 1);
    return b;
}

// A length of 1, 2 or 5 times a power of ten, near a fifth of `span`.
double nice_length(double span) {
    // Needs a positive span because of the logarithm. A span of 12 m gives raw = 2.4 and p = 1,
    // and the first step not below 2.4 is 5, so the bar is 5 m. A span of 30 m gives raw = 6 and a
    // bar of 10 m.
    double raw = span / 5, p = std::pow(10.0, std::floor(std::log10(raw)));
    double steps[] = {1, 2, 5, 10};
    for (double s : steps)
        if (s * p >= raw) return s * p;
    // Catches the case where rounding in log10 or pow leaves 10 * p just below raw.
    return 10 * p;
}

// Ends in an open "stroke:", so callers append a colour and nothing else; that property has to
// stay last.
const std::string kAnchorStyle = "stroke-width:2.5;stroke-linecap:round;fill:none;stroke:";

// A mark whose anchor lies beyond the view: at the view's edge, an arrow
// toward it and how far beyond the edge it is.
void draw_beyond(Svg &svg, const View &v, const Mark &m, Point2 a, Point2 edge, double metres) {
    const double dx = a.x - edge.x, dy = a.y - edge.y, len = std::hypot(dx, dy);
    const Point2 from{edge.x - dx / len * 16, edge.y - dy / len * 16};
    svg.arrow(from, edge, 6, kAnchorStyle + m.colour);
    // The distance inside the view, beside the arrow's tail.
    const Point2 at{std::min(std::max(from.x - 14, v.x + 2), v.x + v.w - 34),
                    std::min(std::max(from.y + (dy < 0 ? 14 : -6), v.y + 10), v.y + v.h - 2)};
    svg.text(at, svg_num(std::round(metres * 10) / 10) + " m", "font-size:10px;fill:" + m.colour);
}

void draw_mark(Svg &svg, const View &v, const Mark &m) {
    Point2 a = v.at(m.points[0]);
    // Where the mark is on the sheet: its anchor and, for an arrow or a
    // flame, where it points (tests and scripts read these).
    std::string attrs = "data-at=\"" + svg_num(a.x) + " " + svg_num(a.y) + "\"";
    if (m.points.size() == 2) {
        Point2 b = v.at(m.points[1]);
        attrs += " data-to=\"" + svg_num(b.x) + " " + svg_num(b.y) + "\"";
    }
    const Point2 edge{std::min(std::max(a.x, v.x), v.x + v.w),
                      std::min(std::max(a.y, v.y), v.y + v.h)};
    const double beyond = std::hypot(a.x - edge.x, a.y - edge.y) / v.scale;
    if (beyond > 0) {
        attrs += " data-beyond=\"" + svg_num(beyond) + "\"";
        svg.open_group(std::string(v.id) + "-" + m.id, kKinds[m.kind].cls,
                       m.title + "; beyond the view, " + svg_num(std::round(beyond * 10) / 10) +
                           " m past its edge",
                       attrs);
        draw_beyond(svg, v, m, a, edge, beyond);
        svg.close_group();
        return;
    }
    svg.open_group(std::string(v.id) + "-" + m.id, kKinds[m.kind].cls, m.title, attrs);
    const std::string stroke = kAnchorStyle + m.colour;
    const std::string filled = "stroke:none;fill:" + m.colour;
    switch (m.kind) {
        case THRUSTER:
        case DOCK:
        case CAMERA: {
            Point2 b = v.at(m.points[1]);
            if (std::hypot(b.x - a.x, b.y - a.y) < 3) {
                // Along the line of sight: a ring with a dot.
                svg.circle(a, 6, stroke);
                svg.circle(a, 2, filled);
            } else {
                svg.arrow(a, b, 7, stroke);
                svg.circle(a, m.kind == DOCK ? 5 : 3, m.kind == DOCK ? stroke : filled);
            }
            if (m.kind == CAMERA) svg.circle(a, 4, stroke);
            break;
        }
        case FLAME: {
            Point2 b = v.at(m.points[1]);
            double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
            double r = std::max(1.5, m.radius * v.scale);
            const std::string style =
                "stroke:#cc6600;stroke-width:0.8;fill-opacity:0.65;fill:" + m.colour;
            if (len < 2) {
                svg.circle(a, r, style);
            } else {
                double nx = -dy / len * r, ny = dx / len * r;
                svg.polygon({{a.x + nx, a.y + ny}, b, {a.x - nx, a.y - ny}}, style);
            }
            break;
        }
        case TOUCH_LAUNCH:
        case TOUCH_LAND: {
            std::vector<Point2> pts;
            for (const VECTOR3 &p : m.points) pts.push_back(v.at(p));
            svg.polygon(pts, "stroke-width:1.2;stroke-dasharray:5 3;fill:none;stroke:" + m.colour);
            for (const Point2 &p : pts) svg.rect(p.x - 3.5, p.y - 3.5, 7, 7, filled);
            break;
        }
        case ATTACH_CHILD:
        case ATTACH_PARENT: {
            if (m.radius > 0)
                svg.circle(a, m.radius * v.scale,
                           "stroke-width:1;stroke-dasharray:3 3;fill:none;stroke:" + m.colour);
            Point2 b = v.at(m.points[1]);
            if (std::hypot(b.x - a.x, b.y - a.y) >= 3) svg.arrow(a, b, 5, stroke);
            svg.line({a.x - 5, a.y - 5}, {a.x + 5, a.y + 5}, stroke);
            svg.line({a.x - 5, a.y + 5}, {a.x + 5, a.y - 5}, stroke);
            break;
        }
        case AIRFOIL:
            svg.polygon({{a.x, a.y - 6}, {a.x + 6, a.y}, {a.x, a.y + 6}, {a.x - 6, a.y}}, filled);
            break;
        case CONTROL:
            svg.polygon({{a.x, a.y - 6}, {a.x + 6, a.y + 5}, {a.x - 6, a.y + 5}}, filled);
            break;
        case DRAG:
            svg.rect(a.x - 4.5, a.y - 4.5, 9, 9, stroke);
            break;
        case ARM_TIP: {
            for (size_t i = 1; i < m.points.size(); ++i)
                svg.line(a, v.at(m.points[i]), "stroke-width:1.2;stroke:" + m.colour);
            svg.polygon({{a.x, a.y - 7},
                         {a.x + 2, a.y - 2},
                         {a.x + 7, a.y},
                         {a.x + 2, a.y + 2},
                         {a.x, a.y + 7},
                         {a.x - 2, a.y + 2},
                         {a.x - 7, a.y},
                         {a.x - 2, a.y - 2}},
                        filled);
            break;
        }
        case KIND_COUNT:
            break;
    }
    svg.close_group();
}

void draw_meshes(Svg &svg, const View &v, const PosedVessel &p, const std::vector<bool> &outlines) {
    const std::string style =
        "stroke:#7a8899;stroke-width:0.35;stroke-linejoin:round;fill:#c9d3df;fill-opacity:0.3";
    for (size_t i = 0; i < p.meshes.size(); ++i) {
        const hwhost::MeshSlot &s = p.meshes[i];
        if (!outlines[i]) continue;
        const std::string mesh_name = s.mesh ? s.mesh->name : "";
        for (size_t gi = 0; gi < s.geometry.groups.size(); ++gi) {
            const hwhost::MeshGroup &g = s.geometry.groups[gi];
            if (g.flags & hwhost::MESHGRP_HIDDEN) continue;
            std::string d;
            // An estimate of 14 characters per index to save reallocations. A wrong guess costs
            // time or memory, not correctness.
            d.reserve(g.indices.size() * 14);
            // Takes the indices three at a time. Written as t + 2 < size, the test skips an
            // incomplete last triangle and holds for an empty list, where size - 2 would wrap
            // around.
            for (size_t t = 0; t + 2 < g.indices.size(); t += 3) {
                Point2 q[3];
                bool ok = true;
                for (int k = 0; k < 3; ++k) {
                    uint16_t idx = g.indices[t + size_t(k)];
                    // One index past the vertices discards the whole triangle, while the rest of
                    // the group is still drawn.
                    if (idx >= g.vertices.size()) {
                        ok = false;
                        break;
                    }
                    const hwhost::MeshVertex &mv = g.vertices[idx];
                    q[k] = v.at(_V(mv.x, mv.y, mv.z) + s.ofs);
                }
                // Twice the signed area of the triangle on the sheet. The sign depends on whether
                // it is seen from the front or the back, and both are drawn, so only the magnitude
                // counts: below 0.05, that is under 0.025 square px, the triangle is dropped.
                double area =
                    (q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[2].x - q[0].x) * (q[1].y - q[0].y);
                if (!ok || std::fabs(area) < 0.05) continue;  // seen edge on
                d += "M" + svg_num(q[0].x) + " " + svg_num(q[0].y) + "L" + svg_num(q[1].x) + " " +
                     svg_num(q[1].y) + "L" + svg_num(q[2].x) + " " + svg_num(q[2].y) + "Z";
            }
            // A group whose triangles were all dropped in this view leaves no empty element in the
            // sheet.
            if (d.empty()) continue;
            std::string title = "mesh " + std::to_string(s.index) + " " + mesh_name + ", group " +
                                std::to_string(gi) + (g.label.empty() ? "" : " (" + g.label + ")");
            svg.open_group(
                std::string(v.id) + "-mesh" + std::to_string(s.index) + "-g" + std::to_string(gi),
                "mesh", title);
            svg.path(d, style);
            svg.close_group();
        }
    }
}

void draw_frame(Svg &svg, const View &v) {
    svg.rect(v.x, v.y, v.w, v.h, "fill:none;stroke:#b0b0b0;stroke-width:1");
    svg.text({v.x, v.y - 8}, v.caption, "font-size:14px;font-weight:bold;fill:#222222");
    // The vessel's origin.
    Point2 o = v.at(_V(0, 0, 0));
    const std::string faint = "stroke:#d0d0d0;stroke-width:1";
    svg.line({v.x, o.y}, {v.x + v.w, o.y}, faint);
    svg.line({o.x, v.y}, {o.x, v.y + v.h}, faint);
    // The axes, from the lower left corner.
    Point2 c{v.x + 12, v.y + v.h - 12};
    const std::string axis = "stroke:#444444;stroke-width:1.2;fill:none";
    // Both arrows have a fixed length and point right and up in every view; the labels carry the
    // sign. In the front view the arrow to the right therefore reads -x.
    svg.arrow(c, {c.x + 36, c.y}, 5, axis);
    svg.arrow(c, {c.x, c.y - 36}, 5, axis);
    svg.text({c.x + 40, c.y + 4}, v.u_label, "font-size:11px;fill:#444444");
    svg.text({c.x - 4, c.y - 42}, v.v_label, "font-size:11px;fill:#444444");
}

void draw_scale_bar(Svg &svg, double x, double y, double span_m, double scale) {
    double len = nice_length(span_m);
    // At 40 px per metre, a span of 12 m gives a 5 m bar of 200 px. The scale must be that of the
    // views, or the bar would not measure them.
    double px = len * scale;
    svg.open_group("scale-bar", "scale-bar", "scale bar: " + svg_num(len) + " m",
                   "data-metres=\"" + svg_num(len) + "\" data-px=\"" + svg_num(px) + "\"");
    const std::string s = "stroke:#222222;stroke-width:1.5";
    svg.line({x, y}, {x + px, y}, s);
    svg.line({x, y - 5}, {x, y + 5}, s);
    svg.line({x + px, y - 5}, {x + px, y + 5}, s);
    svg.line({x + px / 2, y - 3}, {x + px / 2, y + 3}, s);
    svg.text({x + px + 8, y + 4}, svg_num(len) + " m", "font-size:12px;fill:#222222");
    svg.close_group();
}

// Returns where the legend ends.
double draw_legend(Svg &svg, double x, double y, const std::vector<Mark> &marks) {
    svg.open_group("legend", "legend", "legend");
    svg.text({x, y}, "Legend", "font-size:14px;font-weight:bold;fill:#222222");
    y += 20;
    bool present[KIND_COUNT] = {};
    std::vector<std::string> colours;  // of the thruster groups present, first seen first
    std::vector<std::string> names;
    for (const Mark &m : marks) {
        present[m.kind] = true;
        // Lists each colour once, under the name of the first thruster group that has it. All user
        // groups share one colour and so share one line.
        if (m.kind == THRUSTER &&
            std::find(colours.begin(), colours.end(), m.colour) == colours.end()) {
            colours.push_back(m.colour);
            names.push_back(m.group);
        }
    }
    svg.rect(x, y - 10, 22, 12, "stroke:#7a8899;stroke-width:0.6;fill:#c9d3df;fill-opacity:0.5");
    svg.text({x + 30, y}, "mesh outline (as posed)", "font-size:12px;fill:#222222");
    y += 18;
    for (int k = 0; k < KIND_COUNT; ++k) {
        if (!present[k]) continue;
        Mark sample{Kind(k), "", "", kKinds[k].colour, {}, 0, ""};
        // A makeshift view with scale 1 and its origin at the cell's left edge on the current
        // line, so one metre of the sample is one pixel: (20, 0, 0) lands 20 px to the right, and
        // a positive second coordinate goes up.
        View v{"legend", "", "", "", 0, 1, 1, 1, x, y, 22, 12, 0, 0, 1};
        // A sample symbol drawn by the same code as the marks, in a 22 px cell.
        sample.points = {_V(6, 0, 0), _V(20, 0, 0), _V(14, 5, 0)};
        // Seen in the flame sample, where it makes the flame 6 px wide at its foot. The attachment
        // samples replace it below.
        sample.radius = 3;
        // A touchdown set is a triangle, and the general sample, with two of its points on one
        // level, would look too flat.
        if (k == TOUCH_LAUNCH || k == TOUCH_LAND)
            sample.points = {_V(3, -4, 0), _V(19, -4, 0), _V(11, 4, 0)};
        if (k == ATTACH_CHILD || k == ATTACH_PARENT) sample.radius = 8;
        sample.id = std::string("legend-") + kKinds[k].cls;
        sample.title = kKinds[k].label;
        draw_mark(svg, v, sample);
        svg.text({x + 30, y + 4}, kKinds[k].label, "font-size:12px;fill:#222222");
        y += 20;
        // The sample above has the colour of the kind; these extra lines tell which group each
        // arrow colour on the sheet stands for.
        if (k == THRUSTER)
            for (size_t i = 0; i < colours.size(); ++i) {
                svg.line({x + 12, y}, {x + 26, y}, kAnchorStyle + colours[i]);
                svg.text({x + 30, y + 4}, "group " + names[i], "font-size:12px;fill:#222222");
                y += 16;
            }
    }
    svg.close_group();
    // The next free line. draw_views needs it to make the sheet tall enough.
    return y;
}

std::string positions_text(const PosedVessel &p) {
    if (p.positions.empty()) return "no sequences";
    std::string s = "sequence positions:";
    // Keeps the line under the title short: for 20 sequences it shows 0 to 15 and then "... and 4
    // more".
    const size_t shown = 16;
    for (size_t i = 0; i < p.positions.size() && i < shown; ++i)
        s += " " + std::to_string(i) + "=" + svg_num(p.positions[i]);
    if (p.positions.size() > shown)
        s += " ... and " + std::to_string(p.positions.size() - shown) + " more";
    return s;
}

}  // namespace

std::string draw_views(const DrawInput &in) {
    const kxhdll_general &g = *in.general;
    const PosedVessel &p = *in.pose;
    std::vector<bool> outlines = outlines_of(p);
    Bounds b = bounds_of(p, outlines, g, *in.data, in.fit_all);
    VECTOR3 span = b.hi - b.lo;
    double extent = std::max({span.x, span.y, span.z, 1e-3});
    double pad = std::max(0.5, 0.08 * extent);
    b.lo = b.lo - _V(pad, pad, pad);
    b.hi = b.hi + _V(pad, pad, pad);
    span = b.hi - b.lo;
    std::vector<Mark> marks = Marks(g, *in.data, p, extent).gather();

    const double margin = 40, top = 90, gap = 70, legend_w = 360;
    double scale = std::min(1000 / (span.z + span.x), 720 / (span.y + span.x));
    double wz = span.z * scale, wx = span.x * scale, hy = span.y * scale, hx = span.x * scale;
    // side (z right, y up) | front (-x right, y up)
    // top  (z right, -x up) | legend
    View views[3] = {
        {"side", "Side view, from the right", "+z forward", "+y up", 2, 1, 1, 1, margin, top, wz,
         hy, b.lo.z, b.hi.y, scale},
        {"front", "Front view, from ahead", "-x (the vessel's left)", "+y up", 0, 1, -1, 1,
         margin + wz + gap, top, wx, hy, -b.hi.x, b.hi.y, scale},
        {"top", "Top view, from above", "+z forward", "-x (the vessel's left)", 2, 0, 1, -1, margin,
         top + hy + gap, wz, hx, b.lo.z, -b.lo.x, scale},
    };
    double width = margin + wz + gap + std::max(wx, legend_w) + margin;
    double height = top + hy + gap + hx + 70;
    Svg svg(width, height);
    svg.text({margin, 30}, in.title, "font-size:18px;font-weight:bold;fill:#111111");
    svg.text({margin, 52}, positions_text(p), "font-size:12px;fill:#333333");
    for (const View &v : views) {
        // What reaches beyond the view (a long flame) ends a little past its edge.
        const std::string clip = "clip-" + std::string(v.id);
        const double room = 10;
        svg.clip_rect(clip, v.x - room, v.y - room, v.w + 2 * room, v.h + 2 * room);
        svg.open_group("view-" + std::string(v.id), "view", v.caption,
                       "data-box=\"" + svg_num(v.x) + " " + svg_num(v.y) + " " + svg_num(v.w) +
                           " " + svg_num(v.h) + "\" data-scale=\"" + svg_num(v.scale) + "\"");
        draw_frame(svg, v);
        svg.open_group("", "", "", "clip-path=\"url(#" + clip + ")\"");
        draw_meshes(svg, v, p, outlines);
        for (const Mark &m : marks) draw_mark(svg, v, m);
        svg.close_group();
        svg.close_group();
    }
    draw_scale_bar(svg, margin, top + hy + gap + hx + 35, std::max(span.z, span.x), scale);
    double end = draw_legend(svg, margin + wz + gap, top + hy + gap + 10, marks);
    svg.set_size(width, std::max(height, end + margin));
    return svg.finish();
}

}  // namespace hwsim
