// The memory behind the blocks the reader hands out. The caller never frees
// a block and may use it for as long as the library is loaded; the library
// keeps every allocation it handed out and releases them all when it is
// unloaded, so that the memory of a long run comes back.
#ifndef TREL_BLOCKS_H
#define TREL_BLOCKS_H

#include <cstddef>
#include <vector>

// Address sanitizer builds leave a guard after every block and mark it,
// and the room of a block that was not filled, as not to be touched, so
// that a read past a block is caught in the layout that every build ships.
// gcc says so by a macro, clang by its feature test.
#if defined(__SANITIZE_ADDRESS__)
#define TREL_GUARDS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREL_GUARDS 1
#endif
#endif
#ifdef TREL_GUARDS
#include <sanitizer/asan_interface.h>
#endif

namespace trel {

#ifdef TREL_GUARDS
constexpr size_t kGuardBytes = 16;
// Marks `bytes` from `start` as not to be touched.
inline void guard(const void *start, size_t bytes) {
    ASAN_POISON_MEMORY_REGION(start, bytes);
}
#else
constexpr size_t kGuardBytes = 0;
inline void guard(const void *, size_t) {}
#endif

// Plain allocations; running out of memory throws std::bad_alloc.
void *allocate(size_t bytes);
// The same, every byte 0.
void *allocate_zeroed(size_t bytes);
void *reallocate(void *allocation, size_t bytes);
void release(void *allocation);

// Room to list `more` allocations; may throw, and must come before they are
// handed out, since listing them cannot fail.
void reserve_kept(size_t more);
// `allocation` backs blocks the caller now holds: it is released when the
// library is unloaded, and not before.
void keep_until_unload(void *allocation);
// Allocations kept so far (for the tests).
size_t kept_allocations();

// The bytes a block of `bytes` takes in a region: blocks start on 16-byte
// boundaries, an empty block still has an address of its own, and the
// guard follows.
inline size_t footprint(size_t bytes) {
    return (bytes + 15) / 16 * 16 + (bytes ? 0 : 16) + kGuardBytes;
}

// Blocks carved from one allocation of a known total, all of its bytes 0;
// the bytes after each block up to the next are guarded. A block asked for
// beyond the total (a fault of the sizing) becomes an allocation of its own
// rather than fail. Every allocation is listed in `owned`.
class Region {
  public:
    void open(size_t total, std::vector<void *> &owned);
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
