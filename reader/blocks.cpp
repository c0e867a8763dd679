#include "blocks.h"

#include <cstdlib>
#include <new>

namespace trel {
namespace {

// Every allocation behind a block the library handed out, in chunks of
// room that are taken before a call hands anything out, so that listing an
// allocation never fails. Its destructor runs when the library is unloaded
// (or the process ends).
class Kept {
  public:
    ~Kept() {
        while (Chunk *c = head_) {
            for (size_t i = 0; i < c->used; ++i) std::free(c->items[i]);
            head_ = c->next;
            std::free(c);
        }
    }
    void reserve(size_t more) {
        size_t room = head_ ? kItems - head_->used : 0;
        for (Chunk *c = spare_; c; c = c->next) room += kItems;
        while (room < more) {
            auto *c = static_cast<Chunk *>(std::malloc(sizeof(Chunk)));
            if (!c) throw std::bad_alloc();
            c->used = 0;
            c->next = spare_;
            spare_ = c;
            room += kItems;
        }
    }
    void add(void *allocation) {
        if (!head_ || head_->used == kItems) {
            Chunk *c = spare_;  // reserved beforehand
            spare_ = c->next;
            c->next = head_;
            head_ = c;
        }
        head_->items[head_->used++] = allocation;
        ++size_;
    }
    size_t size() const { return size_; }

  private:
    static constexpr size_t kItems = 254;
    struct Chunk {
        Chunk *next;
        size_t used;
        void *items[kItems];
    };
    Chunk *head_ = nullptr;
    Chunk *spare_ = nullptr;
    size_t size_ = 0;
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

void *allocate_zeroed(size_t bytes) {
    void *allocation = std::calloc(bytes ? bytes : 1, 1);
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

void reserve_kept(size_t more) {
    kept().reserve(more);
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
    if (total == 0) return;
    owned.reserve(owned.size() + 1);  // so that listing it cannot fail
    next_ = static_cast<char *>(allocate_zeroed(total));
    owned.push_back(next_);
    left_ = total;
}

void *Region::take(size_t bytes, bool *zeroed) {
    const size_t size = footprint(bytes);
    if (zeroed) *zeroed = size <= left_;
    if (size > left_) {
        owned_->reserve(owned_->size() + 1);
        void *block = allocate(bytes);
        owned_->push_back(block);
        return block;
    }
    char *block = next_;
    next_ += size;
    left_ -= size;
    guard(block + bytes, size - bytes);
    return block;
}

}  // namespace trel
