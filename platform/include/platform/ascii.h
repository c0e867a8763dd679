// ASCII text helpers: letter case folding, case-blind comparison and
// trimming of blanks. Definition, scenario, configuration and key-script
// texts are ASCII, and the simulator matches their names without regard to
// ASCII letter case only; no locale may change that, so nothing here calls
// the C library's tolower or isspace. Header-only: trel and the module use it
// without linking a library of ours for it.
#ifndef HW_PLATFORM_ASCII_H
#define HW_PLATFORM_ASCII_H

#include <string>
#include <string_view>

namespace hw {

constexpr char ascii_lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char ascii_upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string ascii_lowered(std::string s) {
    for (char &c : s) c = ascii_lower(c);
    return s;
}

inline std::string ascii_uppered(std::string s) {
    for (char &c : s) c = ascii_upper(c);
    return s;
}

// Equal texts, ASCII letter case aside.
inline bool ascii_same(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
    return true;
}

// True when `text` begins with `prefix`, ASCII letter case aside.
inline bool ascii_starts_with(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && ascii_same(text.substr(0, prefix.size()), prefix);
}

// The blanks of a text line: space, tab, CR and LF.
constexpr bool is_line_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Every control character and the space, as the profile-string rules trim.
constexpr bool is_blank_or_control(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// `s` without the characters for which `blank` holds at both ends.
template <class Blank>
std::string_view trim_view(std::string_view s, Blank blank) {
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// `s` without line blanks (space, tab, CR, LF) at both ends.
inline std::string ascii_trim(std::string_view s) {
    return std::string(trim_view(s, is_line_blank));
}

// The line of `text` that begins at `pos`, without its line end; `pos` moves
// past that end. A line ends at LF, at CR LF or at a lone CR, so that a file
// saved with any of the three is read alike.
inline std::string_view next_text_line(std::string_view text, size_t &pos) {
    const size_t begin = pos;
    size_t end = begin;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    pos = end;
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n' && (pos == end || text[end] == '\r')) ++pos;
    return text.substr(begin, end - begin);
}

}  // namespace hw

#endif  // HW_PLATFORM_ASCII_H
