#include "text.h"

#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "byte_scan.h"
#include "key_index.h"
#include "platform/paths.h"
#include "platform/read_file.h"

namespace trel {

void trim_extent(const char *&begin, const char *&end) {
    while (begin < end && hw::is_blank_or_control(*begin)) ++begin;
    while (end > begin && hw::is_blank_or_control(end[-1])) --end;
}

void trim_in_place(char *text) {
    const char *begin = text, *end = text + std::strlen(text);
    trim_extent(begin, end);
    const size_t n = size_t(end - begin);
    if (begin != text) std::memmove(text, begin, n);
    text[n] = 0;
}

void clean_text(char *text) {
    for (char *c = text; *c; ++c)
        if (*c == '\'' || *c == '"') *c = ' ';
    trim_in_place(text);
}

// ---------------------------------------------------------------------------
// Loading

namespace {

// Only a regular file within the input bound is read, with one read.
bool read_whole(const char *path, FileBuffer &file) {
    std::FILE *f = nullptr;
    size_t size = 0;
    if (hw::open_bounded(path, f, size) != hw::ReadResult::ok) return false;
    const size_t needed = size + kScanPadding;
    if (file.capacity < needed) {
        file.bytes.reset();
        file.capacity = 0;
        file.bytes.reset(new char[needed]);
        file.capacity = needed;
    }
    std::memset(file.bytes.get() + size, 0, kScanPadding);
    file.size = size;
    const bool ok = size == 0 || std::fread(file.bytes.get(), 1, size, f) == size;
    std::fclose(f);
    if (!ok) file.size = 0;
    return ok;
}

}  // namespace

bool load_file(const char *path, FileBuffer &file) {
    file.size = 0;
    file.pos = 0;
    if (!path) return false;
    const char *name = hw::strip_leading_slash(path);
    return read_whole(name, file);
}

// ---------------------------------------------------------------------------
// Lines and tokens

namespace {

// The text of every position a line does not fill. Nothing writes to it:
// line_key writes only into token 0, which every split fills.
char kEmpty[1] = {0};

}  // namespace

LineText::LineText()
    : line(kEmpty),
      readable(nullptr),
      count(0),
      has_nul(false),
      key_hash(),
      head(),
      head_kept(false) {
    for (int k = 0; k < kTokenCount; ++k) {
        tokens[k] = kEmpty;
        token_len[k] = 0;
    }
}

void end_line(LineText &text, int n) {
    if (n) text.line[n] = 0;  // where the line feed, a dropped character or the extra byte stood
}

int next_line(FileBuffer &file, LineText &text) {
    if (file.at_end()) {  // also an empty file, whose buffer may be null
        text.line = kEmpty;
        return 0;
    }
    char *const p = file.bytes.get() + file.pos;
    char *const end = file.bytes.get() + file.size;
    const char *const readable = end + kScanPadding;
    char *stop = const_cast<char *>(find_stop<LineStop>(p, end, readable));
    // Carriage returns are dropped wherever they stand; characters after the
    // 255th kept one are dropped too (a longer line is cut to 255). Most lines
    // hold no carriage return and stay where they are.
    size_t n = size_t(stop - p);
    if (stop < end && *stop == '\r') {
        void *lf = std::memchr(stop, '\n', size_t(end - stop));
        stop = lf ? static_cast<char *>(lf) : end;
        char *out = p;
        for (const char *in = p; in < stop; ++in)
            if (*in != '\r') *out++ = *in;
        n = size_t(out - p);
    }
    file.pos = size_t(stop - file.bytes.get()) + (stop < end ? 1 : 0);
    text.readable = readable;
    if (n > kLineSize - 1) n = kLineSize - 1;
    // The line is ended by end_line when it is read as a text: writing its
    // NUL now, just before the split reads the same bytes sixteen at a
    // time, would stall the processor on every line.
    text.line = n ? p : kEmpty;
    return int(n);
}

namespace {

// What a character is to the token split: ordinary text (0) or not.
enum CharClass : unsigned char { kText, kSeparator, kComment, kOpen, kNul };

struct CharClasses {
    CharClass of[256];
    CharClasses() {
        for (CharClass &c : of) c = kText;
        of[static_cast<unsigned char>('=')] = kSeparator;
        of[static_cast<unsigned char>(',')] = kSeparator;
        of[static_cast<unsigned char>(')')] = kSeparator;
        of[static_cast<unsigned char>(';')] = kComment;
        of[static_cast<unsigned char>('(')] = kOpen;
        of[0] = kNul;
    }
};

const CharClasses kClasses;

// hw::ascii_lower as a table, for the key of every line.
struct LowerTable {
    char of[256];
    LowerTable() {
        for (int c = 0; c < 256; ++c) of[c] = hw::ascii_lower(static_cast<char>(c));
    }
};

const LowerTable kLower;

}  // namespace

namespace {

// One token split: the tokens are the runs of the line between the bytes
// that stop them, taken in order.
class Splitter {
  public:
    Splitter(LineText &text, char *line) : text_(text), token_(line) { text.has_nul = false; }

    // The bytes from the last stop up to `stop` are text; `stop` is one of
    // "=", ",", ")", ";", "(" or NUL. False once the rest of the line is
    // ignored (a ";", or all token positions filled).
    bool stop_at(char *stop) {
        const char c = *stop;
        const bool text_before = stop != after_;
        after_ = stop + 1;
        if (c == ',' || c == '=' || c == ')') {
            if (text_before || !separated_) {
                close(stop);
                if (k_ == kTokenCount) {  // cannot happen with 255 characters
                    text_.count = k_;
                    return false;
                }
            }
            separated_ = true;
            token_ = stop + 1;
            return true;
        }
        separated_ = false;
        if (c == '(') {  // not stored: the token's text before it moves on
            // Usually only the blank after "=" stands before it.
            const size_t before = size_t(stop - token_);
            if (before == 1)
                stop[0] = stop[-1];
            else if (before)
                std::memmove(token_ + 1, token_, before);
            ++token_;
            return true;
        }
        if (c == ';') {
            finish(stop);
            return false;
        }
        text_.has_nul = true;  // a NUL is kept like text, and ends the text of its token
        return true;
    }

    // The line ends at `end`: the token being built stays as token k.
    void finish(char *end) {
        if (k_ < kTokenCount) close(end);
        text_.count = k_;
    }

  private:
    void close(char *at) {
        text_.tokens[k_] = token_;
        text_.token_len[k_] = int32_t(at - token_);
        *at = 0;
        ++k_;
    }

    LineText &text_;
    char *token_;
    char *after_ = token_;  // the byte after the last stop
    int k_ = 0;
    bool separated_ = true;
};

#if defined(__SSE2__)
// Bit i set: byte i of the sixteen in `v` stops a token.
inline unsigned token_stops(__m128i v) {
    const __m128i a =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('=')), _mm_cmpeq_epi8(v, _mm_set1_epi8(',')));
    const __m128i b =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(')')), _mm_cmpeq_epi8(v, _mm_set1_epi8(';')));
    const __m128i c =
        _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('(')), _mm_cmpeq_epi8(v, _mm_setzero_si128()));
    return unsigned(_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(a, b), c)));
}
#endif

}  // namespace

void split_tokens(LineText &text, int n) {
    char *const line = text.line;
    char *const end = line + n;
    Splitter split(text, line);
    text.head_kept = false;
#if defined(__SSE2__)
    // Sixteen bytes at a time where the memory after the line may be read:
    // the stops of each group found at once, then taken in order.
    if (text.readable && line + (size_t(n) + 15) / 16 * 16 <= text.readable) {
        text.head_kept = n > 0;
        for (int base = 0; base < n; base += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(line + base));
            if (base == 0) _mm_storeu_si128(reinterpret_cast<__m128i *>(text.head), chunk);
            unsigned stops = token_stops(chunk);
            if (n - base < 16) stops &= (1u << (n - base)) - 1;
            for (; stops; stops &= stops - 1)
                if (!split.stop_at(line + base + __builtin_ctz(stops))) return;
        }
        split.finish(end);
        return;
    }
#endif
    for (char *p = line; p < end; ++p)
        if (kClasses.of[static_cast<unsigned char>(*p)] != kText && !split.stop_at(p)) return;
    split.finish(end);
}

namespace {

#if defined(__SSE2__)
// The sixteen bytes of `v` with 'A' to 'Z' lower-cased where `mask` is set.
// Bytes of 128 and more compare as negative, so only 'A' to 'Z' pass.
inline __m128i lowered(__m128i v, __m128i mask) {
    const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(v, _mm_set1_epi8('A' - 1)),
                                        _mm_cmplt_epi8(v, _mm_set1_epi8('Z' + 1)));
    return _mm_add_epi8(v, _mm_and_si128(_mm_and_si128(upper, mask), _mm_set1_epi8(0x20)));
}

// 0xFF in the first `n` bytes (0 to 16), 0 in the others.
inline __m128i first_bytes(size_t n) {
    const __m128i positions = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
    return _mm_cmplt_epi8(positions, _mm_set1_epi8(char(n)));
}
#endif

// Lower-cases the key's characters in place. Sixteen at a time where a key
// that short lies in memory that may be read in groups of sixteen: the
// bytes after it are written back as they were.
void lower_key(char *begin, char *end, const char *readable) {
#if defined(__SSE2__)
    const size_t length = size_t(end - begin);
    if (length <= 16 && readable && begin + 16 <= readable) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(begin));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(begin), lowered(v, first_bytes(length)));
        return;
    }
#else
    (void)readable;
#endif
    for (char *c = begin; c < end; ++c) *c = kLower.of[static_cast<unsigned char>(*c)];
}

// The common key: at the start of the line, within its first sixteen
// characters, no NUL in the line. Its word and case come from the copy of
// those characters the split kept (`head`), not from the line: reading the
// line right after the split wrote its NULs would wait for those writes.
// Only a key with upper-case letters is written (lower-cased in place).
bool key_from_head(LineText &text, char *begin, size_t length) {
#if defined(__SSE2__) && defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (!text.head_kept || text.has_nul || begin != text.line || length > 16) return false;
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.head));
    const __m128i key = lowered(v, first_bytes(length));
    if (_mm_movemask_epi8(_mm_cmpeq_epi8(key, v)) != 0xFFFF)
        for (size_t i = 0; i < length; ++i)
            begin[i] = kLower.of[static_cast<unsigned char>(begin[i])];
    uint64_t word;
    _mm_storel_epi64(reinterpret_cast<__m128i *>(&word), key);
    if (length < 8) word &= (uint64_t(1) << (8 * length)) - 1;
    text.key_hash.length = uint32_t(length);
    text.key_hash.word = word;
    return true;
#else
    (void)text;
    (void)begin;
    (void)length;
    return false;
#endif
}

}  // namespace

const char *line_key(LineText &text) {
    // Lower-cased, then trimmed: in place, over the known length.
    char *begin = text.tokens[0];
    char *end = begin + text.token_len[0];
    while (begin < end && hw::is_blank_or_control(*begin)) ++begin;
    while (end > begin && hw::is_blank_or_control(end[-1])) --end;
    size_t length = size_t(end - begin);
    if (!key_from_head(text, begin, length)) {
        lower_key(begin, end, text.readable);
        // A NUL inside the key ends its text.
        if (text.has_nul) length = strnlen(begin, length);
        text.key_hash.length = uint32_t(length);
        // The line lies in memory that may be read in groups of sixteen.
        text.key_hash.word = first_word(begin, length, text.readable && begin + 8 <= text.readable);
    }
    text.key_hash.hash = key_hash(text.key_hash.word, text.key_hash.length);
    *end = 0;
    text.tokens[0] = begin;
    text.token_len[0] = int32_t(end - begin);
    return begin;
}

void lower_name(char *out, size_t room, const char *in, size_t n, const char *readable) {
#if defined(__SSE2__)
    const size_t whole = (n + 16) / 16 * 16;  // the NUL included
    if (readable && in + whole <= readable && whole <= room) {
        const __m128i all = _mm_set1_epi8(char(0xFF));
        for (size_t i = 0; i < whole; i += 16) {
            __m128i v = lowered(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i)), all);
            if (n - i < 16)  // the last group: 0 from the NUL's place on
                v = _mm_and_si128(v, first_bytes(n - i));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), v);
        }
        return;
    }
#else
    (void)room;
    (void)readable;
#endif
    for (size_t i = 0; i < n; ++i) out[i] = kLower.of[static_cast<unsigned char>(in[i])];
    out[n] = 0;
}

const char *value_text(const LineText &text, int i) {
    if (i < 0 || i >= text.count) return "";
    return text.tokens[i];
}

namespace {

// The characters of value i as a text: up to its first NUL, if any.
size_t text_length(const LineText &text, int i) {
    const size_t n = size_t(text.token_len[i]);
    return text.has_nul ? strnlen(text.tokens[i], n) : n;
}

}  // namespace

size_t value_length(const LineText &text, int i) {
    return i < 0 || i >= text.count ? 0 : text_length(text, i);
}

double value_number(const LineText &text, int i) {
    if (i < 0 || i >= text.count) return kNoNumber;
    return text_to_float(text.tokens[i], text_length(text, i));
}

int32_t value_int(const LineText &text, int i) {
    if (i < 0 || i >= text.count) return kNoInteger;
    return text_to_int(text.tokens[i], text_length(text, i));
}

kx_vector value_vector(const LineText &text) {
    return {value_number(text, 1), value_number(text, 2), value_number(text, 3)};
}

int value_list(const LineText &text, int32_t out[kListMax]) {
    int count = 0;
    const int filled = text.count - 1 < kListMax ? text.count - 1 : kListMax;  // the rest are empty
    for (int i = 1; i <= filled; ++i)
        if (text.token_len[i] != 0) ++count;
    for (int j = 0; j < count; ++j) out[j] = value_int(text, j + 1);
    return count;
}

// ---------------------------------------------------------------------------
// Numbers

namespace {

// The trimmed extent of `length` characters; false when they are 256 or
// more (such a text converts to 0).
bool trimmed_extent(const char *text, size_t length, const char *&begin, const char *&end) {
    if (!text || length >= kTokenSize) return false;
    begin = text;
    end = text + length;
    trim_extent(begin, end);
    return true;
}

constexpr int kNotADigit = 99;  // above every base

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return kNotADigit;
}

bool is_digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// A decimal number as the grammar accepted it: its digits as one integer
// (exact while there are at most 19 of them, leading zeros included), the
// power of ten that scales them, and the parts of the text for the exact
// conversion of every other number.
struct Decimal {
    uint64_t digits = 0;
    int count = 0;      // digits before and after the point
    long exponent = 0;  // value = digits * 10^exponent
    const char *int_begin, *int_end, *frac_begin, *frac_end, *exp_begin, *exp_end;
};

constexpr int kMaxDigits = 19;         // any 19 decimal digits fit 64 bits
constexpr long kExponentCap = 100000;  // far beyond any double; keeps the sum in range
constexpr uint64_t kExactDigitsMax = uint64_t(1) << 53;  // every integer up to it is a double
constexpr long kExactPowerMax = 22;                      // 1e22, the last exact power of ten
constexpr int kPlainFloatDigits = 15;  // the common number: up to 15 digits, no exponent
constexpr int kPlainIntDigits = 9;     // any nine decimal digits fit int32

const char *take_digits(const char *p, const char *end, uint64_t &digits) {
    for (; p < end && is_digit(*p); ++p) digits = digits * 10 + uint64_t(*p - '0');
    return p;
}

// The grammar: digits, optionally "." and digits (at least one digit in
// all), optionally "e" or "E", a sign and digits; nothing else. False for
// any other text.
bool parse_decimal(const char *p, const char *end, Decimal &d) {
    d.int_begin = p;
    p = d.int_end = take_digits(p, end, d.digits);
    d.frac_begin = d.frac_end = p;
    if (p < end && *p == '.') {
        d.frac_begin = ++p;
        p = d.frac_end = take_digits(p, end, d.digits);
    }
    d.count = int(d.int_end - d.int_begin) + int(d.frac_end - d.frac_begin);
    if (d.count == 0) return false;
    d.exponent = -long(d.frac_end - d.frac_begin);
    d.exp_begin = d.exp_end = nullptr;
    if (p < end && (*p == 'e' || *p == 'E')) {
        d.exp_begin = ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        const char *first = p;
        long e = 0;
        for (; p < end && is_digit(*p); ++p)
            if (e < kExponentCap) e = e * 10 + (*p - '0');
        if (p == first) return false;
        d.exp_end = p;
        d.exponent += negative ? -e : e;
    }
    return p == end;
}

// Where double arithmetic rounds once, digits below 2^53 and a power of ten
// up to 1e22, both exact doubles, give the nearest double with one
// multiplication or division. The x87 unit of 32-bit x86 rounds to 64 bits
// first, and rounding that again to a double may land one unit in the last
// place off: there the unit is set to round to double precision for the
// operation, and the operands and result pass through memory.
#if (defined(__i386__) || defined(_M_IX86)) && FLT_EVAL_METHOD != 0
class DoubleRounding {
  public:
    DoubleRounding() {
        __asm__ __volatile__("fnstcw %0" : "=m"(saved_) : : "memory");
        unsigned short cw = static_cast<unsigned short>((saved_ & ~0x300) | 0x200);
        __asm__ __volatile__("fldcw %0" : : "m"(cw) : "memory");
    }
    ~DoubleRounding() { __asm__ __volatile__("fldcw %0" : : "m"(saved_) : "memory"); }

  private:
    unsigned short saved_;
};
using ExactDouble = volatile double;
#else
struct DoubleRounding {
    DoubleRounding() {}  // nothing to set: double arithmetic rounds once
};
using ExactDouble = double;
#endif

const double kPowers[kExactPowerMax + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                            1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                            1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// digits * 10^exponent, for digits below 2^53 and an exponent of -22 to 22.
inline double scaled(uint64_t digits, long exponent) {
    DoubleRounding rounding;
    ExactDouble d = double(int64_t(digits));  // exact: below 2^53
    ExactDouble result = exponent < 0 ? d / kPowers[-exponent] : d * kPowers[exponent];
    return result;
}

bool exact_small_decimal(const Decimal &d, double &value) {
    if (d.count > kMaxDigits || d.digits > kExactDigitsMax || d.exponent < -kExactPowerMax ||
        d.exponent > kExactPowerMax)
        return false;
    value = scaled(d.digits, d.exponent);
    return true;
}

// The common number: up to 15 digits, with or without a point, and no
// exponent. False for every other text, which takes the whole grammar.
inline bool plain_decimal(const char *p, const char *end, double &value) {
    uint64_t digits = 0;
    const char *q = take_digits(p, end, digits);
    int count = int(q - p);
    int fraction = 0;
    if (q < end && *q == '.') {
        const char *first = ++q;
        q = take_digits(q, end, digits);
        fraction = int(q - first);
        count += fraction;
    }
    if (q != end || count == 0 || count > kPlainFloatDigits) return false;
    value = scaled(digits, -fraction);
    return true;
}

// Every other decimal: the standard library's exact conversion, on the
// digits in a normalised form ("I.FeX") that does not depend on any locale.
double exact_decimal(const Decimal &d) {
    char normal[kTokenSize + 8];
    size_t n = 0;
    auto put = [&](const char *b, const char *e) {
        std::memcpy(normal + n, b, size_t(e - b));
        n += size_t(e - b);
    };
    if (d.int_begin == d.int_end) normal[n++] = '0';
    put(d.int_begin, d.int_end);
    if (d.frac_begin != d.frac_end) {
        normal[n++] = '.';
        put(d.frac_begin, d.frac_end);
    }
    if (d.exp_begin) {
        normal[n++] = 'e';
        put(d.exp_begin, d.exp_end);
    }
    double value = 0.0;
    auto result = std::from_chars(normal, normal + n, value, std::chars_format::general);
    // Out of the range of a double (such as 1e400): read as no number, so that
    // no infinity reaches the vessel.
    if (result.ec != std::errc() || result.ptr != normal + n) return kNoNumber;
    return value;
}

}  // namespace

namespace {

// Every integer but the plain decimal ones: the bases and the range checks.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
int32_t
any_integer(const char *p, const char *end, bool negative) {
    int base = 10;
    if (p < end && (*p == '$' || *p == 'x' || *p == 'X')) {
        base = 16;
        ++p;
    } else if (end - p >= 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) {
        base = 16;
        p += 2;
    } else if (p < end && *p == '%') {
        base = 2;
        ++p;
    } else if (p < end && *p == '&') {
        base = 8;
        ++p;
    }
    while (p < end && *p == '0') ++p;
    // Decimal numbers must fit int32 with their sign; the other bases may
    // use all 32 bits, taken as the bit pattern.
    const uint64_t limit = base == 10 ? (negative ? 2147483648u : 2147483647u) : 0xFFFFFFFFu;
    uint64_t value = 0;
    for (; p < end; ++p) {
        int d = digit_value(*p);
        if (d >= base) return kNoInteger;
        value = value * uint64_t(base) + uint64_t(d);
        if (value > limit) return kNoInteger;
    }
    uint32_t bits = static_cast<uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

}  // namespace

namespace {

// Every integer but the common ones: trimmed, signed, then the plain
// decimals of up to nine digits or any other form.
int32_t any_int(const char *text, size_t length) {
    const char *p, *end;
    if (!trimmed_extent(text, length, p, end)) return kNoInteger;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    // The common integer: up to nine decimal digits, always within range.
    if (end - p > 0 && end - p <= kPlainIntDigits) {
        uint32_t value = 0;
        const char *q = p;
        for (; q < end && is_digit(*q); ++q) value = value * 10 + uint32_t(*q - '0');
        if (q == end) return negative ? -int32_t(value) : int32_t(value);
    }
    return any_integer(p, end, negative);
}

// The common number of either kind: blanks, a sign, digits with at most one
// point (`point` false: none), blanks. Up to `most` digits, then only trim
// characters to `end`; false for every other text.
struct PlainNumber {
    uint64_t digits;
    int fraction;  // digits after the point
    bool negative;
};
inline bool plain_number(const char *p, const char *end, int most, bool point, PlainNumber &out) {
    while (p < end && hw::is_blank_or_control(*p)) ++p;
    if (p == end) return false;
    out.negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    const char *const first = p;
    uint64_t digits = 0;  // wraps only beyond `most` digits, which fail below
    unsigned d;
    while (p < end && (d = unsigned(static_cast<unsigned char>(*p)) - unsigned('0')) < 10) {
        digits = digits * 10 + d;
        ++p;
    }
    int count = int(p - first);
    out.fraction = 0;
    if (point && p < end && *p == '.') {
        const char *const after_point = ++p;
        while (p < end && (d = unsigned(static_cast<unsigned char>(*p)) - unsigned('0')) < 10) {
            digits = digits * 10 + d;
            ++p;
        }
        out.fraction = int(p - after_point);
        count += out.fraction;
    }
    if (count == 0 || count > most) return false;
    out.digits = digits;
    while (p < end && hw::is_blank_or_control(*p)) ++p;
    return p == end;
}

}  // namespace

int32_t text_to_int(const char *text, size_t length) {
    PlainNumber n;
    if (text && length < size_t(kTokenSize) &&
        plain_number(text, text + length, kPlainIntDigits, false, n))
        return n.negative ? -int32_t(n.digits) : int32_t(n.digits);
    return any_int(text, length);
}

namespace {

// Every number but the plain ones: the whole grammar, then the conversion.
// Apart, so that the common case does not set up its room.
#if defined(__GNUC__)
__attribute__((noinline))
#endif
double
any_decimal(const char *p, const char *end) {
    Decimal d;
    if (!parse_decimal(p, end, d)) return kNoNumber;
    double value = 0.0;
    if (!exact_small_decimal(d, value)) value = exact_decimal(d);
    return value;
}

// Every number but the plain ones of up to 15 digits.
double any_float(const char *text, size_t length) {
    const char *p, *end;
    if (!trimmed_extent(text, length, p, end)) return kNoNumber;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    double value = 0.0;
    if (!plain_decimal(p, end, value)) value = any_decimal(p, end);
    return negative ? -value : value;
}

}  // namespace

NumberForm number_form(const char *text, size_t length) {
    const char *p = text, *end = text + length;
    if (p < end && (*p == '-' || *p == '+')) ++p;
    Decimal d;
    if (!parse_decimal(p, end, d)) return NumberForm::none;
    if (d.exp_begin) return NumberForm::exponent;
    return d.frac_begin != d.int_end ? NumberForm::decimal : NumberForm::whole;
}

double text_to_float(const char *text, size_t length) {
    PlainNumber n;
    if (text && length < size_t(kTokenSize) &&
        plain_number(text, text + length, kPlainFloatDigits, true, n)) {
        const double value = scaled(n.digits, -n.fraction);
        return n.negative ? -value : value;
    }
    return any_float(text, length);
}

int32_t text_to_int(const char *text) {
    return text ? text_to_int(text, strnlen(text, kTokenSize)) : kNoInteger;
}

double text_to_float(const char *text) {
    return text ? text_to_float(text, strnlen(text, kTokenSize)) : kNoNumber;
}

}  // namespace trel
