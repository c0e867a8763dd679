// The memory behind the blocks the reader hands out. The caller never frees
// a block and may use it for as long as the library is loaded; the library
// keeps every allocation it handed out and releases them all when it is
// unloaded, so that the memory of a long run comes back.
#ifndef TREL_BLOCKS_H
#define TREL_BLOCKS_H

#include <cstddef>
#include <vector>

// Address sanitizer builds give every block an allocation of its own, so
// that a read past a block's end is caught; otherwise the blocks of a call
// share one region. gcc says so by a macro, clang by its feature test.
#if defined(__SANITIZE_ADDRESS__)
#define TREL_EXACT_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREL_EXACT_BLOCKS 1
#endif
#endif
#ifndef TREL_EXACT_BLOCKS
#define TREL_EXACT_BLOCKS 0
#endif

namespace trel {

constexpr bool kExactBlocks = TREL_EXACT_BLOCKS != 0;

// Plain allocations; running out of memory throws std::bad_alloc.
void *allocate(size_t bytes);
// The same, every byte 0 (fresh pages are that already, at no cost).
void *allocate_zeroed(size_t bytes);
void *reallocate(void *allocation, size_t bytes);
void release(void *allocation);

// The pages of a large new block are all fresh: taking them in one go
// costs far less than faulting them in one by one as the parse writes them.
// Small blocks, and systems without the call, are left as they are.
void take_pages_now(void *start, size_t bytes);

// The fresh pages of a block that is written from its start on, taken a
// window at a time just ahead of the writes: as cheap as taking them all
// at once, and the pages the system has just cleared are still in the
// cache when the parse writes them (taken all at once, the first ones are
// long out of it by then).
class PagesAhead {
  public:
    // `taken`: the bytes from the block's start whose pages are there already.
    void start(void *block, size_t bytes, size_t taken = 0) {
        block_ = static_cast<char *>(block);
        bytes_ = bytes;
        taken_ = taken;
    }
    // The pages of the block's first `bytes` are taken (with a window more).
    void need(size_t bytes) {
        if (bytes > taken_) take(bytes);
    }

  private:
    void take(size_t bytes);
    char *block_ = nullptr;
    size_t bytes_ = 0;
    size_t taken_ = 0;  // bytes from the block's start whose pages are taken
};

// Room to list `more` allocations; may throw, and must come before they are
// handed out, since listing them cannot fail.
void reserve_kept(size_t more);
// `allocation` backs blocks the caller now holds: it is released when the
// library is unloaded, and not before.
void keep_until_unload(void *allocation);
// Allocations kept so far (for the tests).
size_t kept_allocations();

// The bytes a block of `bytes` takes in a region: blocks start on 16-byte
// boundaries, and an empty block still has an address of its own.
inline size_t footprint(size_t bytes) {
    return (bytes + 15) / 16 * 16 + (bytes ? 0 : 16);
}

// Blocks carved from one allocation of a known total, all of its bytes 0. A block asked for
// beyond the total (a fault of the sizing) becomes an allocation of its own
// rather than fail; so does every block in exact-block builds. Every
// allocation is listed in `owned`.
class Region {
  public:
    // `take_pages`: the region's pages are taken at once (false: its users
    // take them as they write, PagesAhead).
    void open(size_t total, std::vector<void *> &owned, bool take_pages = true);
    // `zeroed` (if given) tells whether the block's bytes are all 0: true
    // for a part of the region, false for an allocation of its own.
    void *take(size_t bytes, bool *zeroed = nullptr);

  private:
    char *next_ = nullptr;
    size_t left_ = 0;
    std::vector<void *> *owned_ = nullptr;
};

}  // namespace trel

#endif  // TREL_BLOCKS_H
