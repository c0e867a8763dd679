// The findings of hwsim lint: one per problem, with file, line, section and
// text, printed as "FILE:LINE: warning: TEXT" or gathered into JSON.
#ifndef HWSIM_LINT_FINDINGS_H
#define HWSIM_LINT_FINDINGS_H

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hwsim {

enum class Severity { warning, error };

// Its texts are held by the Findings it belongs to.
struct Finding {
    int line = 0;  // 0: the file as a whole
    Severity severity = Severity::warning;
    std::string_view section;  // "[CONFIG]", "" outside any section
    std::string_view text;
};

// The findings of one file, in the order they were found; printed by line.
// The texts are held here, and a text said by many findings (a section
// given again thousands of times) is held once.
class Findings {
  public:
    Findings() = default;
    Findings(const Findings &) = delete;  // the findings' views would name the other's texts
    Findings &operator=(const Findings &) = delete;
    Findings(Findings &&) = default;  // the texts stay where they are
    Findings &operator=(Findings &&) = default;

    void add(int line, Severity severity, std::string section, std::string text);
    void warn(int line, std::string section, std::string text) {
        add(line, Severity::warning, std::move(section), std::move(text));
    }
    void error(int line, std::string section, std::string text) {
        add(line, Severity::error, std::move(section), std::move(text));
    }
    // By line; findings of one line keep the order they were found in.
    const std::vector<Finding> &sorted();
    // Texts kept once for the many findings that say them (add_said).
    struct Said {
        std::string_view section, text;
    };
    Said keep(std::string section, std::string text);
    void add_said(int line, Severity severity, const Said &said) {
        list_.push_back(Finding{line, severity, said.section, said.text});
    }
    bool has(Severity severity) const;
    // Room for `n` findings more, ahead of adding them.
    void reserve_more(size_t n) { list_.reserve(list_.size() + n); }
    size_t size() const { return list_.size(); }

  private:
    std::string_view hold(std::string text);

    std::deque<std::string> texts_;  // a deque: its texts never move
    std::vector<Finding> list_;
};

// The edit distance of two texts (insertions, deletions, substitutions and
// swaps of two neighbours each count 1).
size_t edit_distance(const std::string &a, const std::string &b);

// The candidate closest to `text` when it is close enough to be a likely
// slip (at most a third of its length, and at least 1, apart); "" none.
std::string closest(const std::string &text, const std::vector<std::string> &candidates);

// " (did you mean "X"?)" or "" when `suggestion` is empty.
std::string did_you_mean(const std::string &suggestion, const char *open = "\"",
                         const char *close = "\"");

std::string quoted(const std::string &text);
// Without the characters of code 32 or less at both ends, as the reader trims.
std::string trimmed_text(const std::string &text);
// A number as an author writes it: "12000", "0.25", "1e+20".
std::string number_text(double value);

}  // namespace hwsim

#endif  // HWSIM_LINT_FINDINGS_H
