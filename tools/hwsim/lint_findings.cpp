/*
 * Stores findings together with the text they point to, and supplies the string helpers for
 * wording them and suggesting near names. Each Finding holds views, so it is usable only while its
 * Findings object lives.
 */
#include "lint_findings.h"

#include <algorithm>
#include <cstdio>

namespace hwsim {

// The views stay valid only if texts_ never moves its strings as it grows; keep that in mind when
// changing its container.
std::string_view Findings::hold(std::string text) {
    if (text.empty()) return std::string_view();
    texts_.push_back(std::move(text));
    return texts_.back();
}

void Findings::add(int line, Severity severity, std::string section, std::string text) {
    const std::string_view held_section = hold(std::move(section));
    list_.push_back(Finding{line, severity, held_section, hold(std::move(text))});
}

Findings::Said Findings::keep(std::string section, std::string text) {
    const std::string_view held_section = hold(std::move(section));
    return Said{held_section, hold(std::move(text))};
}

const std::vector<Finding> &Findings::sorted() {
    // Stable, so findings on one line keep the order in which they were added.
    std::stable_sort(list_.begin(), list_.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    return list_;
}

bool Findings::has(Severity severity) const {
    for (const Finding &f : list_)
        if (f.severity == severity) return true;
    return false;
}

size_t edit_distance(const std::string &a, const std::string &b) {
    // Optimal string alignment: three rows of the table.
    std::vector<size_t> before(b.size() + 1), prev(b.size() + 1), row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[j] = std::min({prev[j] + 1, row[j - 1] + 1, prev[j - 1] + cost});
            // Swapped neighbours cost one edit: "MIAN" is 1 away from "MAIN", not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[j] = std::min(row[j], before[j - 2] + 1);
        }
        // Rotates the rows, so the newest is in prev, also for the return.
        before.swap(prev);
        prev.swap(row);
    }
    return prev[b.size()];
}

std::string closest(const std::string &text, const std::vector<std::string> &candidates) {
    // Allows one edit per three characters, at least one: 1 for four letters, 3 for nine. On a tie
    // the earlier candidate wins; with none near enough the result is empty.
    const size_t limit = std::max<size_t>(1, text.size() / 3);
    std::string best;
    size_t best_distance = limit + 1;
    for (const std::string &c : candidates) {
        const size_t d = edit_distance(text, c);
        if (d < best_distance) {
            best_distance = d;
            best = c;
        }
    }
    return best;
}

std::string did_you_mean(const std::string &suggestion, const char *open, const char *close) {
    if (suggestion.empty()) return "";
    return std::string("; did you mean ") + open + suggestion + close + "?";
}

std::string quoted(const std::string &text) {
    return "\"" + text + "\"";
}

std::string trimmed_text(const std::string &text) {
    size_t b = 0, e = text.size();
    while (b < e && static_cast<unsigned char>(text[b]) <= 32) ++b;
    while (e > b && static_cast<unsigned char>(text[e - 1]) <= 32) --e;
    return text.substr(b, e - b);
}

std::string number_text(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", value);
    return buffer;
}

}  // namespace hwsim
