#include "sequence_watch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "hwhost/control.h"
#include "kx_var.h"
#include "platform/ascii.h"
#include "platform/win.h"
#include "run_keys.h"
#include "run_state.h"
#include "vector_text.h"

namespace hwsim {

namespace {

// Names a sequence key may have: the letters and digits, which name
// themselves, and the modifiers; key_code gives each its scan code.
const char *const kModifierNames[] = {"Shift", "RShift", "Ctrl", "RCtrl", "Alt", "RAlt"};

std::string key_name(unsigned code) {
    for (char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        if (key_code(std::string(1, c)) == code) return std::string(1, c);
    for (const char *name : kModifierNames)
        if (key_code(name) == code) return name;
    char buf[32];
    std::snprintf(buf, sizeof buf, "scan code %u", code);
    return buf;
}

// A sequence's key field: the key in bits 0-7, a modifier to hold in bits 8-15.
std::string binding_name(const kxhdll_animinfo &a) {
    const unsigned key = unsigned(a.key) & 0xFF, modifier = (unsigned(a.key) >> 8) & 0xFF;
    if (a.no_key || key == 0) return "no key";
    return "key " + (modifier ? key_name(modifier) + "+" + key_name(key) : key_name(key));
}

// Whether the vessel was made by hullwright: only then has it a definition
// with sequences and touchdown sets to show.
bool built_by_hullwright(const hwhost::Vessel &v) {
    return hw::ascii_same(hwhost::module_name(&v), "hullwright");
}

}  // namespace

bool read_sequences(const hwhost::Vessel &v, kxhdll_general &general, kxhdll_data &data) {
    std::string file = hwhost::class_config_file(v.class_name);
    if (file.empty()) return false;
    HMODULE reader = LoadLibraryA("modules\\trel.dll");
    if (!reader) return false;
    auto make_vessel = reinterpret_cast<make_vessel_fn>(
        reinterpret_cast<void (*)(void)>(GetProcAddress(reader, "make_vessel")));
    if (make_vessel) make_vessel(&general, &data, file.c_str(), v.name.c_str());
    // The result blocks are the reader's and stay valid while it is loaded:
    // the library is left loaded.
    return make_vessel != nullptr;
}

namespace {

// The arm's joints, each with the sequence that moves it, that sequence's
// key, and its value now: range_min at position 0 to range_max at 1, as the
// arm mode's debug line shows it. Which joint is selected is the module's
// own: after loading the arm mode is off and nothing shows it.
void print_arm_joints(const kxhdll_general &general, const kxhdll_data &data,
                      const std::vector<SequenceState> &states, std::FILE *out) {
    if (general.arm_count <= 0) return;
    // The grapple's attachment point: an index into all attachment points.
    const int32_t grapple = data.arm[0].grap_attach;
    std::string point = " (none)";
    if (grapple >= 0 && grapple < general.attach_count) {
        const char *id = data.attach[grapple].id;
        point = " (" + std::string(id, strnlen(id, sizeof data.attach[grapple].id)) + ")";
    } else if (grapple >= 0) {
        point = " (no such point)";
    }
    std::fprintf(out, "  arm joints: %d, grapple on attachment %d%s\n", general.arm_count, grapple,
                 point.c_str());
    std::fprintf(out,
                 "    (Space: arm mode; then Shift+Numpad 4/6 select a joint, "
                 "Shift+Numpad 2/8 move it, Shift+Numpad 0 grapples)\n");
    for (int32_t j = 0; j < general.arm_count; ++j) {
        const kxhdll_arminfo &joint = data.arm[j];
        const std::string name(joint.name, strnlen(joint.name, sizeof joint.name));
        const SequenceState *state = nullptr;
        for (const SequenceState &s : states)
            if (s.number == joint.seq) state = &s;
        std::fprintf(out, "    %d %s: sequence %d", j, name.empty() ? "(no name)" : name.c_str(),
                     joint.seq);
        if (!state || joint.seq < 0 || joint.seq >= general.anim_count) {
            std::fprintf(out, " (no such sequence), range %g to %g\n", joint.range_min,
                         joint.range_max);
            continue;
        }
        const double p = std::strtod(state->position.c_str(), nullptr);
        const double value = joint.range_min + p * (joint.range_max - joint.range_min);
        std::fprintf(out, " (%s), range %g to %g, at %.3f (position %s)\n",
                     binding_name(data.anim[joint.seq]).c_str(), joint.range_min, joint.range_max,
                     value, state->position.c_str());
    }
}

// Whether the module's assembly adds component `c` of `a`: with the
// hierarchy it adds ids 0 to total - 1, each sequence's first of an id.
bool assembled(const kxhdll_general &g, const kxhdll_animinfo &a, int32_t c, int32_t total) {
    if (!g.anim_hierarchy) return true;
    const int32_t id = a.comps[c].id;
    if (id < 0 || id >= total) return false;
    for (int32_t k = 0; k < c; ++k)
        if (a.comps[k].id == id) return false;
    return true;
}

// A sequence's components by id, in the order the definition gave them,
// those the assembly drops said so.
std::string component_ids(const kxhdll_general &g, const kxhdll_data &d, const kxhdll_animinfo &a) {
    if (a.comp_count <= 0 || !a.comps) return "no components";
    int32_t total = 0;
    for (int32_t s = 0; s < g.anim_count; ++s) total += std::max(d.anim[s].comp_count, 0);
    std::string ids = a.comp_count == 1 ? "component" : "components";
    for (int32_t c = 0; c < a.comp_count; ++c)
        ids += (c ? ", " : " ") + std::to_string(a.comps[c].id) +
               (assembled(g, a, c, total) ? "" : " (dropped)");
    return ids;
}

bool same_point(const kx_vector &a, const VECTOR3 &b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Both touchdown sets of the definition, the one the host holds now marked.
void print_touchdown_sets(const hwhost::Vessel &v, const kxhdll_general &general,
                          const kxhdll_data &data, std::FILE *out) {
    if (general.td_count <= 0 || !data.td) return;
    std::string gear =
        general.gear_anim >= 0
            ? "switched by sequence " + std::to_string(general.gear_anim) + " (gear_seq)"
            : "no gear sequence switches them";
    std::fprintf(out, "  touchdown sets: %d, %s\n", general.td_count, gear.c_str());
    const char *const names[] = {"launch", "land"};
    for (int32_t i = 0; i < general.td_count && i < 2; ++i) {
        const kxhdll_tdinfo &t = data.td[i];
        const bool held = same_point(t.pt1, v.touchdown[0]) && same_point(t.pt2, v.touchdown[1]) &&
                          same_point(t.pt3, v.touchdown[2]);
        std::fprintf(
            out, "    %s %s%s\n", names[i],
            (vector_text(t.pt1) + " " + vector_text(t.pt2) + " " + vector_text(t.pt3)).c_str(),
            held ? ", in use" : "");
    }
}

}  // namespace

std::vector<SequenceState> sequence_states(const std::vector<std::string> &saved) {
    std::vector<SequenceState> out;
    for (const std::string &line : saved) {
        int n, state;
        char position[64];
        if (std::sscanf(line.c_str(), "SEQ %d %d %63s", &n, &state, position) == 3)
            out.push_back(SequenceState{n, state, position});
    }
    return out;
}

void SequenceWatch::look(const char *when, std::FILE *out) {
    for (hwhost::Vessel *v : hwhost::vessels()) {
        std::vector<SequenceState> now = sequence_states(hwhost::saved_state_lines(v));
        auto it = seen_.find(v->name);
        if (it != seen_.end()) {
            const std::vector<SequenceState> &before = it->second;
            for (size_t i = 0; i < now.size() && i < before.size(); ++i)
                if (before[i].number == now[i].number && before[i].state != now[i].state)
                    std::fprintf(out, "%s %s seq %d: state %d -> %d at %s\n", when, v->name.c_str(),
                                 now[i].number, before[i].state, now[i].state,
                                 now[i].position.c_str());
        }
        seen_[v->name] = std::move(now);
    }
}

void print_sequences(hwhost::Vessel &v, std::FILE *out) {
    if (!built_by_hullwright(v)) {  // another module: its animations as the host holds them
        std::fprintf(out, "  animations: %zu\n", v.animations.size());
        for (size_t i = 0; i < v.animations.size(); ++i)
            if (!v.animations[i]->deleted)
                std::fprintf(out, "    %zu state %.4f, components %zu\n", i, v.animations[i]->state,
                             v.animations[i]->components.size());
        return;
    }
    std::vector<SequenceState> states = sequence_states(hwhost::saved_state_lines(&v));
    std::fprintf(out, "  sequences: %zu\n", states.size());
    kxhdll_general general;
    kxhdll_data data;
    std::memset(&general, 0, sizeof general);
    std::memset(&data, 0, sizeof data);
    const bool known = read_sequences(v, general, data);
    for (const SequenceState &s : states) {
        // The definition's sequence of that number, if the file was read.
        const kxhdll_animinfo *a = known && s.number >= 0 && s.number < general.anim_count
                                       ? &data.anim[s.number]
                                       : nullptr;
        const std::string key = a ? binding_name(*a) : "key unknown";
        const char *meaning = RunStateName(s.state);
        const std::string parts = a ? ", " + component_ids(general, data, *a) : "";
        std::fprintf(out, "    %d %s, state %d%s%s%s, position %s%s\n", s.number, key.c_str(),
                     s.state, *meaning ? " (" : "", meaning, *meaning ? ")" : "",
                     s.position.c_str(), parts.c_str());
    }
    if (!known) return;
    print_touchdown_sets(v, general, data, out);
    print_arm_joints(general, data, states, out);
}

}  // namespace hwsim
