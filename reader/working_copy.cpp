#include "working_copy.h"

#include <cfloat>
#include <cmath>
#include <cstring>

namespace trel {
namespace {

template <typename T>
T zeroed() {
    T value;
    std::memset(&value, 0, sizeof value);
    return value;
}

// A new element is zero-filled before its operation writes it: fields that an
// operation does not set, gaps and reserved fields included, read 0.
template <typename T>
int32_t append_zeroed(std::vector<T> &array, int32_t &count, T **element) {
    array.push_back(zeroed<T>());
    *element = &array.back();
    return count++;
}

void write_general_defaults(kxhdll_general &g) {
    g = zeroed<kxhdll_general>();
    copy_text(g.title, sizeof g.title, "The vessel");
    copy_text(g.name, sizeof g.name, "vessel");
    g.size = 1.0;
    g.empty_mass = 1000.0;
    g.pmi = {1.0, 1.0, 1.0};
    g.gear_anim = -1;
    g.friction_lng = 0.07;
    g.friction_lat = 0.3;
    g.cw_z_pos = 0.09;
    g.cw_z_neg = 0.09;
    g.cw_x = 2.0;
    g.cw_y = 1.4;
    g.pitch_moment_scale = 1e-5;
    g.bank_moment_scale = 2e-5;
    g.transponder = 1;
    g.nav_radios = 4;
    for (uint8_t &b : g.albedo) b = 255;
    g.max_wheelbrake_force = 200000.0;
    g.vis_limit = 0.00075;
    g.spot_limit = 0.0015;
}

}  // namespace

WorkingCopy &working() {
    static WorkingCopy copy;
    return copy;
}

void copy_text(char *field, size_t size, const char *text) {
    if (size == 0) return;
    size_t n = text ? std::strlen(text) : 0;
    if (n > size - 1) n = size - 1;
    if (n) std::memcpy(field, text, n);
    // The rest of the field is cleared too, so that no byte of an earlier
    // text stays behind the NUL.
    std::memset(field + n, 0, size - n);
}

void reset_definition() {
    WorkingCopy &w = working();
    write_general_defaults(w.general);
    // Releasing the arrays also releases the nested blocks they own.
    w.prop.clear();
    w.th.clear();
    w.exh.clear();
    w.msh.clear();
    w.anim.clear();
    w.vc.clear();
    w.td.clear();
    w.beac.clear();
    w.dock.clear();
    w.crew.clear();
    w.air.clear();
    w.attach.clear();
    w.arm.clear();
    kxhdll_crewinfo *crew;
    append_zeroed(w.crew, w.general.crew_count, &crew);
    crew->vec1 = {1.0, 0.0, 0.0};
    crew->vec2 = {1.0, 1.0, 1.0};
}

void begin_definition(const char *vessel_name) {
    reset_definition();
    kxhdll_general &g = working().general;
    g.anim_hierarchy = 1;
    for (int i = 0; i < 2; ++i)
        append_touchdown_set({0.0, 0.0, 1.0}, {-1.0, 0.0, -1.0}, {1.0, 0.0, -1.0});
    copy_text(g.title, sizeof g.title, vessel_name);
    copy_text(g.name, sizeof g.name, vessel_name);
}

int32_t append_propellant(double max_mass) {
    WorkingCopy &w = working();
    kxhdll_propinfo *e;
    int32_t index = append_zeroed(w.prop, w.general.prop_count, &e);
    e->max_mass = max_mass;
    return index;
}

int32_t append_thruster(kx_vector pos, kx_vector dir, int32_t prop_index, const int32_t *groups,
                        int group_count, double max_thrust, double isp) {
    WorkingCopy &w = working();
    kxhdll_thinfo *e;
    int32_t index = append_zeroed(w.th, w.general.th_count, &e);
    e->pos = pos;
    e->dir = dir;
    e->prop_index = prop_index;
    e->max_thrust = max_thrust;
    e->isp = isp;
    e->isp_ref = 0.0;
    e->p_ref = 101400.0;
    for (int32_t &slot : e->groups) slot = KX_NO_GROUP;
    // Numbers beyond the eighth are dropped and do not raise thgroup_count.
    for (int i = 0; i < group_count && i < KX_GROUP_SLOTS; ++i) {
        e->groups[i] = groups[i];
        if (int64_t(groups[i]) + 1 > w.general.thgroup_count)
            w.general.thgroup_count = int32_t(int64_t(groups[i]) + 1);
    }
    return index;
}

int32_t append_exhaust(int32_t th_index, kx_vector off, kx_vector dir, double length,
                       double width) {
    WorkingCopy &w = working();
    kxhdll_exhinfo *e;
    int32_t index = append_zeroed(w.exh, w.general.exh_count, &e);
    e->th_index = th_index;
    e->form = 1;
    e->off = off;
    e->dir = dir;
    e->length = length;
    e->width = width;
    return index;
}

int32_t append_mesh(const char *meshname, int32_t visibility, kx_vector offset) {
    WorkingCopy &w = working();
    kxhdll_mshinfo *e;
    int32_t index = append_zeroed(w.msh, w.general.msh_count, &e);
    copy_text(e->meshname, sizeof e->meshname, meshname);
    e->visibility = visibility;
    e->offset = offset;
    return index;
}

int32_t append_sequence(int32_t key, int32_t no_key, double speed, double init_pos) {
    WorkingCopy &w = working();
    w.anim.push_back(Sequence{zeroed<kxhdll_animinfo>(), {}, {}});
    kxhdll_animinfo &e = w.anim.back().info;
    e.key = key;
    e.no_key = no_key;
    e.speed = speed;
    e.position = init_pos;
    e.init_pos = init_pos;
    e.state = -2;
    return w.general.anim_count++;
}

int32_t append_group_list(int32_t sequence, const int32_t *groups, int group_count) {
    Sequence &s = working().anim.at(size_t(sequence));
    s.group_lists.emplace_back(groups, groups + group_count);
    return s.info.group_list_count++;
}

int32_t append_component(int32_t sequence, int32_t type, int32_t group_list, int32_t parent,
                         kx_vector ref, kx_vector transform, double angle, double range_from,
                         double range_to, int32_t mesh) {
    Sequence &s = working().anim.at(size_t(sequence));
    s.comps.push_back(zeroed<kxhdll_animcomp>());
    kxhdll_animcomp &c = s.comps.back();
    int32_t index = s.info.comp_count++;
    c.mesh = mesh;
    c.id = index;
    c.type = type;
    c.group_list = group_list;
    c.parent = parent;
    c.ref = ref;
    c.transform = transform;
    // Rounded to float32; an angle beyond its range is held at the largest
    // float rather than converted out of range.
    c.angle = static_cast<float>(std::fmax(-FLT_MAX, std::fmin(FLT_MAX, angle)));
    c.range_from = range_from;
    c.range_to = range_to;
    return index;
}

int32_t append_cockpit(kx_vector cam_offset, kx_vector cam_dir, kx_vector shift_fwd,
                       kx_vector shift_left, kx_vector shift_right, int32_t neighbour_left,
                       int32_t neighbour_right, int32_t neighbour_top, int32_t neighbour_bottom,
                       int32_t hud_mesh, int32_t hud_group, kx_vector hud_center, double hud_size) {
    WorkingCopy &w = working();
    w.vc.push_back(Cockpit{zeroed<kxhdll_vcinfo>(), {}});
    kxhdll_vcinfo &e = w.vc.back().info;
    e.cam_offset = cam_offset;
    e.cam_dir = cam_dir;
    e.shift_fwd = shift_fwd;
    e.shift_left = shift_left;
    e.shift_right = shift_right;
    e.neighbour_left = neighbour_left;
    e.neighbour_right = neighbour_right;
    e.neighbour_top = neighbour_top;
    e.neighbour_bottom = neighbour_bottom;
    e.hud_mesh = hud_mesh;
    e.hud_group = hud_group;
    e.hud_center = hud_center;
    e.hud_size = hud_size;
    return w.general.vc_count++;
}

int32_t append_cockpit_mfd(int32_t cockpit, int32_t mfd_id, int32_t mesh, int32_t group) {
    Cockpit &c = working().vc.at(size_t(cockpit));
    c.mfds.push_back(kxhdll_vcmfd{mesh, group, mfd_id});
    return c.info.mfd_count++;
}

int32_t append_touchdown_set(kx_vector pt1, kx_vector pt2, kx_vector pt3) {
    WorkingCopy &w = working();
    kxhdll_tdinfo *e;
    int32_t index = append_zeroed(w.td, w.general.td_count, &e);
    e->pt1 = pt1;
    e->pt2 = pt2;
    e->pt3 = pt3;
    return index;
}

int32_t append_dock(kx_vector pos, kx_vector dir, kx_vector rot) {
    WorkingCopy &w = working();
    kxhdll_dockinfo *e;
    int32_t index = append_zeroed(w.dock, w.general.dock_count, &e);
    e->pos = pos;
    e->dir = dir;
    e->rot = rot;
    return index;
}

int32_t append_surface(int32_t kind, int32_t anim, int32_t subtype, int32_t axis, double factor,
                       double area, double aspect, kx_vector attack) {
    WorkingCopy &w = working();
    kxhdll_airinfo *e;
    int32_t index = append_zeroed(w.air, w.general.air_count, &e);
    e->kind = kind;
    e->anim = anim;
    e->subtype = subtype;
    e->axis = axis;
    e->factor = factor;
    e->area = area;
    e->aspect = aspect;
    e->attack = attack;
    return index;
}

int32_t append_attachment(int32_t toparent, int32_t loose, double range, kx_vector pos,
                          kx_vector dir, kx_vector rot, const char *name, const char *id) {
    WorkingCopy &w = working();
    kxhdll_attachinfo *e;
    int32_t index = append_zeroed(w.attach, w.general.attach_count, &e);
    e->toparent = toparent;
    e->loose = loose;
    e->range = range;
    e->pos = pos;
    e->dir = dir;
    e->rot = rot;
    copy_text(e->name, sizeof e->name, name);
    copy_text(e->id, sizeof e->id, id);
    return index;
}

int32_t append_joint(double range_min, double range_max, int32_t seq, int32_t grap_seq,
                     int32_t grap_attach) {
    WorkingCopy &w = working();
    kxhdll_arminfo *e;
    int32_t index = append_zeroed(w.arm, w.general.arm_count, &e);
    e->range_min = range_min;
    e->range_max = range_max;
    e->seq = seq;
    e->grap_seq = grap_seq;
    e->grap_attach = grap_attach;
    return index;
}

}  // namespace trel
