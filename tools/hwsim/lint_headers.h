// The first header of each section name in a definition, for the sections
// given twice.
#ifndef HWSIM_LINT_HEADERS_H
#define HWSIM_LINT_HEADERS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace hwsim {

// Most names are a kind's own name and a plain number ("dock_12"): those
// are kept by number in a table per kind, which a file numbered in order
// fills from the front. Other names go to a table of open addressing by
// their hash, where a large file would cost a cache miss for every header.
class FirstHeaders {
  public:
    explicit FirstHeaders(int kinds) : kinds_(size_t(kinds)) {}
    // The line of the first header of `name`, or 0 when the header at
    // `line` is the first. `kind` is the row of its section kind, whose name
    // makes the first `prefix` characters of `name`.
    int first_line(int kind, size_t prefix, const std::string &name, int line);

  private:
    struct Kind {
        int plain = 0;               // the name without a number after the kind's
        std::vector<int> by_number;  // first lines by number, 0 none
    };
    struct Named {
        uint64_t hash;
        int line;
        size_t name;  // where the name begins in names_
    };
    int first_named(const std::string &name, int line);
    size_t slot_of(uint64_t hash) const {
        return size_t(hash ^ (hash >> 32)) & (slots_.size() - 1);
    }

    std::vector<Kind> kinds_;
    size_t headers_ = 0;           // headers seen
    std::vector<Named> named_;     // the first header of each other name
    std::vector<uint32_t> slots_;  // named_ by hash: index + 1, 0 free
    std::string names_;            // the names of named_, each ended by a NUL
};

}  // namespace hwsim

#endif  // HWSIM_LINT_HEADERS_H
