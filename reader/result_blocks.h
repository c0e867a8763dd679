// The memory behind the result blocks of one make_vessel call. The blocks
// belong to the caller and are never released by the library, by design.
#ifndef TREL_RESULT_BLOCKS_H
#define TREL_RESULT_BLOCKS_H

#include <cstddef>

namespace trel {

// Every block of one call is carved from one region of `total` bytes, taken
// at once (on Linux with its pages populated up front, which costs far less
// than faulting them in block by block). A block is the bytes asked for with
// no header; blocks start on 16-byte boundaries and never share an address.
// In sanitizer builds every block is an allocation of its own, so that a
// read past its end is caught, and the leak checker is told to ignore it.
class ResultBlocks {
  public:
    explicit ResultBlocks(size_t total);
    ResultBlocks(const ResultBlocks &) = delete;
    ResultBlocks &operator=(const ResultBlocks &) = delete;

    void *take(size_t bytes);

    // What `total` must be for blocks of these sizes.
    static size_t footprint(size_t bytes) { return (bytes + 15) / 16 * 16 + (bytes ? 0 : 16); }

  private:
    char *next_ = nullptr;
    size_t left_ = 0;
};

}  // namespace trel

#endif  // TREL_RESULT_BLOCKS_H
