#include "text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/paths.h"
#include "platform/read_file.h"

namespace trel {

bool is_trim_char(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

char lower_ascii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

void lower_in_place(char *text) {
    for (; *text; ++text) *text = lower_ascii(*text);
}

namespace {

// Moves `begin` and `end` inwards past the trim characters at both ends.
void trim_extent(const char *&begin, const char *&end) {
    while (begin < end && is_trim_char(*begin)) ++begin;
    while (end > begin && is_trim_char(end[-1])) --end;
}

}  // namespace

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

bool starts_with(const char *text, const char *prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// ---------------------------------------------------------------------------
// Loading

namespace {

// Opening checks the entry too: no file, or a directory, gives null.
bool read_whole(const char *path, FileBuffer &file) {
    std::FILE *f = hw::open_for_reading(path);
    if (!f) return false;
    bool ok = false;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        long size = std::ftell(f);
        if (size >= 0 && std::fseek(f, 0, SEEK_SET) == 0) {
            file.bytes.reset(new char[size > 0 ? size_t(size) : 1]);
            file.size = size_t(size);
            // One read for the whole file.
            ok = size == 0 || std::fread(file.bytes.get(), 1, file.size, f) == file.size;
        }
    }
    std::fclose(f);
    if (!ok) {
        file.bytes.reset();
        file.size = 0;
    }
    return ok;
}

}  // namespace

bool load_file(const char *path, FileBuffer &file) {
    file.bytes.reset();
    file.size = 0;
    file.pos = 0;
    if (!path) return false;
    // A leading "/" is removed ("/Config/x.ini" is "Config/x.ini"). On POSIX
    // it is also the root of absolute paths, which our tools hand over: when
    // the relative form names nothing, the path is taken as written.
    const char *name = path[0] == '/' ? path + 1 : path;
#ifndef _WIN32
    if (name != path && !hw::is_file(name)) name = path;
#endif
    if (hw::over_input_limit(name)) return false;  // no real definition is that large
    return read_whole(name, file);
}

// ---------------------------------------------------------------------------
// Lines and tokens

int next_line(FileBuffer &file, LineText &text) {
    if (file.at_end()) {  // also an empty file, whose buffer may be null
        text.line[0] = 0;
        return 0;
    }
    const char *p = file.bytes.get() + file.pos;
    const char *const end = file.bytes.get() + file.size;
    const void *lf = std::memchr(p, '\n', size_t(end - p));
    const char *const stop = lf ? static_cast<const char *>(lf) : end;
    file.pos = size_t(stop - file.bytes.get()) + (lf ? 1 : 0);
    // Carriage returns are dropped wherever they stand; characters after the
    // 255th kept one are dropped too (a longer line is cut to 255). Most lines
    // hold no carriage return and are copied whole.
    int n = 0;
    if (!std::memchr(p, '\r', size_t(stop - p))) {
        n = int(std::min<ptrdiff_t>(stop - p, kLineSize - 1));
        std::memcpy(text.line, p, size_t(n));
    } else {
        for (; p < stop && n < kLineSize - 1; ++p)
            if (*p != '\r') text.line[n++] = *p;
    }
    text.line[n] = 0;
    return n;
}

LineClass classify_line(const LineText &text) {
    switch (text.line[0]) {
        case 0:
            return LineClass::ignored;
        case ';':
            return LineClass::comment;
        case '[':
            return LineClass::header;
        default:
            return LineClass::key;
    }
}

namespace {

enum CharClass : unsigned char { kText, kSeparator, kComment, kOpen };

struct CharClasses {
    CharClass of[256];
    CharClasses() {
        for (CharClass &c : of) c = kText;
        of[static_cast<unsigned char>('=')] = kSeparator;
        of[static_cast<unsigned char>(',')] = kSeparator;
        of[static_cast<unsigned char>(')')] = kSeparator;
        of[static_cast<unsigned char>(';')] = kComment;
        of[static_cast<unsigned char>('(')] = kOpen;
    }
};

const CharClasses kClasses;

}  // namespace

void split_tokens(LineText &text, int n) {
    for (int k = 0; k < text.touched; ++k) {
        text.token_len[k] = 0;
        text.tokens[k][0] = 0;
    }
    int k = 0;
    int len = 0;  // of token k, stored on closing
    char *token = text.tokens[0];
    bool separated = true;
    auto close_token = [&] {
        token[len] = 0;
        text.token_len[k] = len;
    };
    for (int i = 0; i < n; ++i) {
        const char c = text.line[i];
        const CharClass cls = kClasses.of[static_cast<unsigned char>(c)];
        if (cls == kText) {
            if (len < kTokenSize - 1) token[len++] = c;
            separated = false;
        } else if (cls == kSeparator) {
            if (!separated) {
                close_token();
                if (++k == kTokenCount) break;  // cannot happen with 255 characters
                token = text.tokens[k];
                len = 0;
            }
            separated = true;
        } else if (cls == kComment) {
            break;
        } else {  // "(" is not stored
            separated = false;
        }
    }
    // The token being built when the line ends stays as token k.
    if (k < kTokenCount) close_token();
    // Positions up to k may hold text now; all beyond are still empty.
    text.touched = k < kTokenCount ? k + 1 : kTokenCount;
}

const char *line_key(LineText &text) {
    // Lower-cased, then trimmed: one pass over the known length.
    const char *begin = text.tokens[0], *end = begin + text.token_len[0];
    trim_extent(begin, end);
    char *out = text.key;
    while (begin < end) *out++ = lower_ascii(*begin++);
    *out = 0;
    return text.key;
}

const char *value_text(const LineText &text, int i) {
    if (i < 0 || i >= kTokenCount) return "";
    return text.tokens[i];
}

double value_number(const LineText &text, int i) {
    return text_to_float(value_text(text, i));
}

int32_t value_int(const LineText &text, int i) {
    return text_to_int(value_text(text, i));
}

kx_vector value_vector(const LineText &text) {
    return {value_number(text, 1), value_number(text, 2), value_number(text, 3)};
}

int value_list(const LineText &text, int32_t out[kListMax]) {
    int count = 0;
    for (int i = 1; i <= kListMax; ++i)
        if (text.token_len[i] != 0) ++count;
    for (int j = 0; j < count; ++j) out[j] = value_int(text, j + 1);
    return count;
}

// ---------------------------------------------------------------------------
// Numbers

namespace {

// The trimmed extent of `text`; false when it is 256 characters or longer
// (such a text converts to 0).
bool trimmed_extent(const char *text, const char *&begin, const char *&end) {
    if (!text) return false;
    size_t n = strnlen(text, kTokenSize);
    if (n >= kTokenSize) return false;
    begin = text;
    end = text + n;
    trim_extent(begin, end);
    return true;
}

int digit_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 99;
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The common case without from_chars: at most 15 significant digits and a
// power of ten up to 1e22 are both exact doubles, so one multiplication or
// division rounds correctly.
#if FLT_EVAL_METHOD == 0
bool exact_small_decimal(const char *int_begin, const char *int_end, const char *frac_begin,
                         const char *frac_end, const char *exp_begin, const char *exp_end,
                         double &value) {
    static const double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                     1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    uint64_t mantissa = 0;
    int digits = 0;
    auto take = [&](const char *b, const char *e) {
        for (; b < e; ++b) {
            if (digits == 0 && *b == '0') continue;  // leading zeros are not significant
            if (++digits > 15) return false;
            mantissa = mantissa * 10 + uint64_t(*b - '0');
        }
        return true;
    };
    if (!take(int_begin, int_end) || !take(frac_begin, frac_end)) return false;
    long exponent = -long(frac_end - frac_begin);
    if (exp_begin) {
        const char *p = exp_begin;
        bool negative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        long e = 0;
        for (; p < exp_end; ++p) {
            e = e * 10 + (*p - '0');
            if (e > 1000) return false;
        }
        exponent += negative ? -e : e;
    }
    if (mantissa == 0) {
        value = 0.0;
        return true;
    }
    if (exponent < -22 || exponent > 22) return false;
    value =
        exponent < 0 ? double(mantissa) / kPowers[-exponent] : double(mantissa) * kPowers[exponent];
    return true;
}
#endif

}  // namespace

int32_t text_to_int(const char *text) {
    const char *p, *end;
    if (!trimmed_extent(text, p, end)) return 0;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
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
        if (d >= base) return 0;
        value = value * uint64_t(base) + uint64_t(d);
        if (value > limit) return 0;
    }
    uint32_t bits = static_cast<uint32_t>(value);
    if (negative) bits = 0u - bits;
    return static_cast<int32_t>(bits);
}

double text_to_float(const char *text) {
    const char *p, *end;
    if (!trimmed_extent(text, p, end)) return 0.0;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';

    // The grammar is checked here; the digits are handed to from_chars in a
    // normalised form ("I.FeX"), which does not depend on any locale.
    const char *int_begin = p;
    while (p < end && is_digit(*p)) ++p;
    const char *int_end = p;
    const char *frac_begin = p, *frac_end = p;
    if (p < end && *p == '.') {
        frac_begin = ++p;
        while (p < end && is_digit(*p)) ++p;
        frac_end = p;
    }
    if (int_begin == int_end && frac_begin == frac_end) return 0.0;
    const char *exp_begin = nullptr, *exp_end = nullptr;
    if (p < end && (*p == 'e' || *p == 'E')) {
        exp_begin = ++p;
        if (p < end && (*p == '+' || *p == '-')) ++p;
        const char *digits = p;
        while (p < end && is_digit(*p)) ++p;
        if (p == digits) return 0.0;
        exp_end = p;
    }
    if (p != end) return 0.0;

        // The shortcut is exact only where double arithmetic rounds once: with x87
        // extended precision (32-bit x86 without SSE) the quotient would be
        // rounded twice and may come out one unit in the last place off.
#if FLT_EVAL_METHOD == 0
    double fast;
    if (exact_small_decimal(int_begin, int_end, frac_begin, frac_end, exp_begin, exp_end, fast))
        return negative ? -fast : fast;
#endif

    char normal[kTokenSize + 8];
    size_t n = 0;
    auto put = [&](const char *b, const char *e) {
        std::memcpy(normal + n, b, size_t(e - b));
        n += size_t(e - b);
    };
    if (int_begin == int_end) normal[n++] = '0';
    put(int_begin, int_end);
    if (frac_begin != frac_end) {
        normal[n++] = '.';
        put(frac_begin, frac_end);
    }
    if (exp_begin) {
        normal[n++] = 'e';
        put(exp_begin, exp_end);
    }
    double value = 0.0;
    auto result = std::from_chars(normal, normal + n, value, std::chars_format::general);
    // Out of the range of a double (such as 1e400): read as no number, so that
    // no infinity reaches the vessel.
    if (result.ec != std::errc() || result.ptr != normal + n) return 0.0;
    return negative ? -value : value;
}

}  // namespace trel
