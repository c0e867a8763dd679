// The thrusters that a [CONFIG] commit creates, and the exhaust sections
// ([EX_MAIN_n], [EX_RETRO_n], [EX_HOVER_n], [EX_ATT_n]) that put flames on
// them. An attitude flame names its thruster by axis and sense.
#include <cstring>

#include "key_index.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

// The fourteen attitude thrusters; fixed positions and directions, whatever
// the vessel's size. Groups are the host's THGROUP_TYPE numbers.
struct AttitudeThruster {
    kx_vector pos;
    kx_vector dir;
    int32_t groups[2];
    int group_count;
    double thrust_factor;  // times the attitude thrust
};

const AttitudeThruster kAttitudeSet[kConfigThrusters - 3] = {
    {{-6, 0.7, -0.4}, {0, -1, 0}, {7}, 1, 1},  // bank left
    {{6, -0.7, -0.4}, {0, 1, 0}, {7}, 1, 1},   // bank left
    {{-6, -0.7, -0.4}, {0, 1, 0}, {8}, 1, 1},  // bank right
    {{6, 0.7, -0.4}, {0, -1, 0}, {8}, 1, 1},   // bank right
    {{0, 0, 15}, {0, 1, 0}, {3, 11}, 2, 1},    // pitch up, up
    {{0, 0, -15}, {0, -1, 0}, {3, 12}, 2, 1},  // pitch up, down
    {{0, 0, 15}, {0, -1, 0}, {4, 12}, 2, 1},   // pitch down, down
    {{0, 0, -15}, {0, 1, 0}, {4, 11}, 2, 1},   // pitch down, up
    {{0, 0, 15}, {1, 0, 0}, {6, 9}, 2, 1},     // yaw right, right
    {{0, 0, -15}, {-1, 0, 0}, {6, 10}, 2, 1},  // yaw right, left
    {{0, 0, 15}, {-1, 0, 0}, {5, 10}, 2, 1},   // yaw left, left
    {{0, 0, -15}, {1, 0, 0}, {5, 9}, 2, 1},    // yaw left, right
    {{0, 0, 0}, {0, 0, -1}, {14}, 1, 2},       // back
    {{0, 0, 0}, {0, 0, 1}, {13}, 1, 2},        // forward
};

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

void add_flame(const parse_info_rec &state, int32_t thruster) {
    const SectionValues &v = state.section;
    append_exhaust(thruster, v.exhaust_off, v.exhaust_dir, v.exhaust_length, v.exhaust_width);
}

void exhaust_on(const parse_info_rec &state, int32_t thruster) {
    if (thruster != -1)
        add_flame(state, thruster);
    else
        note(state, Note::flame_no_thruster);
}

// "x", "y" or "z" (trimmed, any case) to 0, 1 or 2; other text leaves `axis`.
void read_axis(const LineText &text, int32_t &axis) {
    char value[kTokenSize] = {};  // copy_text reads what a field held before
    copy_text(value, sizeof value, value_text(text, 1));
    trim_in_place(value);
    lower_in_place(value);
    if (value[0] >= 'x' && value[0] <= 'z' && value[1] == 0) axis = value[0] - 'x';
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

void create_thrusters(parse_info_rec &state) {
    const SectionValues &v = state.section;
    const double isp = v.isp;
    const int32_t main_group = 0, retro_group = 1, hover_group = 2;
    if (v.main_thrust != 0.0)
        state.parse.main_thruster =
            append_thruster({0, 0, 0}, {0, 0, 1}, 0, &main_group, 1, v.main_thrust, isp);
    if (v.retro_thrust != 0.0)
        state.parse.retro_thruster =
            append_thruster({0, 0, 0}, {0, 0, -1}, 0, &retro_group, 1, v.retro_thrust, isp);
    if (v.hover_thrust != 0.0)
        state.parse.hover_thruster =
            append_thruster({0, 0, 0}, {0, 1, 0}, 0, &hover_group, 1, v.hover_thrust, isp);
    if (v.attitude_thrust != 0.0) {
        for (int k = 0; k < kConfigThrusters - 3; ++k) {
            const AttitudeThruster &a = kAttitudeSet[k];
            int32_t index = append_thruster(a.pos, a.dir, 0, a.groups, a.group_count,
                                            a.thrust_factor * v.attitude_thrust, isp);
            if (k == 0) state.parse.first_attitude = index;
        }
    }
}

int exhaust_key(parse_info_rec &state, const char *key) {
    const auto *entry = kExhaustIndex.find(key, state.text.key_hash);
    if (entry) entry->handle(state.section, state.text);
    return entry ? int(entry - kExhaustKeys) : -1;
}

void exhaust_key_names(KeyNames &out) {
    add_key_names(kExhaustKeys, out);
}

void main_exhaust_commit(parse_info_rec &state) {
    exhaust_on(state, state.parse.main_thruster);
}
void retro_exhaust_commit(parse_info_rec &state) {
    exhaust_on(state, state.parse.retro_thruster);
}
void hover_exhaust_commit(parse_info_rec &state) {
    exhaust_on(state, state.parse.hover_thruster);
}

void attitude_exhaust_commit(parse_info_rec &state) {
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
