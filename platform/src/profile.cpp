// GetPrivateProfileStringA on POSIX, with the rules of the Windows call that
// definition files rely on. Each rule is numbered; the case table in
// tests/platform/profile_cases.h has a row for each, and the same table runs
// against the real call on Windows builds.
//
//  R1  A missing (or unreadable) file gives the default.
//  R2  A header is a line whose first non-blank character is "[" and that
//      holds a "]"; its name is the text up to the last "]" of the line,
//      blanks trimmed. A line with "[" but no "]" is an ordinary key line.
//  R3  Section names and keys match without regard to ASCII letter case; the
//      names asked for are trimmed of blanks as the file's are.
//  R4  Lines end at LF or at CR. A key line is cut at its first "="; key and
//      value are trimmed of blanks (space, tab and the other characters up to
//      code 32).
//  R5  A line without "=" has no value: looking it up gives the default.
//  R6  ";" makes a comment only as the first non-blank character of a line;
//      an inline ";" stays in the value.
//  R7  A value that starts and ends with the same quote character (' or "),
//      and is longer than one character, loses that one pair.
//  R8  Only the first section of a name is searched, and in it the first
//      matching key; key lines before any header belong to no section.
//  R9  A present key with an empty value gives "", not the default.
//  R10 Trailing blanks of the default are removed, then a pair of quotes as
//      in R7; a null default is "".
//  R11 The text is cut to size - 1 characters and NUL-terminated; the count of
//      characters copied is returned. A size of 0 copies nothing and gives 0.
//  R12 A null key lists the keys of the section, a null section the section
//      names: each NUL-terminated, the list ended by one more NUL. A list that
//      does not fit is cut to size - 2 characters plus two NULs and the count
//      is size - 2.
//  R13 A UTF-8 byte order mark at the start of the file is skipped.
#include "platform/profile.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ascii.h"
#include "platform/read_file.h"
#include "platform/win.h"

namespace {

// R4: every character up to code 32 is a blank.
std::string trim(const std::string &s) {
    return std::string(hw::trim_view(s, hw::is_blank_or_control));
}

// R7: one pair of enclosing quotes, the same character at both ends, goes.
std::string unquote(const std::string &s) {
    if (s.size() > 1 && (s[0] == '"' || s[0] == '\'') && s.back() == s[0])
        return s.substr(1, s.size() - 2);
    return s;
}

struct Entry {
    std::string key;
    bool has_value = false;
    std::string value;
};

struct Section {
    std::string name;
    std::vector<Entry> entries;
};

std::vector<Section> parse(const std::string &text) {
    std::vector<Section> sections;
    size_t pos = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // R13
    while (pos < text.size()) {
        size_t end = text.find_first_of("\r\n", pos);  // R4
        if (end == std::string::npos) end = text.size();
        std::string line = trim(text.substr(pos, end - pos));
        pos = end + 1;
        if (line.empty() || line[0] == ';') continue;  // R6
        const size_t close = line.rfind(']');
        if (line[0] == '[' && close != std::string::npos) {  // R2
            sections.push_back(Section{trim(line.substr(1, close - 1)), {}});
            continue;
        }
        if (sections.empty()) continue;  // R8: no section yet
        Entry e;
        size_t eq = line.find('=');  // R4
        e.key = trim(line.substr(0, eq));
        if (eq != std::string::npos) {
            e.has_value = true;
            e.value = unquote(trim(line.substr(eq + 1)));  // R7
        }
        sections.back().entries.push_back(e);
    }
    return sections;
}


DWORD copy_text(const std::string &text, LPSTR out, DWORD size) {  // R11
    if (!out || size == 0) return 0;
    DWORD n = static_cast<DWORD>(text.size() < size - 1 ? text.size() : size - 1);
    std::memcpy(out, text.data(), n);
    out[n] = '\0';
    return n;
}

DWORD copy_list(const std::vector<std::string> &names, LPSTR out, DWORD size) {  // R12
    if (!out || size == 0) return 0;
    std::string list;
    for (const std::string &n : names) list += n + '\0';
    if (list.size() + 1 <= size) {
        std::memcpy(out, list.data(), list.size());
        out[list.size()] = '\0';
        return static_cast<DWORD>(list.size());
    }
    if (size < 2) {
        out[0] = '\0';
        return 0;
    }
    std::memcpy(out, list.data(), size - 2);
    out[size - 2] = '\0';
    out[size - 1] = '\0';
    return size - 2;
}

}  // namespace

// The parsed file of a profile kept open (a null profile: no file), with its
// sections found by name at once: a file of many sections (a definition of
// 60 000 payloads) is asked about each, and a walk per question would make
// the questions cost the square of the sections.
struct hw_profile {
    std::vector<Section> sections;
    std::unordered_map<std::string, size_t> by_name;  // lower-case name: the first (R8)

    explicit hw_profile(std::vector<Section> parsed) : sections(std::move(parsed)) {
        for (size_t i = 0; i < sections.size(); ++i)
            by_name.emplace(hw::ascii_lowered(sections[i].name), i);  // R3, R8
    }
    const Section *find_section(const char *name) const {
        auto found = by_name.find(hw::ascii_lowered(trim(name)));  // R3
        return found == by_name.end() ? nullptr : &sections[found->second];
    }
};

extern "C" {

hw_profile *hw_profile_open(LPCSTR path) {
    std::string text;
    // R1; a device, a pipe or an oversized file reads as a missing one.
    if (!path || hw::read_bounded(path, text) != hw::ReadResult::ok) return nullptr;
    return new hw_profile(parse(text));
}

void hw_profile_close(hw_profile *profile) {
    delete profile;
}

DWORD hw_profile_string(const hw_profile *profile, LPCSTR section, LPCSTR key, LPCSTR fallback,
                        LPSTR out, DWORD size) {
    std::string def = fallback ? fallback : "";  // R10
    while (!def.empty() && def.back() == ' ') def.pop_back();
    def = unquote(def);

    if (!profile) {  // R1
        if (!section || !key) return copy_list({}, out, size);
        return copy_text(def, out, size);
    }
    const std::vector<Section> &sections = profile->sections;
    if (!section) {
        std::vector<std::string> names;
        for (const Section &s : sections) names.push_back(s.name);
        return copy_list(names, out, size);
    }
    const Section *s = profile->find_section(section);
    if (!key) {
        std::vector<std::string> names;
        if (s)
            for (const Entry &e : s->entries) names.push_back(e.key);
        return copy_list(names, out, size);
    }
    const std::string wanted = trim(key);  // R3
    if (s)
        for (const Entry &e : s->entries)
            if (hw::ascii_same(e.key, wanted)) {       // R3, R8: the first matching key decides
                if (!e.has_value) break;               // R5
                return copy_text(e.value, out, size);  // R9
            }
    return copy_text(def, out, size);
}

// Every call reads the file again, as the Windows call is documented to.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR fallback, LPSTR out, DWORD size,
                               LPCSTR path) {
    hw_profile *profile = hw_profile_open(path);
    const DWORD n = hw_profile_string(profile, section, key, fallback, out, size);
    hw_profile_close(profile);
    return n;
}

}  // extern "C"
