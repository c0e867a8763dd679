// Finding the bytes that end lines: sixteen at a time where the
// processor has SSE2 and the memory after them may be read, one at a time
// otherwise. `readable` is the end of the memory that may be read (null:
// only up to `end`).
#ifndef TREL_BYTE_SCAN_H
#define TREL_BYTE_SCAN_H

#include <cstddef>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trel {

// Bytes after the file's own in its buffer, so that a scan may read a
// whole group of sixteen at the end.
constexpr size_t kScanPadding = 16;

// The first byte in [p, end) that `Stop::is(byte)` holds for; `end` when
// there is none. Stop::bytes(chunk) gives the same test for sixteen bytes.
template <typename Stop>
inline const char *find_stop(const char *p, const char *end, const char *readable) {
#if defined(__SSE2__)
    if (readable)
        for (; p < end && p + 16 <= readable; p += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const unsigned mask = unsigned(_mm_movemask_epi8(Stop::bytes(chunk)));
            if (mask) {
                const char *found = p + __builtin_ctz(mask);
                return found < end ? found : end;
            }
        }
#else
    (void)readable;
#endif
    for (; p < end; ++p)
        if (Stop::is(*p)) return p;
    return end;
}

// Line feed or carriage return.
struct LineStop {
    static bool is(char c) { return c == '\n' || c == '\r'; }
#if defined(__SSE2__)
    static __m128i bytes(__m128i v) {
        return _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\n')),
                            _mm_cmpeq_epi8(v, _mm_set1_epi8('\r')));
    }
#endif
};

}  // namespace trel

#endif  // TREL_BYTE_SCAN_H
