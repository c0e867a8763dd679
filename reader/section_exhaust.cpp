// The exhaust sections ([EX_MAIN_n], [EX_RETRO_n], [EX_HOVER_n], [EX_ATT_n])
// that put flames on the thrusters a [CONFIG] commit creates
// (config_thrusters.cpp). An attitude flame names its thruster by axis and
// sense.
#include <cstring>

#include "key_index.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

// Which attitude thruster a flame belongs to. Rows: axis (x, y, z) and the
// sense along it (0 or 1); columns: the other sense, -1 or 0 / 1. For the z
// axis the other sense is not consulted (both columns are equal).
constexpr int kNoThruster = -1;
const int kByRotation[3][2][2] = {
    {{4, 5}, {7, 6}},    // x
    {{11, 10}, {8, 9}},  // y
    {{2, 2}, {0, 0}},    // z
};
const int kByTranslation[3][2][2] = {
    {{4, 7}, {5, 6}},      // x
    {{11, 8}, {10, 9}},    // y
    {{13, 13}, {12, 12}},  // z
};

int choose(const int table[3][2][2], int32_t axis, int32_t sense, int32_t other_sense) {
    if (axis < 0 || axis > 2 || sense < 0 || sense > 1) return kNoThruster;
    if (axis == 2) return table[2][sense][0];
    if (other_sense == -1 || other_sense == 0) return table[axis][sense][0];
    if (other_sense == 1) return table[axis][sense][1];
    return kNoThruster;
}

// A rotation axis takes precedence over any translation axis.
int attitude_offset(const SectionValues &v) {
    if (v.rot_axis != -1) return choose(kByRotation, v.rot_axis, v.rot_sense, v.lin_sense);
    if (v.lin_axis != -1) return choose(kByTranslation, v.lin_axis, v.lin_sense, v.rot_sense);
    return kNoThruster;
}

void add_flame(const ParseState &state, int32_t thruster) {
    const SectionValues &v = state.section;
    append_exhaust(thruster, v.exhaust_off, v.exhaust_dir, v.exhaust_length, v.exhaust_width);
}

void exhaust_on(const ParseState &state, int32_t thruster) {
    if (thruster != -1)
        add_flame(state, thruster);
    else
        note(state, Note::flame_no_thruster);
}

// "x", "y" or "z" (trimmed, any case) to 0, 1 or 2; other text leaves `axis`.
void read_axis(const LineText &text, int32_t &axis) {
    const char *begin = value_text(text, 1), *end = begin + value_length(text, 1);
    trim_extent(begin, end);
    const char c = hw::ascii_lower(*begin);
    if (end - begin == 1 && c >= 'x' && c <= 'z') axis = c - 'x';
}

const KeyRow<SectionValues> kExhaustKeys[] = {
    {"off", [](SectionValues &v, const LineText &t) { v.exhaust_off = value_vector(t); }},
    {"dir", [](SectionValues &v, const LineText &t) { v.exhaust_dir = value_vector(t); }},
    {"length", [](SectionValues &v, const LineText &t) { v.exhaust_length = value_number(t, 1); }},
    {"width", [](SectionValues &v, const LineText &t) { v.exhaust_width = value_number(t, 1); }},
    {"rot_axis", [](SectionValues &v, const LineText &t) { read_axis(t, v.rot_axis); }},
    {"lin_axis", [](SectionValues &v, const LineText &t) { read_axis(t, v.lin_axis); }},
    {"rot_cw", [](SectionValues &v, const LineText &t) { v.rot_sense = value_int(t, 1); }},
    {"lin_cw", [](SectionValues &v, const LineText &t) { v.lin_sense = value_int(t, 1); }},
};

const KeyIndex kExhaustIndex(kExhaustKeys);

}  // namespace

int exhaust_key(ParseState &state, const char *key) {
    const auto *entry = kExhaustIndex.find(key, state.text.key_hash);
    if (entry) entry->handle(state.section, state.text);
    return entry ? int(entry - kExhaustKeys) : -1;
}

void exhaust_key_names(KeyNames &out) {
    add_key_names(kExhaustKeys, out);
}

void main_exhaust_commit(ParseState &state) {
    exhaust_on(state, state.parse.main_thruster);
}
void retro_exhaust_commit(ParseState &state) {
    exhaust_on(state, state.parse.retro_thruster);
}
void hover_exhaust_commit(ParseState &state) {
    exhaust_on(state, state.parse.hover_thruster);
}

void attitude_exhaust_commit(ParseState &state) {
    if (state.parse.first_attitude == -1) {
        note(state, Note::flame_no_thruster);
        return;
    }
    int k = attitude_offset(state.section);
    if (k != kNoThruster)
        add_flame(state, state.parse.first_attitude + k);
    else if (state.section.rot_axis == -1 && state.section.lin_axis == -1)
        note(state, Note::attitude_bad_axis);
    else
        note(state, Note::attitude_bad_sense);
}

}  // namespace trel
