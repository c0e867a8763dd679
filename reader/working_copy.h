// The working copy: the reader's one instance of the definition data, filled
// by one parse at a time and copied out by the export. The section parsers
// write general fields directly and add elements only through the append
// operations below; each returns the zero-based index of the new element and
// raises the matching count in `general`.
#ifndef TREL_WORKING_COPY_H
#define TREL_WORKING_COPY_H

#include <cstdint>
#include <vector>

#include "kx_var.h"

namespace trel {

// A sequence element with its nested group lists and components. The
// element's own pointer fields stay null here; the export builds the blocks.
struct Sequence {
    kxhdll_animinfo info;
    std::vector<std::vector<int32_t>> group_lists;
    std::vector<kxhdll_animcomp> comps;
};

struct Cockpit {
    kxhdll_vcinfo info;
    std::vector<kxhdll_vcmfd> mfds;
};

struct WorkingCopy {
    kxhdll_general general;
    std::vector<kxhdll_propinfo> prop;
    std::vector<kxhdll_thinfo> th;
    std::vector<kxhdll_exhinfo> exh;
    std::vector<kxhdll_mshinfo> msh;
    std::vector<Sequence> anim;
    std::vector<Cockpit> vc;
    std::vector<kxhdll_tdinfo> td;
    std::vector<kxhdll_beacinfo> beac;
    std::vector<kxhdll_dockinfo> dock;
    std::vector<kxhdll_crewinfo> crew;
    std::vector<kxhdll_airinfo> air;
    std::vector<kxhdll_attachinfo> attach;
    std::vector<kxhdll_arminfo> arm;
};

// The module-level working copy (one parse at a time, no lock).
WorkingCopy &working();

// Copies `text` (null counts as empty) into a field of `size` bytes: at most
// size - 1 characters, always NUL-terminated; a longer text is cut to fit.
void copy_text(char *field, size_t size, const char *text);

void reset_definition();
void begin_definition(const char *vessel_name);

int32_t append_propellant(double max_mass);
int32_t append_thruster(kx_vector pos, kx_vector dir, int32_t prop_index, const int32_t *groups,
                        int group_count, double max_thrust, double isp);
int32_t append_exhaust(int32_t th_index, kx_vector off, kx_vector dir, double length, double width);
int32_t append_mesh(const char *meshname, int32_t visibility, kx_vector offset);
int32_t append_sequence(int32_t key, int32_t no_key, double speed, double init_pos);
int32_t append_group_list(int32_t sequence, const int32_t *groups, int group_count);
int32_t append_component(int32_t sequence, int32_t type, int32_t group_list, int32_t parent,
                         kx_vector ref, kx_vector transform, double angle, double range_from,
                         double range_to, int32_t mesh);
int32_t append_cockpit(kx_vector cam_offset, kx_vector cam_dir, kx_vector shift_fwd,
                       kx_vector shift_left, kx_vector shift_right, int32_t neighbour_left,
                       int32_t neighbour_right, int32_t neighbour_top, int32_t neighbour_bottom,
                       int32_t hud_mesh, int32_t hud_group, kx_vector hud_center, double hud_size);
int32_t append_cockpit_mfd(int32_t cockpit, int32_t mfd_id, int32_t mesh, int32_t group);
int32_t append_touchdown_set(kx_vector pt1, kx_vector pt2, kx_vector pt3);
int32_t append_dock(kx_vector pos, kx_vector dir, kx_vector rot);
int32_t append_surface(int32_t kind, int32_t anim, int32_t subtype, int32_t axis, double factor,
                       double area, double aspect, kx_vector attack);
int32_t append_attachment(int32_t toparent, int32_t loose, double range, kx_vector pos,
                          kx_vector dir, kx_vector rot, const char *name, const char *id);
int32_t append_joint(double range_min, double range_max, int32_t seq, int32_t grap_seq,
                     int32_t grap_attach);

}  // namespace trel

#endif  // TREL_WORKING_COPY_H
