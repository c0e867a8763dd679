#include "lint_keys.h"

#include <cstring>

#include "observer.h"

namespace hwsim {
namespace {

using F = ValueForm;

const KeyInfo kKeys[] = {
    // [CONFIG]
    {"config", "meshname", F::text, "", "\"\"", "main mesh, a name under Meshes\\ without .msh"},
    {"config", "size", F::number, "m", "0", "mean radius"},
    {"config", "visible", F::integer, "", "0", "1: the main mesh is also drawn from the cockpit"},
    {"config", "camera", F::vector, "m", "(0, 0, 0)", "cockpit camera position"},
    {"config", "empty_mass", F::number, "kg", "0", "mass without propellant"},
    {"config", "fuel_mass", F::number, "kg", "0", "propellant mass (with isp: tank and thrusters)"},
    {"config", "main_thrust", F::number, "N", "0", "main engine thrust along +z"},
    {"config", "retro_thrust", F::number, "N", "0", "retro thrust along -z"},
    {"config", "hover_thrust", F::number, "N", "0", "hover thrust along +y"},
    {"config", "attitude_thrust", F::number, "N", "0", "thrust of each attitude thruster"},
    {"config", "isp", F::number, "m/s", "0", "exhaust speed; 0 creates no thrusters"},
    {"config", "pmi", F::vector, "m^2", "(0, 0, 0)", "principal moments of inertia per mass"},
    {"config", "cw_z_pos", F::number, "", "0", "drag coefficient forward"},
    {"config", "cw_z_neg", F::number, "", "0", "drag coefficient backward"},
    {"config", "cw_x", F::number, "", "0", "drag coefficient sideways"},
    {"config", "cw_y", F::number, "", "0", "drag coefficient up and down"},
    {"config", "cross_section", F::vector, "m^2", "(0, 0, 0)", "cross sections along x, y, z"},
    {"config", "cog", F::number, "m", "-",
     "launch points at this height (0,h,1) (-1,h,-1) (1,h,-1)"},
    {"config", "pitch_moment_scale", F::number, "", "0", "pitch moment scale"},
    {"config", "bank_moment_scale", F::number, "", "0", "bank moment scale"},
    {"config", "rot_drag", F::vector, "", "(0, 0, 0)", "rotation drag about x, y, z"},
    {"config", "wingeffectiveness", F::number, "", "0", "wing effectiveness"},
    {"config", "launch_ptN", F::vector, "m", "-", "touchdown point N (1-3) on launch"},
    {"config", "land_ptN", F::vector, "m", "-", "touchdown point N (1-3) on landing"},
    {"config", "gear_seq", F::integer, "", "-1",
     "our extension: the sequence whose rest at 1 selects the land points, at 0 the launch "
     "points"},
    // [VC]
    {"vc", "meshname", F::text, "", "\"\"", "cockpit mesh; the main mesh when the same name"},
    {"vc", "mfd_left", F::integer, "", "-1", "group of the left MFD screen"},
    {"vc", "mfd_right", F::integer, "", "-1", "group of the right MFD screen"},
    {"vc", "hud", F::integer, "", "-1", "group of the HUD"},
    {"vc", "hud_size", F::number, "m", "0", "HUD size"},
    {"vc", "hud_center", F::vector, "m", "(0, 0, 0)", "HUD centre"},
    // [AERODYNAMICS]
    {"aerodynamics", "vairfoil_attack", F::vector, "m", "(0, 0, 0)",
     "vertical-lift airfoil: point of attack"},
    {"aerodynamics", "vairfoil_chord", F::number, "m", "0", "vertical-lift airfoil: chord"},
    {"aerodynamics", "vairfoil_area", F::number, "m^2", "0", "vertical-lift airfoil: area"},
    {"aerodynamics", "vairfoil_aspect", F::number, "", "0", "vertical-lift airfoil: aspect ratio"},
    {"aerodynamics", "hairfoil_attack", F::vector, "m", "(0, 0, 0)",
     "horizontal-lift airfoil: point of attack"},
    {"aerodynamics", "hairfoil_chord", F::number, "m", "0", "horizontal-lift airfoil: chord"},
    {"aerodynamics", "hairfoil_area", F::number, "m^2", "0", "horizontal-lift airfoil: area"},
    {"aerodynamics", "hairfoil_aspect", F::number, "", "0",
     "horizontal-lift airfoil: aspect ratio"},
    {"aerodynamics", "aileron_area", F::number, "m^2", "0", "both ailerons: area"},
    {"aerodynamics", "aileron_lift", F::number, "", "0", "both ailerons: lift factor"},
    {"aerodynamics", "aileron_attack", F::vector, "m", "(0, 0, 0)",
     "left aileron's point; the right one mirrored in x"},
    {"aerodynamics", "aileron_left_anim", F::integer, "", "0",
     "sequence of the left aileron (the first surface)"},
    {"aerodynamics", "aileron_right_anim", F::integer, "", "0", "sequence of the right aileron"},
    {"aerodynamics", "elevator_area", F::number, "m^2", "0", "elevator: area"},
    {"aerodynamics", "elevator_lift", F::number, "", "0", "elevator: lift factor"},
    {"aerodynamics", "elevator_attack", F::vector, "m", "(0, 0, 0)", "elevator: point of attack"},
    {"aerodynamics", "elevator_anim", F::integer, "", "0", "elevator: sequence"},
    {"aerodynamics", "rudder_area", F::number, "m^2", "0", "rudder: area"},
    {"aerodynamics", "rudder_lift", F::number, "", "0", "rudder: lift factor"},
    {"aerodynamics", "rudder_attack", F::vector, "m", "(0, 0, 0)", "rudder: point of attack"},
    {"aerodynamics", "rudder_anim", F::integer, "", "0", "rudder: sequence"},
    {"aerodynamics", "speedbrake_drag", F::number, "", "0", "speed brake: drag factor"},
    {"aerodynamics", "speedbrake_attack", F::vector, "m", "(0, 0, 0)",
     "speed brake: point of attack"},
    {"aerodynamics", "speedbrake_anim", F::integer, "", "0", "speed brake: sequence"},
    {"aerodynamics", "elevator_trim_area", F::number, "m^2", "0", "elevator trim: area"},
    {"aerodynamics", "elevator_trim_lift", F::number, "", "0", "elevator trim: lift factor"},
    {"aerodynamics", "elevator_trim_attack", F::vector, "m", "(0, 0, 0)",
     "elevator trim: point of attack"},
    {"aerodynamics", "elevator_trim_anim", F::integer, "", "0", "elevator trim: sequence"},
    // exhausts
    {"exhaust", "off", F::vector, "m", "(0, 0, 0)", "flame position"},
    {"exhaust", "dir", F::vector, "", "(0, 0, 0)",
     "flame direction: out of the nozzle, against the thrust"},
    {"exhaust", "length", F::number, "m", "0", "flame length"},
    {"exhaust", "width", F::number, "m", "0", "flame width"},
    {"exhaust", "rot_axis", F::axis, "", "none", "attitude flame: the rotation it shows"},
    {"exhaust", "lin_axis", F::axis, "", "none", "attitude flame: the translation it shows"},
    {"exhaust", "rot_cw", F::integer, "", "-1",
     "sense of the rotation: 1 clockwise seen from +axis, 0 the other"},
    {"exhaust", "lin_cw", F::integer, "", "-1",
     "sense of the translation: 1 toward +axis, 0 toward -axis"},
    // [DOCK_n]
    {"dock_", "pos", F::vector, "m", "(0, 0, 0)", "dock position"},
    {"dock_", "dir", F::vector, "", "(0, 0, 0)", "approach direction"},
    {"dock_", "rot", F::vector, "", "(0, 0, 0)", "longitudinal alignment"},
    // [ROBOTIC_ARM]
    {"robotic_arm", "joint_N_name", F::text, "", "\"\"",
     "joint N (0-9): its name; creates joints 0 to N"},
    {"robotic_arm", "joint_N_seq", F::integer, "", "0", "joint N: the sequence it moves"},
    {"robotic_arm", "joint_N_range", F::range, "deg", "0, 180", "joint N: angle range"},
    {"robotic_arm", "grap_seq", F::integer, "", "-1", "sequence whose group carries the grapple"},
    {"robotic_arm", "grap_attach", F::integer, "", "-1",
     "parent point used to grapple, counted over [PARENT_ATTACH_n] before it"},
    // [ANIM_SEQ_n]
    {"anim_seq_", "key", F::key, "", "none",
     "key that runs the sequence: one key of the table, no modifier (see Keys)"},
    {"anim_seq_", "duration", F::number, "s", "1", "time from 0 to 1; below 1 s counts as 1 s"},
    {"anim_seq_", "init_pos", F::number, "", "0", "position at creation, 0 to 1"},
    {"anim_seq_", "repeat", F::integer, "", "0", "1: runs on and on"},
    {"anim_seq_", "pause", F::integer, "", "1", "1: stops at each end"},
    // attachment points
    {"attach", "pos", F::vector, "m", "(0, 0, 0)", "point position"},
    {"attach", "dir", F::vector, "", "(0, 0, 0)", "direction"},
    {"attach", "rot", F::vector, "", "(0, 0, 0)", "rotation reference"},
    {"attach", "id", F::text, "", "\"\"", "identifier the other side must match"},
    {"attach", "name", F::text, "", "\"\"", "display name"},
    {"attach", "loose", F::integer, "", "0", "1: the child keeps its orientation"},
    {"attach", "range", F::number, "m", "0", "grapple range"},
    // [ANIM_COMP_n]
    {"anim_comp_", "seq", F::integer, "", "0", "sequence the component belongs to"},
    {"anim_comp_", "groups", F::list, "", "none", "mesh group numbers it moves"},
    {"anim_comp_", "range", F::range, "", "0, 1", "part of the sequence it moves in"},
    {"anim_comp_", "rot_pnt", F::vector, "m", "(0, 0, 0)", "rotation: the point turned about"},
    {"anim_comp_", "rot_axis", F::vector, "", "(0, 0, 0)", "rotation: the axis"},
    {"anim_comp_", "angle", F::number, "deg", "0", "rotation: the angle"},
    {"anim_comp_", "type", F::type, "", "rotation",
     "rotation (rotate), translation (translate) or scale"},
    {"anim_comp_", "shift", F::vector, "m", "(0, 0, 0)", "translation: the shift"},
    {"anim_comp_", "scale", F::vector, "", "(0, 0, 0)", "scale: factors along x, y, z"},
    {"anim_comp_", "ref", F::vector, "m", "(0, 0, 0)", "scale: the fixed point"},
    {"anim_comp_", "parent", F::integer, "", "-1", "id (section number) of the parent component"},
    {"anim_comp_", "tip_N", F::vector, "m", "(0, 0, 0)",
     "arm grapple tip point N (1-3), once a joint exists"},
};

// The keys whose numbers have a sign to keep: masses, sizes and moments of
// inertia above 0, thrusts and propellant not below.
struct SignRow {
    const char *family, *key;
    ValueSign sign;
};
const SignRow kSigns[] = {
    {"config", "size", ValueSign::positive},
    {"config", "empty_mass", ValueSign::positive},
    {"config", "pmi", ValueSign::positive},
    {"config", "fuel_mass", ValueSign::not_negative},
    {"config", "main_thrust", ValueSign::not_negative},
    {"config", "retro_thrust", ValueSign::not_negative},
    {"config", "hover_thrust", ValueSign::not_negative},
    {"config", "attitude_thrust", ValueSign::not_negative},
};

// A key with a digit where the table has "N".
bool matches(const char *pattern, const std::string &key) {
    // i is needed after the loop, where it holds the pattern's length. With "tip_N" the key
    // "tip_2" passes: four equal characters, a digit at the N, and i ends at 5, the key's size.
    size_t i = 0;
    for (; pattern[i]; ++i) {
        // The key ran out before the pattern: "tip_" fails here, at the N.
        if (i >= key.size()) return false;
        // Any digit fits, whatever numbers the row's meaning names: "launch_pt7" matches
        // "launch_ptN".
        if (pattern[i] == 'N' ? !(key[i] >= '0' && key[i] <= '9') : pattern[i] != key[i])
            return false;
    }
    // Refuses a longer key: "tip_12" leaves i at 5 with a size of 6.
    return i == key.size();
}

}  // namespace

// A kind without a shared family is its own family, so a new kind needs rows under its own name
// unless it is joined to a family here.
std::string kind_family(const std::string &kind_name) {
    // The beginning alone decides, so a kind with keys of its own must not start with "ex_".
    if (kind_name.compare(0, 3, "ex_") == 0) return "exhaust";
    if (kind_name == "child_attach_" || kind_name == "parent_attach_") return "attach";
    return kind_name;
}

// A key may come as an author writes it ("joint_3_seq"), found through matches, or as the reader's
// tables give it ("joint_N_seq"), found by the plain comparison. reference_key_lists passes the
// second spelling, which matches alone would refuse, since N is no digit. The row belongs to the
// static table, so it stays valid and must not be freed.
const KeyInfo *find_key_info(const std::string &family, const std::string &key) {
    for (const KeyInfo &row : kKeys)
        if (family == row.family && (key == row.key || matches(row.key, key))) return &row;
    return nullptr;
}

ValueSign value_sign(const std::string &family, const std::string &key) {
    for (const SignRow &row : kSigns)
        if (family == row.family && key == row.key) return row.sign;
    return ValueSign::any;
}

// Hands out the static table itself. Its length is taken from the array, so a row added above is
// counted without a change here.
const KeyInfo *key_info_rows(size_t &count) {
    count = sizeof kKeys / sizeof kKeys[0];
    return kKeys;
}

// With no default in the switch, a compiler that checks enum switches can point out a new form
// that has no words yet.
const char *form_name(ValueForm form) {
    switch (form) {
        case F::number:
            return "number";
        case F::integer:
            return "whole number";
        case F::vector:
            return "vector (x, y, z)";
        case F::range:
            return "two numbers";
        case F::list:
            return "whole numbers";
        case F::text:
            return "text";
        case F::axis:
            return "x, y or z";
        case F::key:
            return "key name";
        case F::type:
            return "component type";
    }
    // Reached by a value that is no enumerator; the result is then empty, not null.
    return "";
}

std::string kind_label(int kind) {
    const std::string name = trel::section_kind_name(kind);
    std::string label = "[";
    // Shifts a to z to their ASCII capitals and leaves underscores and digits alone, whatever the
    // locale.
    for (char c : name) label += char(c >= 'a' && c <= 'z' ? c - 32 : c);
    // The "n" stands for the section's number. A prefix kind gets it when its name ends in "_";
    // otherwise the bracket closes at once.
    return label + (trel::section_kind_is_prefix(kind) && name.back() == '_' ? "n]" : "]");
}

// The first kind of a family gets the table of keys, and later ones get a sentence pointing back
// to it. Keys and their order come from the reader, so a row of kKeys whose key the reader does
// not list stays out of the reference.
std::string reference_key_lists() {
    std::string out;
    std::string done;  // families already listed, "|"-separated
    for (int kind = 0; kind < trel::section_kind_count(); ++kind) {
        const std::string name = trel::section_kind_name(kind);
        const std::string family = kind_family(name);
        const std::string header = kind_label(kind);
        // The bars on both sides make this a search for a whole name: "|attach|" does not count as
        // a family "att".
        if (done.find("|" + family + "|") != std::string::npos) {
            // "Above" holds while the kinds of one family follow one another in the reader's
            // table.
            out += "### " + header + "\n\nThe keys of the section above.\n\n";
            continue;
        }
        done += "|" + family + "|";
        out += "### " + header +
               "\n\n| key | value | unit | start | meaning |\n|---|---|---|---|---|\n";
        for (const std::string &key : trel::section_kind_keys(kind)) {
            // Asks by family, not by the kind's name: kKeys has no rows under "child_attach_".
            const KeyInfo *info = find_key_info(family, key);
            if (!info) {
                // A key without a row is still listed, so the gap shows in the reference.
                out += "| `" + key + "` | ? | | | (not described) |\n";
                continue;
            }
            out += "| `" + key + "` | " + form_name(info->form) + " | " + info->unit + " | " +
                   info->start + " | " + info->meaning + " |\n";
        }
        // The blank line ends the Markdown table before the next heading.
        out += "\n";
    }
    return out;
}

}  // namespace hwsim
