#include "result_blocks.h"

#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#elif defined(__linux__)
#include <sys/mman.h>
#endif

namespace trel {
namespace {

// Below this a region comes from the heap; above it from fresh pages.
constexpr size_t kMappedFrom = 256 * 1024;

void *own_allocation(size_t bytes) {
    void *block = std::malloc(bytes ? bytes : 1);
    if (!block) throw std::bad_alloc();
    return block;
}

[[maybe_unused]] char *region(size_t total) {
#if defined(__linux__) && !defined(__SANITIZE_ADDRESS__)
    if (total >= kMappedFrom) {
        void *p = ::mmap(nullptr, total, PROT_READ | PROT_WRITE,
                         MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return static_cast<char *>(p);
    }
#endif
    return static_cast<char *>(own_allocation(total));
}

}  // namespace

ResultBlocks::ResultBlocks(size_t total) {
#if !defined(__SANITIZE_ADDRESS__)
    if (total) {
        next_ = region(total);
        left_ = total;
    }
#else
    (void)total;
#endif
}

void *ResultBlocks::take(size_t bytes) {
#if defined(__SANITIZE_ADDRESS__)
    void *block = std::calloc(1, bytes ? bytes : 1);
    if (!block) throw std::bad_alloc();
    __lsan_ignore_object(block);
    return block;
#else
    const size_t size = footprint(bytes);
    // A region too small would be a fault of the size count; a block of its
    // own keeps the result whole even then.
    if (size > left_) return own_allocation(bytes);
    void *block = next_;
    next_ += size;
    left_ -= size;
    return block;
#endif
}

}  // namespace trel
