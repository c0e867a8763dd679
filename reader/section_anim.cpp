// [ANIM_SEQ_n] and [ANIM_COMP_n]: animation sequences and their components.
// Both are created by the commit step, from the values their section
// collected; a component can only refer to a sequence committed before it.
#include <cstring>

#include "key_index.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

// The sequence key: DirectInput scan codes of the keys a definition may name.
struct KeyCode {
    const char *text;
    int32_t code;
};

// Texts are lower case because key_code lowers the typed character before comparing. No row may
// use code 0, which key_code returns for no match.
const KeyCode kKeyCodes[] = {
    {"a", 30}, {"b", 48}, {"g", 34}, {"j", 36}, {"k", 37}, {"l", 38},
    {"s", 31}, {"0", 11}, {"1", 2},  {"2", 3},  {"3", 4},  {"4", 5},
    {"5", 6},  {"6", 7},  {"7", 8},  {"8", 9},  {"9", 10},
};

// The key text trimmed, then matched without regard to letter case.
int32_t key_code(const char *key_text) {
    // The length scan stops at kTokenSize - 1 characters, so a text without a NUL in that range
    // still ends.
    const char *begin = key_text, *end = key_text + strnlen(key_text, kTokenSize - 1);
    trim_extent(begin, end);
    const size_t n = size_t(end - begin);
    for (const KeyCode &entry : kKeyCodes) {
        // The NUL of a table text differs from any typed character, so a longer typed text stops
        // the walk there and nothing past the table text is read.
        size_t i = 0;
        while (i < n && entry.text[i] == hw::ascii_lower(begin[i])) ++i;
        // Both texts must end together: " G " trims to "G" and gives 34, while "10" fails at "1"
        // because text is left over. An empty text matches no row.
        if (i == n && entry.text[n] == 0) return entry.code;
    }
    return 0;  // no key
}

// The component types: how the collected vectors become ref and transform.
struct ComponentType {
    const char *text;
    int32_t type;
    // Pointers to members: a row names the section field to read, and component_commit applies it
    // to the values collected. A null ref is tested there, but transform is not, so each row has
    // to set it.
    kx_vector SectionValues::*ref;  // null: (0, 0, 0)
    kx_vector SectionValues::*transform;
    bool has_angle;
};

// Rotations take their ref from "rot_pnt", scales from "ref". The texts are lower case to suit the
// "type" handler, which lowers what it stores.
const ComponentType kComponentTypes[] = {
    {"rotate", 0, &SectionValues::rot_pnt, &SectionValues::comp_rot_axis, true},
    {"rotation", 0, &SectionValues::rot_pnt, &SectionValues::comp_rot_axis, true},
    {"translate", 1, nullptr, &SectionValues::shift, false},
    {"translation", 1, nullptr, &SectionValues::shift, false},
    {"scale", 2, &SectionValues::ref, &SectionValues::scale, false},
};

const ComponentType *find_type(const char *text) {
    for (const ComponentType &entry : kComponentTypes)
        if (std::strcmp(text, entry.text) == 0) return &entry;
    return nullptr;
}

// Degrees to radians at extended precision, rounded to double (the append
// operation then rounds to float32).
double radians(double degrees) {
    const long double pi = 3.141592653589793238462643383279502884L;
    return static_cast<double>(static_cast<long double>(degrees) * pi / 180.0L);
}

// The tip points of the arm's grapple: tip_1 to tip_3, only once a joint exists.
void tip_key(const ParseState &state, const char *key) {
    const LineText &text = state.text;
    WorkingCopy &w = working();
    if (w.general.arm_count == 0) {
        note(state, Note::arm_key_before_joint);
        return;
    }
    const char digit[2] = {key[4], 0};
    kxhdll_arminfo &joint0 = w.arm[0];
    switch (text_to_int(digit)) {
        case 1:
            joint0.tip1 = value_vector(text);
            break;
        case 2:
            joint0.tip2 = value_vector(text);
            break;
        case 3:
            joint0.tip3 = value_vector(text);
            break;
        default:
            break;
    }
}

// A row's position is the number sequence_key answers, so inserting or moving rows changes those
// answers. The handlers just store values; the sequence itself is made in sequence_commit.
const KeyRow<SectionValues> kSequenceKeys[] = {
    {"key",
     [](SectionValues &v, const LineText &t) {
         copy_text(v.key_text, sizeof v.key_text, value_text(t, 1), value_length(t, 1));
     }},
    {"duration", [](SectionValues &v, const LineText &t) { v.duration = value_number(t, 1); }},
    {"init_pos", [](SectionValues &v, const LineText &t) { v.init_pos = value_number(t, 1); }},
    {"repeat", [](SectionValues &v, const LineText &t) { v.repeat = value_int(t, 1); }},
    {"pause", [](SectionValues &v, const LineText &t) { v.pause = value_int(t, 1); }},
};

// Nothing here touches the working copy, so the keys of a section may come in any order. Values
// that the chosen type does not use are ignored at the commit.
const KeyRow<SectionValues> kComponentKeys[] = {
    {"seq", [](SectionValues &v, const LineText &t) { v.seq = value_int(t, 1); }},
    {"groups",
     [](SectionValues &v, const LineText &t) { v.group_count = value_list(t, v.groups); }},
    {"range",
     [](SectionValues &v, const LineText &t) {
         v.range_from = value_number(t, 1);
         v.range_to = value_number(t, 2);
     }},
    {"rot_pnt", [](SectionValues &v, const LineText &t) { v.rot_pnt = value_vector(t); }},
    {"rot_axis", [](SectionValues &v, const LineText &t) { v.comp_rot_axis = value_vector(t); }},
    {"angle", [](SectionValues &v, const LineText &t) { v.angle = value_number(t, 1); }},
    {"type",
     [](SectionValues &v, const LineText &t) {
         const char *begin = value_text(t, 1), *end = begin + value_length(t, 1);
         trim_extent(begin, end);
         const size_t n = size_t(end - begin);  // a token is shorter than the field
         copy_text(v.type_text, sizeof v.type_text, begin, n);
         // find_type compares exactly, so blanks and letter case have to be gone by now: " Rotate"
         // is stored as "rotate".
         for (size_t i = 0; i < n; ++i) v.type_text[i] = hw::ascii_lower(v.type_text[i]);
     }},
    {"shift", [](SectionValues &v, const LineText &t) { v.shift = value_vector(t); }},
    {"scale", [](SectionValues &v, const LineText &t) { v.scale = value_vector(t); }},
    {"ref", [](SectionValues &v, const LineText &t) { v.ref = value_vector(t); }},
    {"parent", [](SectionValues &v, const LineText &t) { v.parent = value_int(t, 1); }},
};

// Both indexes must stay below their tables, since objects of one file are initialised in the
// order they are defined.
const KeyIndex kSequenceIndex(kSequenceKeys);
const KeyIndex kComponentIndex(kComponentKeys);

template <typename Index, typename Row, size_t N>
int dispatch(const Index &index, const Row (&rows)[N], ParseState &state, const char *key) {
    const auto *entry = index.find(key, state.text.key_hash);
    if (entry) entry->handle(state.section, state.text);
    return entry ? int(entry - rows) : -1;
}

// The number after the section name's prefix ("anim_seq_", "anim_comp_").
int32_t section_number(const ParseState &state, size_t prefix_length) {
    return text_to_int(state.section_name + prefix_length);
}

}  // namespace

int sequence_key(ParseState &state, const char *key) {
    return dispatch(kSequenceIndex, kSequenceKeys, state, key);
}

int component_key(ParseState &state, const char *key) {
    if (starts_with(key, "tip_")) {
        tip_key(state, key);
        // The row after the table's (component_key_names).
        const bool tip = key[4] >= '1' && key[4] <= '3' && key[5] == 0;
        return tip ? int(sizeof kComponentKeys / sizeof kComponentKeys[0]) : -1;
    }
    return dispatch(kComponentIndex, kComponentKeys, state, key);
}

void sequence_key_names(KeyNames &out) {
    add_key_names(kSequenceKeys, out);
}
void component_key_names(KeyNames &out) {
    add_key_names(kComponentKeys, out);
    // Added last to agree with the row number that component_key gives for tip keys.
    out.push_back("tip_N");
}

int key_code_count() {
    return int(sizeof kKeyCodes / sizeof kKeyCodes[0]);
}
// i must lie in 0 to key_code_count() - 1; neither this function nor key_code_value checks it.
const char *key_code_text(int i) {
    return kKeyCodes[i].text;
}
int32_t key_code_value(int i) {
    return kKeyCodes[i].code;
}

void sequence_commit(ParseState &state) {
    const SectionValues &v = state.section;
    // Sequences are numbered 0, 1, 2 ... in the order their sections end.
    if (section_number(state, std::strlen("anim_seq_")) != working().general.anim_count) {
        note(state, Note::sequence_out_of_order, working().general.anim_count);
        return;
    }
    // A duration below one second counts as one second.
    double speed = 1.0 / (v.duration > 1.0 ? v.duration : 1.0);
    const int32_t code = key_code(v.key_text);
    if (code == 0 && v.key_text[0]) note(state, Note::key_not_in_table);
    int32_t index = append_sequence(code, 0, speed, v.init_pos);
    kxhdll_animinfo &seq = working().anim[size_t(index)];
    seq.pause = v.pause;
    seq.state = v.pause == 1 ? -2 : 1;
    if (v.repeat == 1) {
        seq.repeat = 1;
        seq.state = 1;
    }
}

void component_commit(ParseState &state) {
    const SectionValues &v = state.section;
    if (v.seq < 0 || v.seq >= working().general.anim_count) {
        note(state, Note::component_no_sequence, v.seq);
        return;
    }
    const ComponentType *type = find_type(v.type_text);
    if (!type) {
        note(state, Note::component_unknown_type);
        return;
    }
    int32_t list = append_group_list(v.seq, v.groups, v.group_count);
    kx_vector ref = type->ref ? v.*(type->ref) : kx_vector{0, 0, 0};
    double angle = type->has_angle ? radians(v.angle) : 0.0;
    int32_t index = append_component(v.seq, type->type, list, v.parent, ref, v.*(type->transform),
                                     angle, v.range_from, v.range_to, 0);
    component(v.seq, index).id = section_number(state, std::strlen("anim_comp_"));
    note(state, Note::component_added, index);
}

}  // namespace trel
