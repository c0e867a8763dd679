#include "blocks.h"

#include <cstdlib>
#include <new>

namespace trel {
namespace {

// Every allocation behind a block the library handed out. Its destructor
// runs when the library is unloaded (or the process ends).
class Kept {
  public:
    ~Kept() {
        for (void *allocation : allocations_) std::free(allocation);
    }
    void add(void *allocation) { allocations_.push_back(allocation); }
    size_t size() const { return allocations_.size(); }

  private:
    std::vector<void *> allocations_;
};

Kept &kept() {
    static Kept list;
    return list;
}

}  // namespace

void *allocate(size_t bytes) {
    void *allocation = std::malloc(bytes ? bytes : 1);
    if (!allocation) throw std::bad_alloc();
    return allocation;
}

void *reallocate(void *allocation, size_t bytes) {
    void *moved = std::realloc(allocation, bytes ? bytes : 1);
    if (!moved) throw std::bad_alloc();
    return moved;
}

void release(void *allocation) {
    std::free(allocation);
}

void keep_until_unload(void *allocation) {
    kept().add(allocation);
}

size_t kept_allocations() {
    return kept().size();
}

void Region::open(size_t total, std::vector<void *> &owned) {
    owned_ = &owned;
    next_ = nullptr;
    left_ = 0;
    if (kExactBlocks || total == 0) return;
    owned.reserve(owned.size() + 1);  // so that listing it cannot fail
    next_ = static_cast<char *>(allocate(total));
    owned.push_back(next_);
    left_ = total;
}

void *Region::take(size_t bytes) {
    const size_t size = footprint(bytes);
    if (size > left_) {
        owned_->reserve(owned_->size() + 1);
        void *block = allocate(bytes);
        owned_->push_back(block);
        return block;
    }
    void *block = next_;
    next_ += size;
    left_ -= size;
    return block;
}

}  // namespace trel
