#include "scan.h"

#include <cstring>
#include <memory>

#include "working_copy.h"

namespace trel {
namespace {

using KeyHandler = void (*)(parse_info_rec &, const char *key);
using Step = void (*)(parse_info_rec &);

// A section kind: the test on the lower-cased section name, its key handler,
// what its header creates and its commit step (null: none).
struct SectionKind {
    const char *name;
    bool prefix;  // true: the name begins with `name`; false: equals it
    KeyHandler on_key;
    Step on_header;
    Step on_commit;
};

// Dispatch order: the first row whose test holds decides. The four exhaust
// prefixes share one key handler; each has its own commit step.
const SectionKind kSectionKinds[] = {
    {"config", false, config_key, nullptr, config_commit},
    {"vc", false, vc_key, nullptr, vc_commit},
    {"aerodynamics", false, aero_key, nullptr, nullptr},
    {"ex_main_", true, exhaust_key, nullptr, main_exhaust_commit},
    {"ex_retro_", true, exhaust_key, nullptr, retro_exhaust_commit},
    {"ex_hover_", true, exhaust_key, nullptr, hover_exhaust_commit},
    {"ex_att_", true, exhaust_key, nullptr, attitude_exhaust_commit},
    {"dock_", true, dock_key, dock_header, nullptr},
    {"robotic_arm", true, arm_key, nullptr, nullptr},
    {"anim_seq_", true, sequence_key, nullptr, sequence_commit},
    {"child_attach_", true, attachment_key, child_attachment_header, nullptr},
    {"parent_attach_", true, attachment_key, parent_attachment_header, nullptr},
    {"anim_comp_", true, component_key, nullptr, component_commit},
};

// The row of the first kind whose test holds, -1 none. Looked up once per
// header: the name does not change until the next one.
int find_kind(const char *section_name) {
    const int rows = int(sizeof kSectionKinds / sizeof kSectionKinds[0]);
    for (int i = 0; i < rows; ++i) {
        const SectionKind &kind = kSectionKinds[i];
        if (section_name[0] != kind.name[0]) continue;
        bool match = kind.prefix ? starts_with(section_name, kind.name)
                                 : std::strcmp(section_name, kind.name) == 0;
        if (match) return i;
    }
    return -1;
}

const SectionKind *kind_of(const parse_info_rec &state) {
    return state.section_kind < 0 ? nullptr : &kSectionKinds[state.section_kind];
}

// End of the file, first step: a set of touchdown points given only for
// launch or only for landing serves for both.
void complete_touchdown_sets(const parse_info_rec &state) {
    WorkingCopy &w = working();
    if (state.parse.launch_points_given && !state.parse.land_points_given)
        w.td[1] = w.td[0];
    else if (state.parse.land_points_given && !state.parse.launch_points_given)
        w.td[0] = w.td[1];
}

// Key lines of no section kind are not even split: nothing reads them.
void handle_key_line(parse_info_rec &state, int n) {
    const SectionKind *kind = kind_of(state);
    if (!kind) return;
    split_tokens(state.text, n);
    kind->on_key(state, line_key(state.text));
}

}  // namespace

void commit_section(parse_info_rec &state) {
    // The commit names are such that at most one kind's commit applies.
    const SectionKind *kind = kind_of(state);
    if (kind && kind->on_commit) kind->on_commit(state);
}

void begin_section(parse_info_rec &state) {
    // The name is the trimmed header line without its first and last
    // character, whatever they are; the inside keeps its blanks.
    char header[kLineSize];
    std::memcpy(header, state.text.line, kLineSize);
    trim_in_place(header);
    size_t n = std::strlen(header);
    commit_section(state);
    if (n < 2) {
        state.section_name[0] = 0;
    } else {
        std::memcpy(state.section_name, header + 1, n - 2);
        state.section_name[n - 2] = 0;
        lower_in_place(state.section_name);
    }
    state.section_kind = find_kind(state.section_name);
    state.section.reset();
    const SectionKind *kind = kind_of(state);
    if (kind && kind->on_header) kind->on_header(state);
}

bool read_definition(const char *path, const char *vessel_name) {
    // About a quarter of a megabyte: one per parse, on the heap.
    std::unique_ptr<parse_info_rec> state(new parse_info_rec());
    begin_definition(vessel_name);
    FileBuffer file;
    if (!load_file(path, file)) return false;
    do {
        int n = next_line(file, state->text);
        switch (classify_line(state->text)) {
            case LineClass::ignored:
            case LineClass::comment:
                break;
            case LineClass::header:
                begin_section(*state);
                break;
            case LineClass::key:
                handle_key_line(*state, n);
                break;
        }
    } while (!file.at_end());
    complete_touchdown_sets(*state);
    commit_section(*state);
    return true;
}

}  // namespace trel
