// [DOCK_n], [CHILD_ATTACH_n], [PARENT_ATTACH_n] and [ROBOTIC_ARM]. Docks and
// attachment points are created by their header, so every such section gives
// one element in header order; the arm's joints are created by its keys.
#include <cstring>

#include "key_index.h"
#include "scan.h"
#include "working_copy.h"

namespace trel {
namespace {

kxhdll_dockinfo *current_dock(const ParseState &state) {
    if (state.section.dock < 0) return nullptr;
    return &working().dock[size_t(state.section.dock)];
}

kxhdll_attachinfo *current_attachment(const ParseState &state) {
    if (state.section.attachment < 0) return nullptr;
    return &working().attach[size_t(state.section.attachment)];
}

// Value 1, cleaned (quotes to blanks, trimmed), into a text field: the
// quotes at its ends are trimmed like blanks, those inside become blanks.
void set_clean_text(char *field, size_t size, const LineText &text) {
    const char *raw = value_text(text, 1);
    const char *begin = raw, *end = raw + value_length(text, 1);  // a token: 255 at most
    auto trimmed = [](char c) { return hw::is_blank_or_control(c) || c == '\'' || c == '"'; };
    while (begin < end && trimmed(*begin)) ++begin;
    while (end > begin && trimmed(end[-1])) --end;
    copy_text(field, size, begin, size_t(end - begin));
    for (char *c = field; *c; ++c)
        if (*c == '\'' || *c == '"') *c = ' ';
}

void add_attachment(ParseState &state, int32_t toparent) {
    state.section.attachment =
        append_attachment(toparent, 0, 0.0, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, nullptr, nullptr);
}

const KeyRow<kxhdll_dockinfo> kDockKeys[] = {
    {"pos", [](kxhdll_dockinfo &d, const LineText &t) { d.pos = value_vector(t); }},
    {"dir", [](kxhdll_dockinfo &d, const LineText &t) { d.dir = value_vector(t); }},
    {"rot", [](kxhdll_dockinfo &d, const LineText &t) { d.rot = value_vector(t); }},
};

const KeyRow<kxhdll_attachinfo> kAttachKeys[] = {
    {"pos", [](kxhdll_attachinfo &a, const LineText &t) { a.pos = value_vector(t); }},
    {"dir", [](kxhdll_attachinfo &a, const LineText &t) { a.dir = value_vector(t); }},
    {"rot", [](kxhdll_attachinfo &a, const LineText &t) { a.rot = value_vector(t); }},
    {"id", [](kxhdll_attachinfo &a, const LineText &t) { set_clean_text(a.id, sizeof a.id, t); }},
    {"name",
     [](kxhdll_attachinfo &a, const LineText &t) { set_clean_text(a.name, sizeof a.name, t); }},
    {"loose", [](kxhdll_attachinfo &a, const LineText &t) { a.loose = value_int(t, 1); }},
    {"range", [](kxhdll_attachinfo &a, const LineText &t) { a.range = value_number(t, 1); }},
};

const KeyIndex kDockIndex(kDockKeys);
const KeyIndex kAttachIndex(kAttachKeys);

// Joints 0 to d exist afterwards; new ones take the default values.
kxhdll_arminfo &joint(ParseState &state, int32_t d) {
    for (; state.parse.highest_joint < d; ++state.parse.highest_joint)
        append_joint(0.0, 180.0, 0, -1, -1);
    return working().arm[size_t(d)];
}

// Keyed by the key from its eighth character on.
const KeyRow<kxhdll_arminfo> kJointKeys[] = {
    {"_name",
     [](kxhdll_arminfo &j, const LineText &t) { set_clean_text(j.name, sizeof j.name, t); }},
    {"_seq", [](kxhdll_arminfo &j, const LineText &t) { j.seq = value_int(t, 1); }},
    {"_range",
     [](kxhdll_arminfo &j, const LineText &t) {
         j.range_min = value_number(t, 1);
         j.range_max = value_number(t, 2);
     }},
};

// "joint_" + one character d + ending. d is that single character converted
// as an integer (so a letter or blank is joint 0); the joints up to d are
// created whatever the ending.
int joint_key(ParseState &state, const char *key) {
    const char digit[2] = {key[6], 0};
    int32_t d = text_to_int(digit);
    const int32_t joints_before = state.parse.highest_joint;
    kxhdll_arminfo &j = joint(state, d);
    for (int32_t k = joints_before + 1; k <= d; ++k) note(state, Note::joint_added, k);
    const char *ending = key[6] ? key + 7 : key + 6;
    for (const KeyRow<kxhdll_arminfo> &entry : kJointKeys) {
        if (std::strcmp(ending, entry.key) == 0) {
            entry.handle(j, state.text);
            return int(&entry - kJointKeys);
        }
    }
    return -1;
}

// g counts only the points that hold children (toparent 0), in array order,
// among the points whose headers came before this line.
int32_t grapple_attachment(int32_t g) {
    const WorkingCopy &w = working();
    int32_t seen = 0;
    for (size_t i = 0; i < size_t(w.general.attach_count); ++i) {
        if (w.attach[i].toparent != 0) continue;
        if (seen++ == g) return int32_t(i);
    }
    return -1;
}

// Keys of joint 0 that place the grapple.
const KeyRow<kxhdll_arminfo> kGrappleKeys[] = {
    {"grap_seq", [](kxhdll_arminfo &j, const LineText &t) { j.grap_seq = value_int(t, 1); }},
    {"grap_attach", [](kxhdll_arminfo &j,
                       const LineText &t) { j.grap_attach = grapple_attachment(value_int(t, 1)); }},
};

const KeyIndex kGrappleIndex(kGrappleKeys);

}  // namespace

void dock_header(ParseState &state) {
    state.section.dock = append_dock({0, 0, 0}, {0, 0, 0}, {0, 0, 0});
}

void child_attachment_header(ParseState &state) {
    add_attachment(state, 1);
}
void parent_attachment_header(ParseState &state) {
    add_attachment(state, 0);
}

int dock_key(ParseState &state, const char *key) {
    const auto *entry = kDockIndex.find(key, state.text.key_hash);
    kxhdll_dockinfo *dock = current_dock(state);
    if (dock && entry) entry->handle(*dock, state.text);
    return entry ? int(entry - kDockKeys) : -1;
}

int attachment_key(ParseState &state, const char *key) {
    const auto *entry = kAttachIndex.find(key, state.text.key_hash);
    kxhdll_attachinfo *point = current_attachment(state);
    if (point && entry) entry->handle(*point, state.text);
    return entry ? int(entry - kAttachKeys) : -1;
}

int arm_key(ParseState &state, const char *key) {
    if (starts_with(key, "joint_")) return joint_key(state, key);
    const auto *entry = kGrappleIndex.find(key, state.text.key_hash);
    if (!entry) return -1;
    // Rows after the joint keys' (arm_key_names).
    const int row = int(sizeof kJointKeys / sizeof kJointKeys[0] + size_t(entry - kGrappleKeys));
    // The grapple keys act only once the arm has a joint.
    if (working().general.arm_count == 0) {
        note(state, Note::arm_key_before_joint);
        return row;
    }
    entry->handle(working().arm[0], state.text);
    return row;
}

void dock_key_names(KeyNames &out) {
    add_key_names(kDockKeys, out);
}
void attachment_key_names(KeyNames &out) {
    add_key_names(kAttachKeys, out);
}
void arm_key_names(KeyNames &out) {
    add_key_names(kJointKeys, out, "joint_N");
    add_key_names(kGrappleKeys, out);
}

}  // namespace trel
