#include "scan.h"

#include <cstdint>
#include <cstring>
#include <memory>

#include "working_copy.h"

namespace trel {
namespace {

using KeyHandler = int (*)(parse_info_rec &, const char *key);  // the key's row, -1 none
using Step = void (*)(parse_info_rec &);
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

// A kind's name as two words of eight characters, so that a section name is
// tested against it in a few word operations: `name` lower-case and zero
// after its end, `fold` 0x20 where it has a letter (so that the same letter
// upper-case matches too), `mask` 0xFF at the characters compared. A prefix
// compares the name's characters, an exact name its NUL as well. Built by
// copying bytes, so the words are the same whatever the byte order.
struct NameWords {
    uint64_t name[2];
    uint64_t fold[2];
    uint64_t mask[2];
};
constexpr size_t kNameWordBytes = 16;
constexpr size_t kKindCount = sizeof kSectionKinds / sizeof kSectionKinds[0];

// Every name is shorter than the sixteen characters the words hold.
constexpr bool names_fit_words() {
    for (const SectionKind &kind : kSectionKinds) {
        size_t n = 0;
        while (kind.name[n]) ++n;
        if (n >= kNameWordBytes) return false;
    }
    return true;
}
static_assert(names_fit_words(), "a section kind's name fits the words that test it");

struct KindWords {
    NameWords prefix[kKindCount];  // for the pre-scan
    NameWords exact[kKindCount];   // the kinds' own tests
    // Bit k set: the name of row k begins with this (lower-case) character.
    uint16_t rows_by_first[256] = {};
    KindWords() {
        static_assert(kKindCount <= 16, "a bit for each row");
        for (size_t k = 0; k < kKindCount; ++k) {
            prefix[k] = words_of(kSectionKinds[k].name, false);
            exact[k] = words_of(kSectionKinds[k].name, !kSectionKinds[k].prefix);
            rows_by_first[static_cast<unsigned char>(kSectionKinds[k].name[0])] |=
                uint16_t(1u << k);
        }
    }
    static NameWords words_of(const char *name, bool with_end) {
        unsigned char bytes[3][kNameWordBytes] = {};
        const size_t n = std::strlen(name) + (with_end ? 1 : 0);
        for (size_t i = 0; i < n && i < kNameWordBytes; ++i) {
            bytes[0][i] = static_cast<unsigned char>(name[i]);
            bytes[1][i] = name[i] >= 'a' && name[i] <= 'z' ? 0x20 : 0;
            bytes[2][i] = 0xFF;
        }
        NameWords w;
        std::memcpy(w.name, bytes[0], kNameWordBytes);
        std::memcpy(w.fold, bytes[1], kNameWordBytes);
        std::memcpy(w.mask, bytes[2], kNameWordBytes);
        return w;
    }
};

const KindWords kKindWords;

// The number of the lowest bit set in `bits` (not 0).
inline int lowest_bit(unsigned bits) {
#if defined(__GNUC__)
    return __builtin_ctz(bits);
#else
    int k = 0;
    for (; !(bits & 1u); bits >>= 1) ++k;
    return k;
#endif
}

// True when the sixteen bytes at `text` (all of which may be read) hold
// the name as `w` describes it.
inline bool matches(const char *text, const NameWords &w) {
    uint64_t t[2];
    std::memcpy(t, text, kNameWordBytes);
    return ((((t[0] | w.fold[0]) ^ w.name[0]) & w.mask[0]) |
            (((t[1] | w.fold[1]) ^ w.name[1]) & w.mask[1])) == 0;
}

// An upper bound of what the file can add, from its header lines alone: a
// "[" that begins a line (after any carriage returns, which the line scan
// drops) is a header, and the kind its name can select takes its room. A
// name that only begins like "config" counts as well; too much room is
// harmless, and a file that needs more than its room still parses (the
// array moves into a larger block).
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
        if (p + 1 == end) break;
        // Sixteen bytes from p + 1 may be read: the file's block has room
        // after its end (kScanPadding).
        const char first = hw::ascii_lower(p[1]);
        for (unsigned rows = kKindWords.rows_by_first[static_cast<unsigned char>(first)]; rows;
             rows &= rows - 1) {
            const int k = lowest_bit(rows);
            if (matches(p + 1, kKindWords.prefix[k])) {
                if (kSectionKinds[k].room) kSectionKinds[k].room(room);
                break;
            }
        }
    }
    return room;
}

// The row of the first kind whose test holds, -1 none. Looked up once per
// header: the name does not change until the next one. The name lies in a
// buffer of kLineSize bytes, so sixteen of them may be read.
int find_kind(const char *section_name) {
    // The rows whose name begins with the same character, in row order.
    for (unsigned rows = kKindWords.rows_by_first[static_cast<unsigned char>(section_name[0])];
         rows; rows &= rows - 1) {
        const int i = lowest_bit(rows);
        if (matches(section_name, kKindWords.exact[i])) return i;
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
    const char *key = line_key(state.text);
    const int row = kind->on_key(state, key);
    if (state.observer) state.observer->on_key(key, state.text, row);
}

}  // namespace

void commit_section(parse_info_rec &state) {
    // The commit names are such that at most one kind's commit applies.
    const SectionKind *kind = kind_of(state);
    if (kind && kind->on_commit) kind->on_commit(state);
}

void begin_section(parse_info_rec &state, int line_length) {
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
    std::unique_ptr<parse_info_rec> state(new parse_info_rec());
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
