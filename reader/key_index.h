// The row of a key table, found by its key text: an open-addressing index
// built once per table, so that a key line costs one hash and, for a known
// key, one comparison instead of a walk through the table.
#ifndef TREL_KEY_INDEX_H
#define TREL_KEY_INDEX_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace trel {

struct LineText;

// The hash of a key text (FNV-1a), one character at a time, so that the
// line's key can be hashed as it is formed.
constexpr uint32_t kHashStart = 2166136261u;
inline uint32_t hash_step(uint32_t h, char c) {
    return (h ^ static_cast<unsigned char>(c)) * 16777619u;
}

// The row of a key table whose keys write into a `Target`.
template <typename Target>
struct KeyRow {
    const char *key;
    void (*handle)(Target &, const LineText &);
};

// Built from the table itself (`const KeyIndex index(rows);`), which gives
// the row type and the row count.
template <typename Row, size_t N>
class KeyIndex {
  public:
    explicit KeyIndex(const Row (&rows)[N]) : rows_(rows) {
        for (int16_t &slot : slots_) slot = -1;
        for (size_t i = 0; i < N; ++i) {
            size_t s = hash(rows[i].key) & kMask;
            while (slots_[s] >= 0) s = (s + 1) & kMask;
            slots_[s] = int16_t(i);
        }
    }

    // Null when no row has this key.
    const Row *find(const char *key) const { return find(key, hash(key)); }
    // The same, with the key's hash_key already at hand.
    const Row *find(const char *key, uint32_t key_hash) const {
        for (size_t s = key_hash & kMask; slots_[s] >= 0; s = (s + 1) & kMask) {
            const Row &row = rows_[slots_[s]];
            if (equal(row.key, key)) return &row;
        }
        return nullptr;
    }

  private:
    static constexpr size_t kSlots = N * 4 < 16 ? 16 : (N * 4 < 64 ? 64 : 128);
    static constexpr size_t kMask = kSlots - 1;
    static_assert(N * 2 <= kSlots, "the index keeps at least half of its slots free");

    // Inline: keys are short, a library call would cost more than the loop.
    static bool equal(const char *a, const char *b) {
        for (; *a == *b; ++a, ++b)
            if (*a == 0) return true;
        return false;
    }

    static uint32_t hash(const char *text) {
        uint32_t h = kHashStart;
        for (; *text; ++text) h = hash_step(h, *text);
        return h;
    }

    const Row *rows_;
    int16_t slots_[kSlots];
};

// Appends the key texts of a table, each after `prefix`, for tools.
template <typename Row, size_t N, typename Names>
void add_key_names(const Row (&rows)[N], Names &out, const char *prefix = "") {
    for (const Row &row : rows) out.push_back(std::string(prefix) + row.key);
}

}  // namespace trel

#endif  // TREL_KEY_INDEX_H
