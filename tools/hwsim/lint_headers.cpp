#include "lint_headers.h"

#include <algorithm>

namespace hwsim {
namespace {

// FNV-1a, 64 bits: two different section names of one file share a hash
// with a chance far below one in a billion.
uint64_t text_hash(const std::string &text) {
    uint64_t h = 14695981039346656037ull;
    for (char c : text) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

// The number that `name` gives after `prefix` characters, written plainly
// (digits without a leading zero, at most nine); -1 for any other text.
long plain_number(const std::string &name, size_t prefix) {
    const size_t digits = name.size() - prefix;
    if (digits == 0 || digits > 9 || (name[prefix] == '0' && digits > 1)) return -1;
    long n = 0;
    for (size_t i = prefix; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

}  // namespace

int FirstHeaders::first_line(int kind, size_t prefix, const std::string &name, int line) {
    ++headers_;
    Kind &k = kinds_[size_t(kind)];
    int *first = nullptr;
    if (name.size() == prefix) {
        first = &k.plain;
    } else {
        // A number far beyond the headers so far would leave the table
        // mostly empty: such names go to the hash table.
        const long n = plain_number(name, prefix);
        if (n >= 0 && size_t(n) < 2 * headers_ + 1024) {
            if (k.by_number.size() <= size_t(n))
                k.by_number.resize(std::max(size_t(n) + 1, 2 * k.by_number.size()), 0);
            first = &k.by_number[size_t(n)];
        }
    }
    if (!first) return first_named(name, line);
    if (*first) return *first;
    *first = line;
    return 0;
}

int FirstHeaders::first_named(const std::string &name, int line) {
    if ((named_.size() + 1) * 4 > slots_.size() * 3) {
        // Grown before it is three quarters full, so every probe ends soon.
        slots_.assign(std::max<size_t>(64, slots_.size() * 2), 0);
        for (size_t i = 0; i < named_.size(); ++i) {
            size_t slot = slot_of(named_[i].hash);
            while (slots_[slot]) slot = (slot + 1) & (slots_.size() - 1);
            slots_[slot] = uint32_t(i + 1);
        }
    }
    const uint64_t hash = text_hash(name);
    for (size_t slot = slot_of(hash);; slot = (slot + 1) & (slots_.size() - 1)) {
        const uint32_t held = slots_[slot];
        if (held == 0) {
            slots_[slot] = uint32_t(named_.size() + 1);
            named_.push_back({hash, line, names_.size()});
            names_.append(name).push_back('\0');
            return 0;
        }
        const Named &first = named_[held - 1];
        // The stored name's NUL ends the comparison at its own length.
        if (first.hash == hash &&
            names_.compare(first.name, name.size() + 1, name.c_str(), name.size() + 1) == 0)
            return first.line;
    }
}

}  // namespace hwsim
