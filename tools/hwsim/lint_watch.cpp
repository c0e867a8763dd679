#include "lint_watch.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "lint_keys.h"
#include "reader/text.h"  // the reader's, not the module's

namespace hwsim {
namespace {

constexpr size_t kLongestLine = 255;  // characters the reader keeps of a line

std::string trimmed(const char *begin, const char *end) {
    trel::trim_extent(begin, end);
    return std::string(begin, end);
}

std::string upper(const std::string &text) {
    std::string out = text;
    for (char &c : out)
        if (c >= 'a' && c <= 'z') c = char(c - 32);
    return out;
}

// A decimal number as an author means one: sign, digits, point, exponent.
bool is_number(const std::string &text, bool whole) {
    size_t i = 0, digits = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    if (!whole && i < text.size() && text[i] == '.')
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
    if (digits == 0) return false;
    if (!whole && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponent = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++exponent;
        if (exponent == 0) return false;
    }
    return i == text.size();
}

bool fits_int32(const std::string &text) {
    errno = 0;
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0 && v >= INT32_MIN && v <= INT32_MAX;
}

// The values of a key line (positions 1 on), trimmed; empty ones at the end
// (after a ")") are no values.
std::vector<std::string> values_of(const trel::LineText &text) {
    std::vector<std::string> values;
    for (int i = 1; i < text.count; ++i) {
        const char *t = trel::value_text(text, i);
        values.push_back(trimmed(t, t + trel::token_length(text, i)));
    }
    while (!values.empty() && values.back().empty()) values.pop_back();
    return values;
}

// The sections the vessel module reads itself (lint_payload.cpp checks them).
bool read_by_module(const std::string &name) {
    if (name == "ummu") return true;
    if (name.compare(0, 8, "payload_") != 0 || name.size() == 8) return false;
    for (size_t i = 8; i < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return false;
    return true;
}

const char *const kComponentTypes[] = {"rotation", "rotate", "translation", "translate", "scale"};

std::string key_table_text() {
    std::string out;
    for (int i = 0; i < trel::key_code_count(); ++i)
        out += std::string(i ? " " : "") + upper(trel::key_code_text(i));
    return out;
}

// "launch_ptN" with the digit of `key` in place of N (or 1), for suggestions.
std::string with_digit(const std::string &pattern, const std::string &key) {
    char digit = '1';
    for (char c : key)
        if (c >= '0' && c <= '9') digit = c;
    std::string out = pattern;
    for (char &c : out)
        if (c == 'N') c = digit;
    return out;
}

}  // namespace

DefinitionWatch::DefinitionWatch(const std::vector<std::string> &raw_lines, Findings &findings)
    : raw_(raw_lines), findings_(findings) {}

std::string DefinitionWatch::label_of(const std::string &name) {
    return name.empty() ? std::string() : "[" + upper(name) + "]";
}

void DefinitionWatch::on_line(const char *text, int length) {
    ++line_;
    text_.assign(text, size_t(length));
    const std::string raw = size_t(line_) <= raw_.size() ? raw_[size_t(line_) - 1] : text_;
    std::string stored = raw;
    stored.erase(std::remove(stored.begin(), stored.end(), '\r'), stored.end());
    const std::string inside = trimmed_text(stored);
    if (line_ == 1 && raw.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        findings_.warn(line_, "",
                       inside.size() > 3 && inside[3] == '['
                           ? "a byte order mark before \"[\": the line is read as a key line, "
                             "so this section does not begin (save the file without a BOM)"
                           : "a byte order mark at the start of the file is read as text");
    } else if (!stored.empty() && trel::is_trim_char(stored[0]) && !inside.empty() &&
               inside[0] == '[') {
        findings_.warn(line_, "",
                       "blanks before \"[\": the line is read as a key line, so section " + inside +
                           " does not begin");
    }
    if (stored.size() > kLongestLine)
        findings_.warn(line_, "",
                       "line of " + std::to_string(stored.size()) +
                           " characters: the reader keeps only the first 255");
}

void DefinitionWatch::check_header_line() {
    const std::string line = trimmed_text(text_);
    const size_t close = line.find(']');
    const std::string kind = section_.kind < 0 ? "which is no section kind"
                                               : "a section of kind " + kind_label(section_.kind);
    if (close == std::string::npos) {
        const bool cut =
            size_t(line_) <= raw_.size() && raw_[size_t(line_) - 1].size() > kLongestLine;
        findings_.warn(
            line_, "",
            std::string(cut ? "header line cut at 255 characters" : "header without \"]\"") +
                ": the name is read as " + quoted(section_.name) + ", " + kind);
    } else if (close + 1 < line.size()) {
        findings_.warn(line_, "",
                       "text after \"]\": the name is read as " + quoted(section_.name) + ", " +
                           kind + " (put comments on a line of their own)");
    }
}

void DefinitionWatch::on_header(const char *section_name, int kind) {
    section_ = Section();
    section_.line = line_;
    section_.name = section_name;
    section_.kind = kind;
    section_.family = kind < 0 ? "" : kind_family(trel::section_kind_name(kind));
    seq_given_ = false;
    seq_value_ = 0;
    type_text_ = "rotation";
    const size_t problems_before = findings_.size();
    check_header_line();
    if (kind < 0 && findings_.size() == problems_before && !read_by_module(section_.name)) {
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
    auto first = header_lines.find(section_.name);
    // Components may share a number across sequences: check_components
    // looks at the ids within each sequence.
    if (kind >= 0 && first != header_lines.end() && section_.family != "anim_comp_") {
        const bool adds = section_.family == "aerodynamics" || section_.family == "robotic_arm";
        findings_.warn(line_, label(),
                       label() + " given again (first at line " + std::to_string(first->second) +
                           (adds ? "): its keys write into the same elements"
                                 : "): this makes a second element of its kind"));
    } else {
        header_lines[section_.name] = line_;
    }
    if (section_.family == "anim_seq_")
        sequence_lines_.emplace(trel::text_to_int(section_name + 9), line_);
    if (section_.family == "attach" && section_.name.compare(0, 7, "parent_") == 0)
        ++parent_points_;
}

void DefinitionWatch::on_key(const char *key_text, const trel::LineText &text, bool known) {
    const std::string key = key_text;
    if (!known) {
        std::vector<std::string> keys;
        for (const std::string &k : trel::section_kind_keys(section_.kind))
            keys.push_back(with_digit(k, key));
        findings_.warn(line_, label(),
                       "unknown key " + quoted(key) + " in " + label() + ": ignored" +
                           did_you_mean(closest(key, keys)));
        return;
    }
    auto first = section_.keys.emplace(key, line_);
    if (!first.second)
        findings_.warn(line_, label(),
                       "key " + quoted(key) + " given again in " + label() + " (first at line " +
                           std::to_string(first.first->second) + "): the last one wins");
    check_value(key, text);
    const std::vector<std::string> values = values_of(text);
    const KeyUse use{line_, label(), values.empty() ? std::string() : values[0]};
    last_use[section_.family + "." + key] = use;
    if (key == "meshname") mesh_names.push_back(use);
    if (section_.family == "anim_comp_") {
        if (key == "seq") seq_given_ = true;
        if (key.compare(0, 4, "tip_") == 0) {
            const size_t n = size_t(key[4] - '1');
            if (tips.size() <= n) tips.resize(n + 1, KeyUse{0, "", ""});
            tips[n] = use;
        }
    }
    if (section_.family == "robotic_arm" && key == "grap_attach") {
        const int g = trel::text_to_int(use.value.c_str());
        if (g >= parent_points_)
            findings_.warn(
                line_, label(),
                "grap_attach = " + use.value + " counts parent points from 0, and " +
                    std::to_string(parent_points_) +
                    " [PARENT_ATTACH_n] come before this line: the arm grapples nothing");
    }
}

void DefinitionWatch::check_value(const std::string &key, const trel::LineText &text) {
    const KeyInfo *info = find_key_info(section_.family, key);
    if (!info) return;
    const std::vector<std::string> values = values_of(text);
    const std::string where = "\"" + key + "\"";
    size_t expected = 0;
    switch (info->form) {
        case ValueForm::number:
        case ValueForm::integer:
            expected = 1;
            break;
        case ValueForm::vector:
            expected = 3;
            break;
        case ValueForm::range:
            expected = 2;
            break;
        default:
            break;
    }
    const bool whole = info->form == ValueForm::integer || info->form == ValueForm::list;
    if (expected) {
        bool comma = values.size() > expected && values.size() <= expected * 2;
        for (size_t i = 0; comma && i < values.size(); ++i) comma = is_number(values[i], true);
        if (values.size() < expected) {
            findings_.warn(line_, label(),
                           where + " takes " + std::to_string(expected) + " value" +
                               (expected > 1 ? "s" : "") + ", the line gives " +
                               std::to_string(values.size()) + ": the missing ones read 0");
        } else if (comma) {
            std::string joined;
            for (size_t i = 0; i < values.size(); ++i) joined += (i ? "," : "") + values[i];
            findings_.warn(
                line_, label(),
                where + ": a decimal comma? " + quoted(joined) + " splits at \",\" into " +
                    std::to_string(values.size()) + " values, of which the first " +
                    (expected == 1 ? std::string("is") : std::to_string(expected) + " are") +
                    " read; the decimal point is \".\"");
        } else if (values.size() > expected) {
            findings_.warn(line_, label(),
                           where + " takes " + std::to_string(expected) + " value" +
                               (expected > 1 ? "s" : "") + ", the line gives " +
                               std::to_string(values.size()) + ": the rest is ignored");
        }
    }
    if (whole || info->form == ValueForm::number || info->form == ValueForm::vector ||
        info->form == ValueForm::range) {
        const size_t used = expected ? std::min(expected, values.size()) : values.size();
        for (size_t i = 0; i < used; ++i) {
            const std::string &v = values[i];
            if (!is_number(v, whole)) {
                const std::string reads = whole ? std::to_string(trel::text_to_int(v.c_str()))
                                                : number_text(trel::text_to_float(v.c_str()));
                findings_.warn(line_, label(),
                               where + ": " + quoted(v) + " is not a " +
                                   (whole ? "whole number" : "number") + "; it reads as " + reads);
            } else if (whole && !fits_int32(v)) {
                findings_.warn(line_, label(), where + ": " + v + " is out of range");
            }
        }
    }
    if (info->form == ValueForm::list && values.size() > size_t(trel::kListMax))
        findings_.warn(line_, label(), where + ": only the first 50 numbers are read");
    const std::string first = values.empty() ? std::string() : values[0];
    std::string lowered = first;
    trel::lower_in_place(&lowered[0]);
    if (info->form == ValueForm::axis && lowered != "x" && lowered != "y" && lowered != "z")
        findings_.warn(line_, label(), where + ": " + quoted(first) + " is not x, y or z: ignored");
    if (info->form == ValueForm::key && !first.empty()) {
        bool found = false;
        for (int i = 0; i < trel::key_code_count(); ++i)
            found = found || lowered == trel::key_code_text(i);
        if (!found)
            findings_.warn(line_, label(),
                           "key " + quoted(first) +
                               " is not in the key table: the sequence gets no key; keys that "
                               "work: " +
                               key_table_text());
    }
    if (info->form == ValueForm::type) type_text_ = lowered;
    if (section_.family == "anim_seq_" && key == "duration" && is_number(first, false) &&
        std::strtod(first.c_str(), nullptr) < 1.0)
        findings_.warn(line_, label(), "duration " + first + " s is below 1 s: it counts as 1 s");
    if (section_.family == "anim_comp_" && key == "seq")
        seq_value_ = trel::text_to_int(first.c_str());
}

void DefinitionWatch::on_note(trel::Note note, int32_t value) {
    using trel::Note;
    const int id = trel::text_to_int(section_.name.c_str() + std::strlen("anim_comp_"));
    switch (note) {
        case Note::sequence_out_of_order:
            dropped_sequences_[trel::text_to_int(section_.name.c_str() + 9)] = section_.line;
            findings_.error(section_.line, label(),
                            "sequence dropped: sequences are numbered 0, 1, 2 ... in file order, "
                            "and the next one here is " +
                                std::to_string(value));
            break;
        case Note::component_no_sequence:
            homeless_.push_back({value, ComponentSource{section_.line, label(), id, value, -1}});
            break;
        case Note::component_unknown_type: {
            std::vector<std::string> types(std::begin(kComponentTypes), std::end(kComponentTypes));
            findings_.error(section_.line, label(),
                            "unknown component type " + quoted(type_text_) +
                                ": the component is dropped" +
                                did_you_mean(closest(type_text_, types)));
            break;
        }
        case Note::component_added:
            components.push_back(ComponentSource{section_.line, label(), id, seq_value_, value});
            if (!seq_given_)
                findings_.warn(section_.line, label(),
                               "the component names no sequence (seq): it joins sequence 0");
            break;
        case Note::key_not_in_table:
            break;  // said at the key's line
        case Note::flame_no_thruster:
            findings_.error(section_.line, label(),
                            "no thruster for this flame: no [CONFIG] before it created one (it "
                            "needs fuel_mass, isp and a thrust other than 0); the flame is "
                            "dropped");
            break;
        case Note::attitude_bad_axis:
            findings_.error(section_.line, label(),
                            "the attitude flame names no axis (rot_axis or lin_axis = x, y or "
                            "z): the flame is dropped");
            break;
        case Note::attitude_bad_sense:
            findings_.error(section_.line, label(),
                            "the attitude flame's sense (rot_cw, lin_cw) is not 0 or 1: the flame "
                            "is dropped");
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

void DefinitionWatch::finish() {
    for (const auto &entry : homeless_) {
        const int seq = entry.first;
        const ComponentSource &c = entry.second;
        auto dropped = dropped_sequences_.find(seq);
        auto later = sequence_lines_.find(seq);
        std::string why;
        if (dropped != dropped_sequences_.end())
            why = "its sequence " + std::to_string(seq) + " was dropped (line " +
                  std::to_string(dropped->second) + ")";
        else if (later != sequence_lines_.end() && later->second > c.line)
            why = "it comes before its sequence [ANIM_SEQ_" + std::to_string(seq) + "] (line " +
                  std::to_string(later->second) + "); a component must follow its sequence";
        else
            why = "it names sequence " + std::to_string(seq) + ", which does not exist";
        findings_.error(c.line, c.section, "component dropped: " + why);
    }
}

}  // namespace hwsim
