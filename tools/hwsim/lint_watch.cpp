#include "lint_watch.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "lint_keys.h"
#include "platform/ascii.h"
#include "reader/line_text.h"

namespace hwsim {
namespace {

constexpr size_t kLongestLine = 255;  // characters the reader keeps of a line

// The lengths of the name prefixes the watch reads a number or digit after.
constexpr size_t kSequencePrefix = sizeof "anim_seq_" - 1;
constexpr size_t kComponentPrefix = sizeof "anim_comp_" - 1;
constexpr size_t kJointPrefix = sizeof "joint_" - 1;  // joint_N_seq
constexpr size_t kTipPrefix = sizeof "tip_" - 1;      // tip_N

// The number after a section name's prefix ("anim_seq_12": 12).
int section_number(const std::string &name, size_t prefix) {
    return trel::text_to_int(name.c_str() + std::min(prefix, name.size()));
}

// The keys with a digit of their own share their row: the digit makes them
// distinct, as one row per digit beyond the rows of any table.
constexpr int kRowsPerDigit = 1000;

// Changes ASCII letters alone; digits, underscores and bytes outside a to z stay as they are.
std::string upper(const std::string &text) {
    std::string out = text;
    for (char &c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return out;
}

// A whole number (NumberForm::whole) within the 32-bit range.
bool fits_int32(std::string_view text) {
    // The sign is remembered before it is removed, because the negative range reaches one further.
    // "-0002147483648" loses its sign and zeros, becomes "2147483648" and fits; the same digits
    // without the minus do not.
    const bool negative = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) text.remove_prefix(1);
    while (text.size() > 1 && text[0] == '0') text.remove_prefix(1);
    // Fewer than ten digits cannot pass the limit and more than ten always do, now that leading
    // zeros are gone. That leaves texts of exactly ten digits, where comparing as text gives the
    // same order as comparing as numbers.
    if (text.size() < 10) return true;
    if (text.size() > 10) return false;
    return text <= (negative ? "2147483648" : "2147483647");
}

// The sections the vessel module reads itself (lint_payload.cpp checks them).
bool read_by_module(const std::string &name) {
    if (name == "ummu") return true;
    // "payload_" needs at least one digit and nothing but digits after it: "payload_12" passes,
    // "payload_" and "payload_a" do not. The comparison is in lower case, so the name has to
    // arrive that way.
    if (name.compare(0, 8, "payload_") != 0 || name.size() == 8) return false;
    for (size_t i = 8; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

// Candidates for the spelling suggestion only. Whether a component is dropped is the reader's
// decision, which arrives as a note, so adding a name here does not make a type work.
const char *const kComponentTypes[] = {"rotation", "rotate", "translation", "translate", "scale"};

std::string key_table_text() {
    std::string out;
    for (int i = 0; i < trel::key_code_count(); ++i)
        out += std::string(i ? " " : "") + upper(trel::key_code_text(i));
    return out;
}

// "launch_ptN" with the digit of `key` in place of N (or 1), for suggestions.
std::string with_digit(const std::string &pattern, const std::string &key) {
    // The last digit in the key wins. For the pattern "joint_N_seq" and the mistyped key
    // "joint_2_sek" the candidate becomes "joint_2_seq", so the distance to the typed key counts
    // the real mistake and not the placeholder.
    char digit = '1';
    for (char c : key)
        if (c >= '0' && c <= '9') digit = c;
    std::string out = pattern;
    for (char &c : out)
        if (c == 'N') c = digit;
    return out;
}

// What a key of the reader's tables is to the watch.
KeyRole role_of(const std::string &family, const std::string &key) {
    if (key == "meshname") return KeyRole::meshname;
    if (family == "vc" && key == "hud") return KeyRole::hud;
    if (family == "vc" && key == "mfd_left") return KeyRole::mfd_left;
    if (family == "vc" && key == "mfd_right") return KeyRole::mfd_right;
    if (family == "anim_comp_" && key == "seq") return KeyRole::seq;
    if (family == "anim_comp_" && key == "tip_N") return KeyRole::tip;
    if (family == "anim_seq_" && key == "duration") return KeyRole::duration;
    if (family == "robotic_arm" && key == "grap_attach") return KeyRole::grap_attach;
    if (family == "robotic_arm" && key.compare(0, 6, "joint_") == 0) return KeyRole::joint;
    if (family == "anim_comp_" && key == "groups") return KeyRole::groups;
    if (family == "anim_comp_" && key == "parent") return KeyRole::parent;
    if (family == "anim_comp_" && key == "range") return KeyRole::comp_range;
    if (family == "anim_seq_" && key == "key") return KeyRole::seq_key;
    if (family == "exhaust" && key == "rot_axis") return KeyRole::rot_axis;
    if (family == "exhaust" && key == "lin_axis") return KeyRole::lin_axis;
    if (family == "exhaust" && key == "rot_cw") return KeyRole::rot_cw;
    if (family == "exhaust" && key == "lin_cw") return KeyRole::lin_cw;
    if (family == "exhaust" && key == "dir") return KeyRole::flame_dir;
    if (family == "config" && (key.compare(0, 9, "launch_pt") == 0 || key == "cog"))
        return KeyRole::launch_pt;
    if (family == "config" && key.compare(0, 7, "land_pt") == 0) return KeyRole::land_pt;
    if (family == "config" && key == "gear_seq") return KeyRole::gear_seq;
    return KeyRole::plain;
}

}  // namespace

// Gives section_.family something to point at after an unknown header, so the pointer is not null
// there.
const std::string DefinitionWatch::kNone;

DefinitionWatch::DefinitionWatch(Findings &findings)
    : findings_(findings), first_headers_(trel::section_kind_count()) {
    values_.text.resize(size_t(trel::kTokenCount));
    values_.forms.resize(size_t(trel::kTokenCount));
    for (int k = 0; k < trel::section_kind_count(); ++k) {
        families_.push_back(kind_family(trel::section_kind_name(k)));
        const std::string &f = families_.back();
        const std::string name = trel::section_kind_name(k);
        kind_flags_.push_back({f == "config", f == "vc", f == "anim_comp_", f == "anim_seq_",
                               f == "robotic_arm", name == "parent_attach_", f == "exhaust",
                               name == "ex_att_", f == "aerodynamics" || f == "robotic_arm",
                               name.size(), key_checks_.size()});
        for (const std::string &key : trel::section_kind_keys(k)) {
            const KeyInfo *info = find_key_info(f, key);
            const ValueForm form = info ? info->form : ValueForm::text;
            key_checks_.push_back({info, role_of(f, key), is_numeric(form),
                                   form == ValueForm::integer || form == ValueForm::list,
                                   expected_values(form), value_sign(f, key)});
        }
    }
}

// "anim_seq_0" becomes "[ANIM_SEQ_0]". An empty name gives an empty label rather than "[]".
std::string DefinitionWatch::label_of(std::string_view name) {
    std::string label;
    if (name.empty()) return label;
    label.reserve(name.size() + 2);
    label.push_back('[');
    for (char c : name) label.push_back(hw::ascii_upper(c));
    label.push_back(']');
    return label;
}

void DefinitionWatch::on_line(const char *text, int length) {
    // Counted before the return for empty lines, so that line_ stays the line number in the file.
    ++line_;
    // A view, not a copy: it holds good only while the caller keeps the characters in place.
    text_ = std::string_view(text, size_t(length));
    // Most lines begin with what they hold and are short: one test each.
    if (length == 0) return;
    if (line_ == 1 || hw::is_blank_or_control(text[0]) || size_t(length) == kLongestLine)
        check_line_start();
}

void DefinitionWatch::check_line_start() {
    const auto trimmed = [](std::string_view text) {
        return hw::trim_view(text, hw::is_blank_or_control);
    };
    // The reader keeps the bytes of a byte order mark and the blanks before
    // a "[": the line is a key line then.
    if (line_ == 1 && text_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        const std::string_view inside = trimmed(text_.substr(3));
        findings_.warn(line_, "",
                       !inside.empty() && inside[0] == '['
                           ? "a byte order mark before \"[\": the line is read as a key line, "
                             "so this section does not begin (save the file without a BOM)"
                           : "a byte order mark at the start of the file is read as text");
    } else if (hw::is_blank_or_control(text_[0])) {
        // text_[0] could be read because on_line returns early on an empty line. A line of blanks
        // alone trims to nothing, which is why inside is tested before its first character.
        const std::string_view inside = trimmed(text_);
        if (!inside.empty() && inside[0] == '[')
            findings_.warn(line_, "",
                           "blanks before \"[\": the line is read as a key line, so section " +
                               std::string(inside) + " does not begin");
    }
    // Perhaps cut: the file's own line tells (check_cut_lines).
    if (text_.size() == kLongestLine) full_lines_.push_back({line_, text_[0] == '['});
}

// Needs the file's own lines, as the reader's text cannot tell a line of exactly 255 characters
// from one cut to that length. It has to run after the last on_line call, when full_lines_ is
// complete.
void DefinitionWatch::check_cut_lines(const FileLines &raw) {
    for (const auto &full : full_lines_) {
        // Line numbers count from 1 and raw from 0. A number beyond the end of raw is passed over
        // instead of read.
        if (size_t(full.first) > raw.size()) continue;
        const std::string_view line = raw[size_t(full.first) - 1];
        size_t stored = line.size();  // without carriage returns
        // Each carriage return takes one off the count. A line of 256 characters that ends in one
        // stores 255 and is not reported; 300 characters without any are.
        for (char c : line) stored -= c == '\r';
        if (stored <= kLongestLine) continue;
        findings_.warn(full.first, "",
                       std::string(full.second ? "header line" : "line") + " of " +
                           std::to_string(stored) +
                           " characters: the reader keeps only the first 255");
    }
}

// Reads section_.name and section_.kind for its messages, so on_header has to set both before
// calling it.
void DefinitionWatch::check_header_line() {
    // As it should be: the line's first "]" is its last character.
    if (!text_.empty() && text_.back() == ']' && text_.find(']') + 1 == text_.size()) return;
    // Trimming lets blanks after the "]" pass: "[VC]  " is fine, while "[VC] left seat" is
    // reported as text after the bracket.
    const std::string_view line = hw::trim_view(text_, hw::is_blank_or_control);
    const size_t close = line.find(']');
    if (close != std::string_view::npos && close + 1 == line.size()) return;
    const std::string kind = section_.kind < 0 ? "which is no section kind"
                                               : "a section of kind " + kind_label(section_.kind);
    if (close == std::string::npos) {
        findings_.warn(
            line_, "",
            "header without \"]\": the name is read as " + quoted(section_.name) + ", " + kind);
    } else if (close + 1 < line.size()) {
        findings_.warn(line_, "",
                       "text after \"]\": the name is read as " + quoted(section_.name) + ", " +
                           kind + " (put comments on a line of their own)");
    }
}

void DefinitionWatch::on_header(const char *section_name, int kind) {
    end_section();
    lines_ = SectionLines{};
    section_.line = line_;
    section_.name = section_name;
    section_.kind = kind;
    section_.family = kind < 0 ? &kNone : &families_[size_t(kind)];
    const KindFlags flags = kind < 0 ? KindFlags{} : kind_flags_[size_t(kind)];
    section_.checks = kind < 0 ? nullptr : key_checks_.data() + flags.first_key;
    section_.vc = flags.vc;
    section_.component = flags.component;
    section_.sequence = flags.sequence;
    section_.arm = flags.arm;
    section_.exhaust = flags.exhaust;
    section_.attitude = flags.attitude;
    section_.keys.clear();
    if (section_.component) {
        seq_given_ = false;
        seq_value_ = 0;
        type_text_ = "rotation";
    }
    const size_t problems_before = findings_.size();
    check_header_line();
    const bool module = kind < 0 && read_by_module(section_.name);
    if (module) {
        module_sections.push_back(line_);
        (section_.name == "ummu" ? has_crew : has_payload) = true;
    }
    if (kind < 0 && findings_.size() == problems_before && !module) {
        std::string stem = section_.name;
        while (!stem.empty() && stem.back() >= '0' && stem.back() <= '9') stem.pop_back();
        std::vector<std::string> names;
        for (int k = 0; k < trel::section_kind_count(); ++k)
            names.push_back(trel::section_kind_name(k));
        std::string best = closest(stem, names);
        if (!best.empty() && best.back() == '_') best += section_.name.substr(stem.size());
        findings_.warn(line_, label(),
                       "unknown section kind " + label() + ": its keys are ignored" +
                           did_you_mean(upper(best), "[", "]"));
    }
    if (flags.config && !config_line) config_line = line_;
    if (section_.vc && !vc_line) vc_line = line_;
    if (section_.vc) cockpits.emplace_back();
    // Components may share a number across sequences: check_components
    // looks at the ids within each sequence.
    if (kind >= 0 && !section_.component) note_header(kind);
    if (section_.sequence)
        sequence_lines_.push_back({section_number(section_.name, kSequencePrefix), line_});
    if (flags.parent_point) ++parent_points_;
}

void DefinitionWatch::note_header(int kind) {
    // Gives 0 when the name is new, otherwise the line where it first stood. That line also serves
    // as the key under which the shared message is found.
    const int first = first_headers_.first_line(kind, kind_flags_[size_t(kind)].name_length,
                                                section_.name, line_);
    if (first == 0) return;
    // Every repeat of one name says the same: its label and text are made
    // once, at its first repeat (a file may repeat a few names thousands of
    // times).
    auto said = repeated_.find(first);
    if (said == repeated_.end()) {
        std::string text;
        text.reserve(section_.name.size() + 90);
        text.append(label()).append(" given again (first at line ");
        text.append(std::to_string(first));
        text.append(kind_flags_[size_t(kind)].adds ? "): its keys write into the same elements"
                                                   : "): this makes a second element of its kind");
        said = repeated_.emplace(first, repeat_texts_.size()).first;
        repeat_texts_.push_back(findings_.keep(label(), std::move(text)));
    }
    // A repeat stores just its own line and the index of the shared message;
    // check_repeated_sections puts the two together.
    repeats_.push_back({line_, said->second});
}

// Sections given twice, said in file order at the end.
void DefinitionWatch::check_repeated_sections() {
    // Room is made in one go, since a file may bring thousands of repeats.
    findings_.reserve_more(repeats_.size());
    for (const Repeat &again : repeats_)
        findings_.add_said(again.line, Severity::warning, repeat_texts_[again.said]);
}

void DefinitionWatch::on_key(const char *key_text, const trel::LineText &text, int row) {
    // The reader keeps the key's length; a NUL inside ends its text.
    const size_t length = size_t(trel::token_length(text, 0));
    const void *nul = text.has_nul ? std::memchr(key_text, 0, length) : nullptr;
    const std::string_view key(key_text,
                               nul ? size_t(static_cast<const char *>(nul) - key_text) : length);
    if (row < 0) {
        const std::string name(key);
        findings_.warn(line_, label(),
                       "unknown key " + quoted(name) + " in " + label() + ": ignored" +
                           digit_key_hint(name, trel::section_kind_keys(section_.kind)));
        return;
    }
    const KeyCheck check = section_.checks[row];
    const KeyRole role = check.role;
    // The key's identity in its section: its row, and for the keys with a
    // digit in their name (joint_N_seq, tip_N) the digit too.
    int identity = row;
    if (role == KeyRole::joint) identity += kRowsPerDigit * key[kJointPrefix];
    if (role == KeyRole::tip) identity += kRowsPerDigit * key[kTipPrefix];
    const int first = section_.keys.first_line(identity, line_);
    if (first)
        findings_.warn(line_, label(),
                       "key " + quoted(std::string(key)) + " given again in " + label() +
                           " (first at line " + std::to_string(first) + "): the last one wins");
    read_values(text, check);
    // A text takes anything: nothing to check.
    const bool text_form = check.info && check.info->form == ValueForm::text;
    const size_t said = findings_.size();
    if (!text_form && !plain_numbers(check)) check_value(key, check);
    // A value said to be wrong already needs no word on its sign.
    if (check.sign != ValueSign::any && findings_.size() == said) check_sign(key, check.sign);
    if (role != KeyRole::plain) note_role(key, role);
}

// What the watch keeps of the keys it keeps an eye on, for the checks on
// the delivered records, and the arm's grapple point.
void DefinitionWatch::note_role(std::string_view key, KeyRole role) {
    const std::string_view first = values_.empty() ? std::string_view() : values_[0];
    switch (role) {
        case KeyRole::hud:
            cockpits.back().hud = line_;
            break;
        case KeyRole::mfd_left:
            cockpits.back().mfd_left = line_;
            break;
        case KeyRole::mfd_right:
            cockpits.back().mfd_right = line_;
            break;
        case KeyRole::meshname:
            mesh_names.push_back(KeyUse{line_, label(), std::string(first)});
            break;
        case KeyRole::tip: {
            const size_t n = size_t(key[kTipPrefix] - '1');
            if (tips.size() <= n) tips.resize(n + 1, KeyUse{0, "", ""});
            tips[n] = KeyUse{line_, label(), std::string(first)};
            break;
        }
        case KeyRole::groups:
            lines_.groups = line_;
            break;
        case KeyRole::parent:
            lines_.parent = line_;
            break;
        case KeyRole::comp_range:
            check_range_order();
            break;
        case KeyRole::seq_key:
            sequence_keys.push_back(SequenceKey{
                line_, name_here(), first.size() == 1 ? hw::ascii_lower(first[0]) : '\0'});
            break;
        case KeyRole::launch_pt:
            launch_line = line_;
            break;
        case KeyRole::land_pt:
            land_line = line_;
            break;
        case KeyRole::gear_seq:
            gear_line = line_;
            break;
        case KeyRole::rot_axis:
        case KeyRole::lin_axis:
        case KeyRole::rot_cw:
        case KeyRole::lin_cw:
        case KeyRole::flame_dir:
            note_exhaust_role(role);
            break;
        case KeyRole::seq:
            seq_given_ = true;
            seq_value_ = trel::text_to_int(first.data(), first.size());
            break;
        case KeyRole::grap_attach: {
            const int g = trel::text_to_int(first.data(), first.size());
            if (g >= parent_points_)
                findings_.warn(
                    line_, label(),
                    "grap_attach = " + std::string(first) + " counts parent points from 0, and " +
                        std::to_string(parent_points_) +
                        " [PARENT_ATTACH_n] come before this line: the arm grapples nothing");
            break;
        }
        default:
            break;
    }
}

// The values of a key line (positions 1 on), trimmed, into values_ (whose
// room is kept from line to line); empty ones at the end (after a ")") are
// no values. With `numeric`, values_.forms holds the number form of each.
void DefinitionWatch::read_values(const trel::LineText &text, const KeyCheck &check) {
    // Written through plain pointers: the vectors' own ends would be
    // reloaded after every store, as the text's bytes may alias them.
    std::string_view *values = values_.text.data();
    NumberForm *forms = values_.forms.data();
    const bool numeric = check.numeric, whole = check.whole;
    // SIZE_MAX says that no odd value was found. Otherwise odd is the position of the first value
    // that is not plainly written, which plain_numbers compares with the count.
    size_t n = 0, odd = SIZE_MAX;
    // The line's own tokens, as value_text and token_length give them for
    // the positions the line fills.
    const int count = text.count;
    // Token 0 is the key itself, so token i becomes value i - 1.
    for (int i = 1; i < count; ++i, ++n) {
        const char *b = text.tokens[i], *e = b + text.token_len[i];
        while (b < e && hw::is_blank_or_control(*b)) ++b;
        while (e > b && hw::is_blank_or_control(e[-1])) --e;
        values[n] = std::string_view(b, size_t(e - b));
        if (!numeric) continue;
        const NumberForm form = forms[n] = trel::number_form(values[n].data(), values[n].size());
        // Nine characters at most hold no whole number beyond 32 bits.
        const bool plain = whole ? form == NumberForm::whole && e - b <= 9
                                 : form == NumberForm::whole || form == NumberForm::decimal;
        if (!plain && odd == SIZE_MAX) odd = n;
    }
    while (n > 0 && values[n - 1].empty()) --n;
    values_.count = n;
    values_.first_odd = odd;
}

// The common line of a key of numbers: as many as it takes (for a list, no
// more than are read), each plainly written and in range. Nothing to say.
bool DefinitionWatch::plain_numbers(const KeyCheck &check) const {
    // A duration may be plainly written and still be below 1 s, so it goes to check_value whatever
    // its form.
    if (!check.numeric || check.role == KeyRole::duration) return false;
    const size_t n = values_.count;
    // An expected count of 0 means the key has no fixed number of values, and only the limit for
    // lists applies.
    if (check.expected ? n != check.expected : n > size_t(trel::kListMax)) return false;
    // An odd value beyond the count does no harm. If "1", "2" and an empty third value set
    // first_odd to 2, the empty one is then cut off, n is 2, and the line passes.
    return values_.first_odd >= n;
}

// By ValueForm, in its order: a text takes anything.
const DefinitionWatch::FormCheck DefinitionWatch::kFormChecks[] = {
    &DefinitionWatch::check_scalar,    // number
    &DefinitionWatch::check_scalar,    // integer
    &DefinitionWatch::check_scalar,    // vector
    &DefinitionWatch::check_scalar,    // range
    &DefinitionWatch::check_list,      // list
    nullptr,                           // text
    &DefinitionWatch::check_axis,      // axis
    &DefinitionWatch::check_key_name,  // key
    &DefinitionWatch::check_type,      // type
};

void DefinitionWatch::check_value(std::string_view key, const KeyCheck &check) {
    static_assert(std::size(kFormChecks) == size_t(ValueForm::type) + 1,
                  "a check for every value form");
    if (!check.info) return;
    const FormCheck form_check = kFormChecks[size_t(check.info->form)];
    if (form_check) (this->*form_check)(key, check);
}

// As many values as the key takes: fewer read 0, more are ignored, and
// whole numbers one too many read as a decimal comma.
void DefinitionWatch::check_count(std::string_view key, size_t expected) {
    const LineValues &values = values_;
    const size_t given = values.size();
    const auto takes = [&] {
        return quoted(std::string(key)) + " takes " + std::to_string(expected) + " value" +
               (expected > 1 ? "s" : "") + ", the line gives " + std::to_string(given);
    };
    bool comma = given > expected && given <= expected * 2;
    for (size_t i = 0; comma && i < given; ++i) comma = values.forms[i] == NumberForm::whole;
    if (given < expected) {
        findings_.warn(line_, label(), takes() + ": the missing ones read 0");
    } else if (comma) {
        std::string joined;
        for (size_t i = 0; i < given; ++i) joined.append(i ? "," : "").append(values[i]);
        findings_.warn(line_, label(),
                       quoted(std::string(key)) + ": a decimal comma? " + quoted(joined) +
                           " splits at \",\" into " + std::to_string(given) +
                           " values, of which the first " +
                           (expected == 1 ? std::string("is") : std::to_string(expected) + " are") +
                           " read; the decimal point is \".\"");
    } else if (given > expected) {
        findings_.warn(line_, label(), takes() + ": the rest is ignored");
    }
}

// Each value the reader takes is a number of the key's kind, in range.
void DefinitionWatch::check_numbers(std::string_view key, const KeyCheck &check) {
    const LineValues &values = values_;
    const bool whole = check.whole;
    const size_t used = check.expected ? std::min(check.expected, values.size()) : values.size();
    for (size_t i = 0; i < used; ++i) {
        const std::string_view v = values[i];
        const NumberForm form = values.forms[i];
        if (whole ? form != NumberForm::whole : form == NumberForm::none) {
            const std::string reads = whole ? std::to_string(trel::text_to_int(v.data(), v.size()))
                                            : number_text(trel::text_to_float(v.data(), v.size()));
            findings_.warn(line_, label(),
                           quoted(std::string(key)) + ": " + quoted(std::string(v)) + " is not a " +
                               (whole ? "whole number" : "number") + "; it reads as " + reads);
        } else if (whole && !fits_int32(v)) {
            findings_.warn(line_, label(),
                           quoted(std::string(key)) + ": " + std::string(v) + " is out of range");
        } else if (form == NumberForm::exponent && trel::text_to_float(v.data(), v.size()) == 0.0 &&
                   std::strtod(std::string(v).c_str(), nullptr) != 0.0) {
            // Beyond a double (or below its smallest): the reader gives 0.
            findings_.warn(line_, label(),
                           quoted(std::string(key)) + ": " + std::string(v) +
                               " is out of range; it reads as 0");
        }
    }
}

// A number, a whole number, a vector or a range: a fixed count of numbers.
void DefinitionWatch::check_scalar(std::string_view key, const KeyCheck &check) {
    check_count(key, check.expected);
    check_numbers(key, check);
    if (check.role != KeyRole::duration || values_.empty() || values_.forms[0] == NumberForm::none)
        return;
    // The reader's own conversion: what it takes for the duration.
    const std::string_view first = values_[0];
    if (trel::text_to_float(first.data(), first.size()) < 1.0)
        findings_.warn(line_, label(),
                       "duration " + std::string(first) + " s is below 1 s: it counts as 1 s");
}

void DefinitionWatch::check_list(std::string_view key, const KeyCheck &check) {
    check_numbers(key, check);
    if (values_.size() > size_t(trel::kListMax))
        findings_.warn(line_, label(),
                       quoted(std::string(key)) + ": only the first 50 numbers are read");
}

// The first value in lower case, as the reader compares letters.
const std::string &DefinitionWatch::lowered_first() {
    lowered_.assign(values_.empty() ? std::string_view() : values_[0]);
    for (char &c : lowered_) c = hw::ascii_lower(c);
    return lowered_;
}

void DefinitionWatch::check_axis(std::string_view key, const KeyCheck &) {
    const std::string &lowered = lowered_first();
    if (lowered != "x" && lowered != "y" && lowered != "z")
        findings_.warn(line_, label(),
                       quoted(std::string(key)) + ": " +
                           quoted(std::string(values_.empty() ? std::string_view() : values_[0])) +
                           " is not x, y or z: ignored");
}

void DefinitionWatch::check_key_name(std::string_view, const KeyCheck &) {
    if (values_.empty() || values_[0].empty()) return;
    const std::string &lowered = lowered_first();
    for (int i = 0, n = trel::key_code_count(); i < n; ++i)
        if (std::string_view(trel::key_code_text(i)) == lowered) return;
    findings_.warn(line_, label(),
                   "key " + quoted(std::string(values_[0])) +
                       " is not in the key table: the sequence gets no key; keys that work: " +
                       key_table_text());
}

// The type is said when the reader drops the component (note_component).
void DefinitionWatch::check_type(std::string_view, const KeyCheck &) {
    type_text_ = lowered_first();
    lines_.type = line_;
}

void DefinitionWatch::on_note(trel::Note note, int32_t value) {
    using trel::Note;
    switch (note) {
        case Note::sequence_out_of_order:
            note_sequence(value);
            break;
        case Note::component_no_sequence:
        case Note::component_unknown_type:
        case Note::component_added:
            note_component(note, value);
            break;
        case Note::key_not_in_table:
            break;  // said at the key's line
        case Note::flame_no_thruster:
        case Note::attitude_bad_axis:
        case Note::attitude_bad_sense:
            note_flame(note);
            break;
        case Note::arm_key_before_joint:
            findings_.warn(line_, label(),
                           "no arm joint yet: tip and grapple keys before the first joint_N_ key "
                           "are ignored");
            break;
        case Note::joint_added:
            joint_lines.push_back(line_);
            break;
    }
}

void DefinitionWatch::note_sequence(int32_t needed) {
    dropped_sequences_[section_number(section_.name, kSequencePrefix)] = section_.line;
    findings_.error(section_.line, label(),
                    "sequence dropped: sequences are numbered 0, 1, 2 ... in file order, and "
                    "the next one here is " +
                        std::to_string(needed));
}

void DefinitionWatch::note_component(trel::Note note, int32_t value) {
    const int id = section_number(section_.name, kComponentPrefix);
    if (note == trel::Note::component_no_sequence) {
        homeless_.push_back({value, ComponentSource{section_.line, id, value, -1, name_here(),
                                                    lines_.groups, lines_.parent}});
    } else if (note == trel::Note::component_unknown_type) {
        std::vector<std::string> types(std::begin(kComponentTypes), std::end(kComponentTypes));
        findings_.error(lines_.type ? lines_.type : section_.line, label(),
                        "unknown component type " + quoted(type_text_) +
                            ": the component is dropped" +
                            did_you_mean(closest(type_text_, types)));
    } else {
        components.push_back(ComponentSource{section_.line, id, seq_value_, value, name_here(),
                                             lines_.groups, lines_.parent});
        if (!seq_given_)
            findings_.warn(section_.line, label(),
                           "the component names no sequence (seq): it joins sequence 0");
    }
}

// A dropped flame is said at the key that dropped it: the axis or sense the
// reader could not use; at its header when that key is missing.
void DefinitionWatch::note_flame(trel::Note note) {
    lines_.flame_dropped = true;
    int line = 0;
    if (note == trel::Note::attitude_bad_axis) {
        line = std::max(lines_.rot_axis, lines_.lin_axis);
    } else if (note == trel::Note::attitude_bad_sense) {
        // The rotation axis wins; its sense must be 0 or 1, the other -1, 0 or 1.
        const bool rotation = lines_.rot_valid != 0;
        const int sense = rotation ? lines_.rot_sense : lines_.lin_sense;
        const int other = rotation ? lines_.lin_sense : lines_.rot_sense;
        const int sense_line = rotation ? lines_.rot_cw : lines_.lin_cw;
        const int other_line = rotation ? lines_.lin_cw : lines_.rot_cw;
        if (sense_line && sense != 0 && sense != 1)
            line = sense_line;
        else if (other_line && other != -1 && other != 0 && other != 1)
            line = other_line;
    }
    const char *why =
        note == trel::Note::flame_no_thruster
            ? "no thruster for this flame: no [CONFIG] before it created one (it needs "
              "fuel_mass, isp and a thrust other than 0); the flame is dropped"
        : note == trel::Note::attitude_bad_axis
            ? "the attitude flame names no axis (rot_axis or lin_axis = x, y or z): the flame "
              "is dropped"
            : "the attitude flame's sense (rot_cw, lin_cw) is not 0 or 1: the flame is dropped";
    findings_.error(line ? line : section_.line, label(), why);
}

void DefinitionWatch::note_exhaust_role(KeyRole role) {
    const std::string_view first = values_.empty() ? std::string_view() : values_[0];
    const bool axis =
        first.size() == 1 && hw::ascii_lower(first[0]) >= 'x' && hw::ascii_lower(first[0]) <= 'z';
    switch (role) {
        case KeyRole::rot_axis:
            lines_.rot_axis = line_;
            if (axis) lines_.rot_valid = line_;  // other text leaves the axis as it was
            break;
        case KeyRole::lin_axis:
            lines_.lin_axis = line_;
            if (axis) lines_.lin_valid = line_;
            break;
        case KeyRole::rot_cw:
            lines_.rot_cw = line_;
            lines_.rot_sense = trel::text_to_int(first.data(), first.size());
            break;
        case KeyRole::lin_cw:
            lines_.lin_cw = line_;
            lines_.lin_sense = trel::text_to_int(first.data(), first.size());
            break;
        default:
            lines_.dir = line_;
            break;
    }
}

// What only the section as a whole shows, once its commit step has spoken.
void DefinitionWatch::end_section() {
    if (!section_.exhaust) return;
    if (!lines_.flame_dropped)
        flames.push_back(FlameSource{section_.line, lines_.dir, name_here()});
    if (section_.attitude && lines_.rot_valid && lines_.lin_valid)
        findings_.warn(lines_.lin_valid, label(),
                       "the attitude flame names both rot_axis (line " +
                           std::to_string(lines_.rot_valid) +
                           ") and lin_axis: the rotation axis wins, lin_axis is ignored");
}

// Masses, sizes and moments of inertia above 0; thrusts and propellant not
// below it.
void DefinitionWatch::check_sign(std::string_view key, ValueSign sign) {
    const size_t used = std::min(values_.size(), values_.forms.size());
    for (size_t i = 0; i < used; ++i) {
        if (values_.forms[i] == NumberForm::none) continue;  // said as no number
        const std::string_view v = values_[i];
        const double x = trel::text_to_float(v.data(), v.size());
        if (sign == ValueSign::positive && x <= 0.0) {
            findings_.warn(line_, label(),
                           quoted(std::string(key)) + ": " + std::string(v) +
                               " is not above 0: a mass, a size or a moment of inertia must be");
            return;
        }
        if (sign == ValueSign::not_negative && x < 0.0) {
            findings_.warn(line_, label(),
                           quoted(std::string(key)) + ": " + std::string(v) +
                               " is negative: a thrust or a propellant mass cannot be");
            return;
        }
    }
}

// A component's range runs from its start to its end within the sequence.
void DefinitionWatch::check_range_order() {
    if (values_.size() < 2 || values_.forms[0] == NumberForm::none ||
        values_.forms[1] == NumberForm::none)
        return;
    const double from = trel::text_to_float(values_[0].data(), values_[0].size());
    const double to = trel::text_to_float(values_[1].data(), values_[1].size());
    if (from > to)
        findings_.warn(line_, label(),
                       "range (" + std::string(values_[0]) + ", " + std::string(values_[1]) +
                           "): its start is after its end, so the component never moves as "
                           "meant (give the smaller first)");
}

// For a key that differs from known ones only in its digits ("launch_pt4"),
// the numbers there are; otherwise the closest key.
std::string DefinitionWatch::digit_key_hint(const std::string &name,
                                            const std::vector<std::string> &keys) const {
    const auto without_digits = [](const std::string &text) {
        std::string out;
        for (char c : text)
            if (c < '0' || c > '9') out.push_back(c);
        return out;
    };
    const std::string stem = without_digits(name);
    std::vector<std::string> same, near;
    for (const std::string &k : keys) {
        if (stem != name && k != stem && without_digits(k) == stem) same.push_back(k);
        // A key with "N" whose digit the reader does not take ("tip_7").
        const std::string with = with_digit(k, name);
        if (with == name) return "; " + k + " takes no " + name.substr(k.find('N'), 1);
        near.push_back(with);
    }
    if (same.empty()) return did_you_mean(closest(name, near));
    if (same.size() == 1) return "; only " + same[0] + " exists";
    return "; only " + same.front() + (same.size() == 2 ? " and " : " to ") + same.back() +
           " exist";
}

// Names lie one after another in a single text, each ended by a NUL. The offset returned stays
// valid when that text grows and moves, which a pointer would not.
size_t DefinitionWatch::name_here() {
    const size_t at = component_names_.size();
    component_names_.append(section_.name).push_back('\0');
    return at;
}

void DefinitionWatch::finish() {
    end_section();
    check_repeated_sections();
    for (const auto &entry : homeless_) {
        const int seq = entry.first;
        const ComponentSource &c = entry.second;
        auto dropped = dropped_sequences_.find(seq);
        int later = 0;  // the first header of that number
        for (const auto &n : sequence_lines_)
            if (n.first == seq) {
                later = n.second;
                break;
            }
        std::string why;
        if (dropped != dropped_sequences_.end())
            why = "its sequence " + std::to_string(seq) + " was dropped (line " +
                  std::to_string(dropped->second) + ")";
        else if (later > c.line)
            why = "it comes before its sequence [ANIM_SEQ_" + std::to_string(seq) + "] (line " +
                  std::to_string(later) + "); a component must follow its sequence";
        else
            why = "it names sequence " + std::to_string(seq) + ", which does not exist";
        findings_.error(c.line, section_of(c), "component dropped: " + why);
    }
}

}  // namespace hwsim
