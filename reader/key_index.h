// The row of a key table, found by its key text: an open-addressing index
// built once per table, so that a key line costs one hash and, for a known
// key, one comparison instead of a walk through the table.
#ifndef TREL_KEY_INDEX_H
#define TREL_KEY_INDEX_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace trel {

struct LineText;

// What a key is looked up by: its hash, its length and its first eight
// characters as one word (zero-filled), so that a key of up to eight
// characters is told apart from a row's in one comparison.
struct KeyHash {
    uint32_t hash = 0;
    uint32_t length = 0;
    uint64_t word = 0;
};

// The hash of a key from its word and length alone, so that no pass over
// its characters is needed: keys that share their first eight characters
// and their length meet in the index and are told apart by their text.
inline uint32_t key_hash(uint64_t word, uint32_t length) {
    return uint32_t(((word ^ length) * 0x9E3779B97F4A7C15ull) >> 32);
}

// The first min(length, 8) characters at `text` as a word, zero-filled:
// character i in bits 8i to 8i + 7.
inline uint64_t first_word(const char *text, size_t length) {
    uint64_t word = 0;
    for (size_t i = 0; i < length && i < 8; ++i)
        word |= uint64_t(static_cast<unsigned char>(text[i])) << (8 * i);
    return word;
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
            const KeyHash h = hash(rows[i].key);
            lengths_[i] = h.length;
            words_[i] = h.word;
            size_t s = h.hash & kMask;
            while (slots_[s] >= 0) s = (s + 1) & kMask;
            slots_[s] = int16_t(i);
        }
    }

    // Null when no row has this key.
    const Row *find(const char *key) const { return find(key, hash(key)); }
    // The same, with the key's KeyHash already at hand.
    const Row *find(const char *key, const KeyHash &key_hash) const {
        for (size_t s = key_hash.hash & kMask; slots_[s] >= 0; s = (s + 1) & kMask) {
            const size_t i = size_t(slots_[s]);
            if (lengths_[i] != key_hash.length || words_[i] != key_hash.word) continue;
            if (key_hash.length <= 8 || equal(rows_[i].key + 8, key + 8)) return &rows_[i];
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

    static KeyHash hash(const char *text) {
        KeyHash h;
        h.length = uint32_t(std::strlen(text));
        h.word = first_word(text, h.length);
        h.hash = key_hash(h.word, h.length);
        return h;
    }

    const Row *rows_;
    int16_t slots_[kSlots];
    uint32_t lengths_[N];
    uint64_t words_[N];
};

// Appends the key texts of a table, each after `prefix`, for tools.
template <typename Row, size_t N, typename Names>
void add_key_names(const Row (&rows)[N], Names &out, const char *prefix = "") {
    for (const Row &row : rows) out.push_back(std::string(prefix) + row.key);
}

}  // namespace trel

#endif  // TREL_KEY_INDEX_H
