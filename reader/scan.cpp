#include "scan.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "working_copy.h"

namespace trel {
namespace {

using KeyHandler = int (*)(ParseState &, const char *key);  // the key's row, -1 none
using Step = void (*)(ParseState &);
using Room = void (*)(Capacity &);

// A section kind: the test on the lower-cased section name, its key handler,
// what its header creates, its commit step (null: none), and the most
// elements one such section can add (null: none of its own).
struct SectionKind {
    const char *name;
    bool prefix;  // true: the name begins with `name`; false: equals it
    KeyHandler on_key;
    Step on_header;
    Step on_commit;
    Room room;
    void (*key_names)(KeyNames &);
};

// Dispatch order: the first row whose test holds decides. The four exhaust
// prefixes share one key handler; each has its own commit step. Surfaces
// and joints are bounded per file, not per section (start_room).
constexpr SectionKind kSectionKinds[] = {
    {"config", false, config_key, nullptr, config_commit,
     [](Capacity &c) {
         c.msh += 1;
         c.prop += 1;
         c.th += kConfigThrusters;
     },
     config_key_names},
    {"vc", false, vc_key, nullptr, vc_commit,
     [](Capacity &c) {
         c.msh += 1;
         c.vc += 1;
         c.mfds += 2;
     },
     vc_key_names},
    {"aerodynamics", false, aero_key, nullptr, nullptr, nullptr, aero_key_names},
    {"ex_main_", true, exhaust_key, nullptr, main_exhaust_commit, [](Capacity &c) { c.exh += 1; },
     exhaust_key_names},
    {"ex_retro_", true, exhaust_key, nullptr, retro_exhaust_commit, [](Capacity &c) { c.exh += 1; },
     exhaust_key_names},
    {"ex_hover_", true, exhaust_key, nullptr, hover_exhaust_commit, [](Capacity &c) { c.exh += 1; },
     exhaust_key_names},
    {"ex_att_", true, exhaust_key, nullptr, attitude_exhaust_commit,
     [](Capacity &c) { c.exh += 1; }, exhaust_key_names},
    {"dock_", true, dock_key, dock_header, nullptr, [](Capacity &c) { c.dock += 1; },
     dock_key_names},
    {"robotic_arm", true, arm_key, nullptr, nullptr, nullptr, arm_key_names},
    {"anim_seq_", true, sequence_key, nullptr, sequence_commit, [](Capacity &c) { c.anim += 1; },
     sequence_key_names},
    {"child_attach_", true, attachment_key, child_attachment_header, nullptr,
     [](Capacity &c) { c.attach += 1; }, attachment_key_names},
    {"parent_attach_", true, attachment_key, parent_attachment_header, nullptr,
     [](Capacity &c) { c.attach += 1; }, attachment_key_names},
    {"anim_comp_", true, component_key, nullptr, component_commit,
     [](Capacity &c) { c.components += 1; }, component_key_names},
};

// Room every parse needs whatever its headers say.
Capacity start_room() {
    Capacity c;
    c.air = kSurfaceSlots;
    c.arm = kMostJoints;
    return c;
}

constexpr size_t kKindCount = sizeof kSectionKinds / sizeof kSectionKinds[0];

// True when the text at [p, end) begins with `name` (lower-case) in any
// letter case.
bool begins_with(const char *p, const char *end, const char *name) {
    for (; *name; ++p, ++name)
        if (p == end || hw::ascii_lower(*p) != *name) return false;
    return true;
}

// An upper bound of what the file can add, from its header lines alone: a
// "[" that begins a line (after any carriage returns, which the line scan
// drops) is a header, and the first kind whose name its own begins with
// takes its room. A name that only begins like "config" counts as well; too
// much room is harmless, and a file that needs more than its room still
// parses (the array moves into a larger block).
Capacity plan_room(const FileBuffer &file) {
    Capacity room = start_room();
    const char *const start = file.bytes.get();
    const char *const end = start + file.size;
    for (const char *p = start; p < end; ++p) {
        p = static_cast<const char *>(std::memchr(p, '[', size_t(end - p)));
        if (!p) break;
        const char *before = p;
        while (before > start && before[-1] == '\r') --before;
        if (before != start && before[-1] != '\n') continue;
        const char first = p + 1 < end ? hw::ascii_lower(p[1]) : 0;
        for (const SectionKind &kind : kSectionKinds)
            if (kind.name[0] == first && begins_with(p + 1, end, kind.name)) {
                if (kind.room) kind.room(room);
                break;
            }
    }
    return room;
}

// The row of the first kind whose test holds, -1 none. Looked up once per
// header: the name does not change until the next one.
int find_kind(const char *section_name) {
    for (size_t i = 0; i < kKindCount; ++i) {
        const SectionKind &kind = kSectionKinds[i];
        if (kind.name[0] != section_name[0]) continue;  // most kinds differ there
        if (kind.prefix ? starts_with(section_name, kind.name) : same_text(section_name, kind.name))
            return int(i);
    }
    return -1;
}

const SectionKind *kind_of(const ParseState &state) {
    return state.section_kind < 0 ? nullptr : &kSectionKinds[state.section_kind];
}

// End of the file, first step: a set of touchdown points given only for
// launch or only for landing serves for both.
void complete_touchdown_sets(const ParseState &state) {
    WorkingCopy &w = working();
    if (state.parse.launch_points_given && !state.parse.land_points_given)
        w.td[1] = w.td[0];
    else if (state.parse.land_points_given && !state.parse.launch_points_given)
        w.td[0] = w.td[1];
}

// Key lines of no section kind are not even split: nothing reads them.
void handle_key_line(ParseState &state, int n) {
    const SectionKind *kind = kind_of(state);
    if (!kind) return;
    split_tokens(state.text, n);
    const char *key = line_key(state.text);
    const int row = kind->on_key(state, key);
    if (state.observer) state.observer->on_key(key, state.text, row);
}

}  // namespace

void commit_section(ParseState &state) {
    // The commit names are such that at most one kind's commit applies.
    const SectionKind *kind = kind_of(state);
    if (kind && kind->on_commit) kind->on_commit(state);
}

void begin_section(ParseState &state, int line_length) {
    // The name is the trimmed header line without its first and last
    // character, whatever they are; the inside keeps its blanks. The line's
    // text ends at a NUL inside it, if any.
    const char *begin = state.text.line;
    const char *end = begin + strnlen(begin, size_t(line_length));
    trim_extent(begin, end);
    const size_t n = size_t(end - begin);
    commit_section(state);
    if (n < 2)
        state.section_name[0] = 0;
    else
        lower_name(state.section_name, begin + 1, n - 2);
    state.section_kind = find_kind(state.section_name);
    state.section.reset();
    if (state.observer) state.observer->on_header(state.section_name, state.section_kind);
    const SectionKind *kind = kind_of(state);
    if (kind && kind->on_header) kind->on_header(state);
}

bool read_definition(const char *path, const char *vessel_name, ParseObserver *observer) {
    // About a quarter of a megabyte: one per parse, on the heap.
    std::unique_ptr<ParseState> state(new ParseState());
    state->observer = observer;
    // The file's block is kept for the next parse: reading into pages the
    // last parse already had costs far less than into fresh ones. It goes
    // when the library is unloaded.
    static FileBuffer file;
    if (!load_file(path, file)) {
        begin_definition(vessel_name);
        return false;
    }
    begin_definition(vessel_name, plan_room(file));
    do {
        int n = next_line(file, state->text);
        if (observer) observer->on_line(state->text.line, n);
        switch (classify_line(state->text)) {
            case LineClass::ignored:
            case LineClass::comment:
                break;
            case LineClass::header:
                begin_section(*state, n);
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

int section_kind_count() {
    return int(kKindCount);
}
const char *section_kind_name(int kind) {
    return kSectionKinds[kind].name;
}
bool section_kind_is_prefix(int kind) {
    return kSectionKinds[kind].prefix;
}
std::vector<std::string> section_kind_keys(int kind) {
    std::vector<std::string> list;
    kSectionKinds[kind].key_names(list);
    return list;
}

}  // namespace trel
