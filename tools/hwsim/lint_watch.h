// hwsim lint's view of one parse: it watches the reader's parse of a
// definition (trel::ParseObserver), turns what the reader dropped or bent
// into findings at their lines, and keeps the lines where elements began
// for the checks made on the delivered records afterwards.
#ifndef HWSIM_LINT_WATCH_H
#define HWSIM_LINT_WATCH_H

#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "definition_file.h"
#include "lint_findings.h"
#include "lint_headers.h"
#include "lint_keys.h"
#include "observer.h"
#include "reader/line_text.h"

namespace hwsim {

struct KeyInfo;

// The keys the watch keeps an eye on, beyond their values.
enum class KeyRole {
    plain,
    meshname,
    seq,
    tip,
    duration,
    grap_attach,
    joint,
    hud,
    mfd_left,
    mfd_right,
    groups,      // a component's
    parent,      // a component's
    comp_range,  // a component's range
    rot_axis,    // an exhaust's
    lin_axis,
    rot_cw,
    lin_cw,
    flame_dir,
    launch_pt,  // [CONFIG]: a point of the launch set, or cog
    land_pt,
    gear_seq,
    seq_key  // a sequence's key
};

// What a value's text is as a number: the reader's own grammar tells.
using trel::NumberForm;

// The keys given in one section, by their identity (on_key): the rows of a
// kind's table below 64 in a bit set, the others (with a digit of their
// own) in a list.
class SectionKeys {
  public:
    // The line where `identity` was first given, or 0 when this one at
    // `line` is the first.
    int first_line(int identity, int line) {
        if (identity >= 0 && identity < kRows) {
            if (given_.test(size_t(identity))) return lines_[identity];
            given_.set(size_t(identity));
            lines_[identity] = line;
            return 0;
        }
        for (const auto &k : others_)
            if (k.first == identity) return k.second;
        others_.push_back({identity, line});
        return 0;
    }
    void clear() {
        given_.reset();
        others_.clear();
    }

  private:
    static constexpr int kRows = 64;  // more than any kind's table has
    std::bitset<kRows> given_;
    int lines_[kRows] = {};  // read only where given_ has the bit
    std::vector<std::pair<int, int>> others_;
};

// Where a delivered element came from.
struct ComponentSource {
    int line;  // its header
    int id;
    int seq;
    int index;        // within its sequence's components
    size_t name;      // where its section name begins in the watch's names
    int groups_line;  // the lines of its keys the reader took, 0 none
    int parent_line;
};

// Where a delivered flame came from: its header and its dir line (0 none).
struct FlameSource {
    int line;
    int dir_line;
    size_t name;  // where its section name begins in the watch's names
};

// A sequence's key line: the key's letter or digit in lower case, 0 for a
// text of more than one character (no key of the table).
struct SequenceKey {
    int line;
    size_t name;  // where its section name begins in the watch's names
    char key;
};

struct KeyUse {
    int line;
    std::string section;
    std::string value;  // value 1, trimmed
};

class DefinitionWatch : public trel::ParseObserver {
  public:
    explicit DefinitionWatch(Findings &findings);

    void on_line(const char *text, int length) override;
    void on_header(const char *section_name, int kind) override;
    void on_key(const char *key, const trel::LineText &text, int row) override;
    void on_note(trel::Note note, int32_t value) override;
    // After the parse: what only the whole file shows.
    void finish();
    // Whether the checks need the file's lines as stored: for lines the
    // reader may have cut, and the sections the module reads itself.
    bool needs_raw_lines() const { return !full_lines_.empty() || !module_sections.empty(); }
    void check_cut_lines(const FileLines &raw);
    // "[ANIM_COMP_3]": the section a component came from.
    std::string section_of(const ComponentSource &c) const { return name_label(c.name); }
    std::string section_of(const FlameSource &f) const { return name_label(f.name); }
    std::string section_of(const SequenceKey &k) const { return name_label(k.name); }

    std::vector<ComponentSource> components;
    std::vector<int> joint_lines;
    // The display key lines of each [VC] section, one cockpit element each.
    struct CockpitLines {
        int hud = 0, mfd_left = 0, mfd_right = 0;
    };
    std::vector<CockpitLines> cockpits;
    std::vector<KeyUse> mesh_names;    // meshname lines
    std::vector<KeyUse> tips;          // tip_N lines, by N - 1
    int config_line = 0, vc_line = 0;  // first [CONFIG] and [VC] headers
    std::vector<int> module_sections;  // [PAYLOAD_n] and [UMMU] header lines
    bool has_payload = false, has_crew = false;
    std::vector<FlameSource> flames;  // one per delivered flame, in order
    // The last line of a key of each touchdown set ("cog" for the launch
    // set), 0 none, and of gear_seq.
    int launch_line = 0, land_line = 0, gear_line = 0;
    std::vector<SequenceKey> sequence_keys;

  private:
    // What the watch does with a key of a section kind, by its row.
    struct KeyCheck {
        const KeyInfo *info;  // null: not described
        KeyRole role;
        bool numeric;     // its values are numbers
        bool whole;       // whole numbers
        size_t expected;  // values it takes, 0 for a list
        ValueSign sign;
    };
    struct Section {
        int line = 0;
        std::string name;  // lower-cased, as the reader holds it
        int kind = -1;
        const std::string *family = &kNone;
        bool vc = false, component = false, sequence = false, arm = false;
        bool exhaust = false, attitude = false;
        const KeyCheck *checks = nullptr;  // its kind's rows of key_checks_
        SectionKeys keys;
    };
    // A header whose name came before.
    struct Repeat {
        int line;
        size_t said;  // its label and text in repeat_texts_
    };
    static const std::string kNone;
    void check_line_start();
    void read_values(const trel::LineText &text, const KeyCheck &check);
    bool plain_numbers(const KeyCheck &check) const;
    void note_role(std::string_view key, KeyRole role);
    void note_exhaust_role(KeyRole role);
    void check_sign(std::string_view key, ValueSign sign);
    void check_range_order();
    void end_section();  // after its commit step's notes
    std::string digit_key_hint(const std::string &name, const std::vector<std::string> &keys) const;
    // The checks of a key's value, one per value form (kFormChecks).
    void check_value(std::string_view key, const KeyCheck &check);
    void check_count(std::string_view key, size_t expected);
    void check_numbers(std::string_view key, const KeyCheck &check);
    void check_scalar(std::string_view key, const KeyCheck &check);
    void check_list(std::string_view key, const KeyCheck &check);
    void check_axis(std::string_view key, const KeyCheck &check);
    void check_key_name(std::string_view key, const KeyCheck &check);
    void check_type(std::string_view key, const KeyCheck &check);
    using FormCheck = void (DefinitionWatch::*)(std::string_view, const KeyCheck &);
    static const FormCheck kFormChecks[];
    const std::string &lowered_first();
    // The notes of the reader's commit steps, by what they are about.
    void note_sequence(int32_t needed);
    void note_component(trel::Note note, int32_t value);
    void note_flame(trel::Note note);
    void check_header_line();
    void note_header(int kind);
    void check_repeated_sections();
    size_t name_here();  // the current section's name, kept for a later finding
    std::string name_label(size_t name) const { return label_of(component_names_.data() + name); }
    std::string label() const { return label_of(section_.name); }
    static std::string label_of(std::string_view name);

    Findings &findings_;
    int line_ = 0;
    std::string_view text_;  // the current line as the reader cut it, in its buffer
    Section section_;
    FirstHeaders first_headers_;
    std::vector<Repeat> repeats_;
    std::unordered_map<int, size_t> repeated_;  // the first line of a repeated name -> its texts
    std::vector<Findings::Said> repeat_texts_;
    std::string component_names_;  // component and flame section names, each ended by a NUL
    std::vector<std::pair<int, bool>> full_lines_;           // 255-character lines: line, a header
    std::vector<std::pair<int, int>> sequence_lines_;        // sequence headers: number, line
    std::vector<std::pair<int, ComponentSource>> homeless_;  // seq, component
    std::map<int, int> dropped_sequences_;                   // number -> header line
    bool seq_given_ = false;
    int seq_value_ = 0;
    // The key lines of the current section that its commit notes point at.
    struct SectionLines {
        int groups = 0, parent = 0, type = 0;
        int rot_axis = 0, lin_axis = 0;    // any value
        int rot_valid = 0, lin_valid = 0;  // the last of x, y or z
        int rot_cw = 0, lin_cw = 0, dir = 0;
        int rot_sense = -1, lin_sense = -1;
        bool flame_dropped = false;
    };
    SectionLines lines_;
    std::string type_text_ = "rotation";
    // The current key line's values (positions 1 on), trimmed, and for a key
    // of numbers their number forms: in a room for the most a line holds,
    // made once.
    struct LineValues {
        std::vector<std::string_view> text;
        std::vector<NumberForm> forms;
        size_t count = 0;
        size_t first_odd = 0;  // of a key of numbers: the first not plainly written
        size_t size() const { return count; }
        bool empty() const { return count == 0; }
        std::string_view operator[](size_t i) const { return text[i]; }
    };
    LineValues values_;
    std::vector<KeyCheck> key_checks_;  // the rows of every kind, one kind after the other
    // What a section kind is to the watch, by its row.
    struct KindFlags {
        bool config = false, vc = false, component = false, sequence = false, arm = false;
        bool parent_point = false;
        bool exhaust = false, attitude = false;
        bool adds = false;  // given again, its keys write into the same elements
        size_t name_length = 0;
        size_t first_key = 0;  // its first row in key_checks_
    };
    std::vector<KindFlags> kind_flags_;
    std::vector<std::string> families_;  // by section kind row
    std::string lowered_;
    int parent_points_ = 0;
};

}  // namespace hwsim

#endif  // HWSIM_LINT_WATCH_H
