#include "line_text.h"

#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cstring>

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
    const size_t needed = size + kLineEndRoom;
    if (file.capacity < needed) {
        file.bytes.reset();
        file.capacity = 0;
        file.bytes.reset(new char[needed]);
        file.capacity = needed;
    }
    file.bytes[size] = 0;
    file.size = size;
    // One read for the whole file.
    const bool ok = size == 0 || std::fread(file.bytes.get(), 1, size, f) == size;
    file.has_cr = ok && std::memchr(file.bytes.get(), '\r', file.size) != nullptr;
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

LineText::LineText() : line(kEmpty), count(0), has_nul(false), key_hash() {
    for (int k = 0; k < kTokenCount; ++k) {
        tokens[k] = kEmpty;
        token_len[k] = 0;
    }
}

int next_line(FileBuffer &file, LineText &text) {
    if (file.at_end()) {  // also an empty file, whose buffer may be null
        text.line = kEmpty;
        return 0;
    }
    char *const p = file.bytes.get() + file.pos;
    char *const end = file.bytes.get() + file.size;
    void *lf = std::memchr(p, '\n', size_t(end - p));
    char *const stop = lf ? static_cast<char *>(lf) : end;
    // Carriage returns are dropped wherever they stand; characters after the
    // 255th kept one are dropped too (a longer line is cut to 255). Most lines
    // hold no carriage return and stay where they are.
    size_t n = size_t(stop - p);
    if (file.has_cr && std::memchr(p, '\r', n)) {
        char *out = p;
        for (const char *in = p; in < stop; ++in)
            if (*in != '\r') *out++ = *in;
        n = size_t(out - p);
    }
    file.pos = size_t(stop - file.bytes.get()) + (stop < end ? 1 : 0);
    if (n > kLineSize - 1) n = kLineSize - 1;
    if (n == 0) {
        text.line = kEmpty;
        return 0;
    }
    p[n] = 0;  // where the line feed, a dropped character or the byte after the file stood
    text.line = p;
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

}  // namespace

void split_tokens(LineText &text, int n) {
    char *const line = text.line;
    char *const end = line + n;
    Splitter split(text, line);
    // The NUL after the line stops the walk as any other stop does, so that
    // ordinary text needs no check for the end.
    for (char *p = line;; ++p) {
        if (kClasses.of[static_cast<unsigned char>(*p)] == kText) continue;
        if (p == end) break;
        if (!split.stop_at(p)) return;
    }
    split.finish(end);
}

namespace {}  // namespace

const char *line_key(LineText &text) {
    // Trimmed, then lower-cased: in place, over the known length.
    char *begin = text.tokens[0];
    char *end = begin + text.token_len[0];
    while (begin < end && hw::is_blank_or_control(*begin)) ++begin;
    while (end > begin && hw::is_blank_or_control(end[-1])) --end;
    size_t length = size_t(end - begin);
    // The word of the first eight characters is made as they are lowered.
    uint64_t word = 0;
    const size_t in_word = length < 8 ? length : 8;
    for (size_t i = 0; i < in_word; ++i) {
        const char c = kLower.of[static_cast<unsigned char>(begin[i])];
        begin[i] = c;
        word |= uint64_t(static_cast<unsigned char>(c)) << (8 * i);
    }
    for (size_t i = in_word; i < length; ++i)
        begin[i] = kLower.of[static_cast<unsigned char>(begin[i])];
    // A NUL inside the key ends its text.
    if (text.has_nul) {
        length = strnlen(begin, length);
        word = first_word(begin, length);
    }
    text.key_hash.length = uint32_t(length);
    text.key_hash.word = word;
    text.key_hash.hash = key_hash(text.key_hash.word, text.key_hash.length);
    *end = 0;
    text.tokens[0] = begin;
    text.token_len[0] = int32_t(end - begin);
    return begin;
}

void lower_name(char *out, const char *in, size_t n) {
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

// A sign, if any: true for "-".
bool take_sign(const char *&p, const char *end) {
    if (p == end || (*p != '-' && *p != '+')) return false;
    return *p++ == '-';
}

bool is_digit(char c) {
    return static_cast<unsigned char>(c - '0') < 10;
}

// A text the grammar takes, read in one pass: its digits as one integer
// (exact while there are at most 19 of them) and the power of ten that
// scales it.
struct Decimal {
    NumberForm form = NumberForm::none;
    const char *exponent = nullptr;  // where the exponent's letter stands (`end`: none)
    uint64_t mantissa = 0;           // the digits without the point
    bool exact_digits = true;        // at most 19 digits: `mantissa` holds them all
    int64_t scale = 0;               // the value is mantissa * 10^scale
};

// Digits from `p` on, taken into `mantissa` (which wraps past 19 of them).
const char *take_digits(const char *p, const char *end, uint64_t &mantissa) {
    for (; p < end && is_digit(*p); ++p) mantissa = mantissa * 10 + uint64_t(*p - '0');
    return p;
}

// The grammar: digits, optionally "." and digits (at least one digit in
// all), optionally "e" or "E", a sign and digits; nothing else. Inline, so
// that in the conversion of every number its parts stay in registers.
inline Decimal read_decimal(const char *p, const char *end) {
    Decimal d;
    const char *q = take_digits(p, end, d.mantissa);
    size_t digits = size_t(q - p);
    const bool point = q < end && *q == '.';
    if (point) {
        const char *fraction = ++q;
        q = take_digits(q, end, d.mantissa);
        d.scale = -int64_t(q - fraction);
        digits += size_t(q - fraction);
    }
    if (digits == 0) return d;
    d.exact_digits = digits <= 19;
    d.exponent = q;
    if (q == end) {
        d.form = point ? NumberForm::decimal : NumberForm::whole;
        return d;
    }
    if (*q != 'e' && *q != 'E') return d;
    ++q;
    const bool negative = take_sign(q, end);
    const char *first = q;
    int64_t exponent = 0;
    // Past a million the exponent only sends the text the library's way.
    for (; q < end && is_digit(*q); ++q)
        if (exponent < 1000000) exponent = exponent * 10 + (*q - '0');
    if (q == first || q != end) return d;
    d.scale += negative ? -exponent : exponent;
    d.form = NumberForm::exponent;
    return d;
}

// Powers of ten that are doubles exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int64_t kLargestExactPower = 22;
constexpr uint64_t kLargestExactInteger = uint64_t(1) << 53;

// A mantissa and a power of ten that are both doubles exactly give the
// nearest double by one multiplication or division, which rounds once
// where arithmetic is done in the precision of a double. The x87 unit of
// 32-bit x86 rounds to 64 bits first (FLT_EVAL_METHOD 2): there a whole
// number alone goes this way, since it needs no rounding at all.
bool exact_by_arithmetic(const Decimal &d, double &value) {
    if (!d.exact_digits || d.mantissa > kLargestExactInteger) return false;
    const double mantissa = double(d.mantissa);
    if (d.scale == 0) {
        value = mantissa;
        return true;
    }
#if FLT_EVAL_METHOD == 0
    if (d.scale > 0 && d.scale <= kLargestExactPower) {
        value = mantissa * kExactPowers[d.scale];
        return true;
    }
    if (d.scale < 0 && d.scale >= -kLargestExactPower) {
        value = mantissa / kExactPowers[-d.scale];
        return true;
    }
#endif
    return false;
}

// The nearest double of a text the grammar accepted, unsigned. Out of the
// range of a double (such as 1e400): no number, so that no infinity reaches
// the vessel.
double exact_decimal(const char *p, const char *end, const char *exponent) {
#if defined(__i386__)
    // 32-bit x86: the library converts a number of up to nineteen digits by
    // one multiplication in the x87 unit, which rounds to 64 bits and then
    // again to a double, now and then one unit in the last place off. Twenty
    // zeros after the digits, which leave the value as it is, send it the
    // exact way, in integers.
    char padded[kTokenSize + 24];
    const size_t digits = size_t(exponent - p);
    std::memcpy(padded, p, digits);
    size_t n = digits;
    if (std::memchr(p, '.', digits) == nullptr) padded[n++] = '.';
    std::memset(padded + n, '0', 20);
    n += 20;
    std::memcpy(padded + n, exponent, size_t(end - exponent));
    n += size_t(end - exponent);
    p = padded;
    end = padded + n;
#else
    (void)exponent;
#endif
    double value = 0.0;
    const auto result = std::from_chars(p, end, value, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != end) return kNoNumber;
    return value;
}

}  // namespace

NumberForm number_form(const char *text, size_t length) {
    const char *p = text, *end = text + length;
    take_sign(p, end);
    return read_decimal(p, end).form;
}

double text_to_float(const char *text, size_t length) {
    const char *p, *end;
    if (!trimmed_extent(text, length, p, end)) return kNoNumber;
    const bool negative = take_sign(p, end);
    const Decimal d = read_decimal(p, end);
    if (d.form == NumberForm::none) return kNoNumber;
    double value;
    if (!exact_by_arithmetic(d, value)) value = exact_decimal(p, end, d.exponent);
    return negative ? -value : value;
}

int32_t text_to_int(const char *text, size_t length) {
    const char *p, *end;
    if (!trimmed_extent(text, length, p, end)) return kNoInteger;
    const bool negative = take_sign(p, end);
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
    uint32_t value = 0;
    const auto result = std::from_chars(p, end, value, base);
    if (result.ec != std::errc() || result.ptr != end) return kNoInteger;
    // Decimal numbers must fit int32 with their sign; the other bases may
    // use all 32 bits, taken as the bit pattern.
    if (base == 10 && value > (negative ? 2147483648u : 2147483647u)) return kNoInteger;
    return static_cast<int32_t>(negative ? 0u - value : value);
}

int32_t text_to_int(const char *text) {
    return text ? text_to_int(text, strnlen(text, kTokenSize)) : kNoInteger;
}

double text_to_float(const char *text) {
    return text ? text_to_float(text, strnlen(text, kTokenSize)) : kNoNumber;
}

}  // namespace trel
