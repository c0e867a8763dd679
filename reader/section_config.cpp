// [CONFIG]: the general physical data, the main mesh, the propellant and the
// thrust levels. Most keys write the general record at once; the mesh, the
// propellant and the thrusters come from the commit step.
#include <cstring>

#include "key_index.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

// Fetches the record through working() on each call, so the handlers below hold no reference
// between lines.
kxhdll_general &general() {
    return working().general;
}
kxhdll_tdinfo &launch_set() {
    return working().td[0];
}
kxhdll_tdinfo &land_set() {
    return working().td[1];
}

void set_launch_pt(ParseState &s, kx_vector kxhdll_tdinfo::*pt, const LineText &t) {
    s.parse.launch_points_given = true;
    launch_set().*pt = value_vector(t);
}

void set_land_pt(ParseState &s, kx_vector kxhdll_tdinfo::*pt, const LineText &t) {
    s.parse.land_points_given = true;
    land_set().*pt = value_vector(t);
}

const KeyRow<ParseState> kConfigKeys[] = {
    {"meshname",
     [](ParseState &s, const LineText &t) {
         // Kept as typed in the parse state; config_commit cleans it in place before the mesh is
         // appended.
         copy_text(s.parse.main_mesh_name, sizeof s.parse.main_mesh_name, value_text(t, 1),
                   value_length(t, 1));
     }},
    {"size", [](ParseState &, const LineText &t) { general().size = value_number(t, 1); }},
    {"visible", [](ParseState &s, const LineText &t) { s.section.visible = value_int(t, 1); }},
    {"camera", [](ParseState &, const LineText &t) { general().camera = value_vector(t); }},
    {"empty_mass",
     [](ParseState &, const LineText &t) { general().empty_mass = value_number(t, 1); }},
    {"fuel_mass",
     [](ParseState &s, const LineText &t) { s.section.fuel_mass = value_number(t, 1); }},
    {"main_thrust",
     [](ParseState &s, const LineText &t) { s.section.main_thrust = value_number(t, 1); }},
    {"retro_thrust",
     [](ParseState &s, const LineText &t) { s.section.retro_thrust = value_number(t, 1); }},
    {"hover_thrust",
     [](ParseState &s, const LineText &t) { s.section.hover_thrust = value_number(t, 1); }},
    {"attitude_thrust",
     [](ParseState &s, const LineText &t) { s.section.attitude_thrust = value_number(t, 1); }},
    {"isp", [](ParseState &s, const LineText &t) { s.section.isp = value_number(t, 1); }},
    {"pmi", [](ParseState &, const LineText &t) { general().pmi = value_vector(t); }},
    {"cw_z_pos", [](ParseState &, const LineText &t) { general().cw_z_pos = value_number(t, 1); }},
    {"cw_z_neg", [](ParseState &, const LineText &t) { general().cw_z_neg = value_number(t, 1); }},
    {"cw_x", [](ParseState &, const LineText &t) { general().cw_x = value_number(t, 1); }},
    {"cw_y", [](ParseState &, const LineText &t) { general().cw_y = value_number(t, 1); }},
    {"cross_section",
     [](ParseState &, const LineText &t) { general().cross_section = value_vector(t); }},
    // "cog" moves the launch points to height h; it does not mark them given.
    {"cog",
     [](ParseState &, const LineText &t) {
         double h = value_number(t, 1);
         launch_set() = {{0.0, h, 1.0}, {-1.0, h, -1.0}, {1.0, h, -1.0}};
     }},
    {"pitch_moment_scale",
     [](ParseState &, const LineText &t) { general().pitch_moment_scale = value_number(t, 1); }},
    {"bank_moment_scale",
     [](ParseState &, const LineText &t) { general().bank_moment_scale = value_number(t, 1); }},
    {"rot_drag", [](ParseState &, const LineText &t) { general().rot_drag = value_vector(t); }},
    {"wingeffectiveness",
     [](ParseState &, const LineText &t) { general().wingeffectiveness = value_number(t, 1); }},
    {"launch_pt1",
     [](ParseState &s, const LineText &t) { set_launch_pt(s, &kxhdll_tdinfo::pt1, t); }},
    {"launch_pt2",
     [](ParseState &s, const LineText &t) { set_launch_pt(s, &kxhdll_tdinfo::pt2, t); }},
    {"launch_pt3",
     [](ParseState &s, const LineText &t) { set_launch_pt(s, &kxhdll_tdinfo::pt3, t); }},
    {"land_pt1", [](ParseState &s, const LineText &t) { set_land_pt(s, &kxhdll_tdinfo::pt1, t); }},
    {"land_pt2", [](ParseState &s, const LineText &t) { set_land_pt(s, &kxhdll_tdinfo::pt2, t); }},
    {"land_pt3", [](ParseState &s, const LineText &t) { set_land_pt(s, &kxhdll_tdinfo::pt3, t); }},
    // Our own key: the sequence whose rest at 1 selects the land set (and at
    // 0 the launch set). Without it no sequence switches the sets.
    {"gear_seq", [](ParseState &, const LineText &t) { general().gear_anim = value_int(t, 1); }},
};

// Has to follow kConfigKeys, which must be initialised before the index is built from it.
const KeyIndex kConfigIndex(kConfigKeys);

}  // namespace

int config_key(ParseState &state, const char *key) {
    const auto *entry = kConfigIndex.find(key, state.text.key_hash);
    if (entry) entry->handle(state, state.text);
    return entry ? int(entry - kConfigKeys) : -1;
}

void config_key_names(KeyNames &out) {
    add_key_names(kConfigKeys, out);
}

void config_commit(ParseState &state) {
    // The cleaned name replaces the pending one: later sections (the [VC]
    // comparison, a second [CONFIG]) see the cleaned text.
    clean_text(state.parse.main_mesh_name);
    // 2 * visible + 1 in 32-bit arithmetic: any visible value gives a defined
    // result (0 gives 1, outside only; 1 gives 3, also from the cockpit).
    uint32_t visibility = 2u * static_cast<uint32_t>(state.section.visible) + 1u;
    state.parse.main_mesh =
        append_mesh(state.parse.main_mesh_name, static_cast<int32_t>(visibility), {0, 0, 0});
    if (state.section.fuel_mass != 0.0 && state.section.isp != 0.0) {
        append_propellant(state.section.fuel_mass);
        create_thrusters(state);
    }
}

}  // namespace trel
