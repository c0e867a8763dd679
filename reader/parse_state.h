// The parse state: created for each parse, discarded at its end. It holds
// the text layer's line and token buffers and the pending values of the
// section kinds. `section` is set back to its start values at every section
// header; everything else lives for the whole parse.
#ifndef TREL_PARSE_STATE_H
#define TREL_PARSE_STATE_H

#include <cstdint>
#include <cstring>

#include "kx_var.h"
#include "line_text.h"

namespace trel {

class ParseObserver;

// Values that belong to one section only (start values as written here).
struct SectionScalars {
    // [CONFIG]
    int32_t visible = 0;
    double fuel_mass = 0.0;                                                                   // kg
    double isp = 0.0;                                                                         // m/s
    double main_thrust = 0.0, retro_thrust = 0.0, hover_thrust = 0.0, attitude_thrust = 0.0;  // N
    // exhausts
    kx_vector exhaust_off{0, 0, 0};
    kx_vector exhaust_dir{0, 0, 0};
    double exhaust_length = 0.0, exhaust_width = 0.0;
    int32_t rot_axis = -1, lin_axis = -1;  // -1 none, 0 x, 1 y, 2 z
    int32_t rot_sense = -1, lin_sense = -1;
    // animation sequence
    double duration = 0.0;  // seconds
    double init_pos = 0.0;
    int32_t repeat = 0;
    int32_t pause = 1;
    // animation component
    int32_t seq = 0;
    double range_from = 0.0, range_to = 1.0;
    double angle = 0.0;  // degrees
    int32_t parent = -1;
    kx_vector rot_pnt{0, 0, 0}, comp_rot_axis{0, 0, 0}, shift{0, 0, 0}, scale{0, 0, 0},
        ref{0, 0, 0};
    // [VC]
    int32_t mfd_left = -1, mfd_right = -1, hud_group = -1;
    double hud_size = 0.0;
    kx_vector hud_center{0, 0, 0};
    // docks and attachment points: the element this section fills, -1 none
    int32_t dock = -1;
    int32_t attachment = -1;
};

// The section values with the texts and the group list, which are set back
// by their length alone (a header comes often; the texts are large).
struct SectionValues : SectionScalars {
    char key_text[kTokenSize];   // sequence key, "" at each header
    char type_text[kTokenSize];  // component type, "rotation" at each header
    int32_t groups[kListMax];    // component groups, group_count of them
    int group_count;

    SectionValues() { reset(); }
    void reset() {
        static const SectionScalars kStart{};
        static_cast<SectionScalars &>(*this) = kStart;
        key_text[0] = 0;
        std::memcpy(type_text, "rotation", sizeof "rotation");
        group_count = 0;
    }
};

// Values that live for the whole parse (start values as written here).
struct ParseValues {
    char main_mesh_name[kTokenSize] = {};
    int32_t main_mesh = -1;
    char vc_mesh_name[kTokenSize] = {};
    bool launch_points_given = false;
    bool land_points_given = false;
    int32_t main_thruster = -1, retro_thruster = -1, hover_thruster = -1, first_attitude = -1;
    int32_t surface_slots[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    int32_t highest_joint = -1;
};

// The parse state of one parse.
struct ParseState {
    LineText text{};
    char section_name[kLineSize] = {};  // lower-cased; empty before the first header
    int section_kind = -1;              // row of the section kind table, -1 none
    SectionValues section;
    ParseValues parse;
    ParseObserver *observer = nullptr;  // tools only; make_vessel installs none
};

}  // namespace trel

#endif  // TREL_PARSE_STATE_H
