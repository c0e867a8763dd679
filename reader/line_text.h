// The text layer under the section scan: the file in one buffer, lines,
// line classes, tokens, keys and the number conversions. Nothing here
// reports an error: text that is no number converts to 0.
#ifndef TREL_LINE_TEXT_H
#define TREL_LINE_TEXT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "key_index.h"
#include "kx_var.h"
#include "platform/ascii.h"

namespace trel {

constexpr int kLineSize = 256;   // 255 characters and the NUL
constexpr int kTokenSize = 256;  // 255 characters and the NUL
constexpr int kTokenCount = 1000;
constexpr int kListMax = 50;  // numbers a list value takes from one line
// The byte after the file in its buffer, so that the last line, too, can be
// ended by a NUL where it stands.
constexpr size_t kLineEndRoom = 1;

// The whole file: one block of the file's size and kLineEndRoom more.
// The block is kept for the next file that fits it.
struct FileBuffer {
    std::unique_ptr<char[]> bytes;  // not zero-filled: the read fills it
    size_t capacity = 0;            // bytes of the block
    size_t size = 0;
    size_t pos = 0;
    // A carriage return may stand in the file (load_file tells; true: every
    // line is looked at for one).
    bool has_cr = true;
    bool at_end() const { return pos >= size; }
};

// The text part of the parse state. Lines and tokens are cut in place: the
// line is a part of the file buffer, ended by a NUL where its line feed
// stood, and each token is a part of the line, ended by a NUL where the
// separator after it stood. A position the line does not fill (from
// `count` on) is an empty text of length 0, whatever an earlier line left.
struct LineText {
    LineText();
    char *line;
    char *tokens[kTokenCount];
    int32_t token_len[kTokenCount];
    int count;         // positions the current line fills
    bool has_nul;      // the line holds a NUL, which ends the text of its token
    KeyHash key_hash;  // of the key line_key formed
};

// The number of characters in token i; 0 for a position the line does not fill.
inline int32_t token_length(const LineText &text, int i) {
    return i >= 0 && i < text.count ? text.token_len[i] : 0;
}

enum class LineClass { ignored, comment, header, key };
struct LineText;

// Loads the file named by `path` with one read. False (and a size of 0)
// when there is no such file, it is a directory, or it cannot be read.
bool load_file(const char *path, FileBuffer &file);

// Points `text.line` at the next line and returns its character count n.
// A line feed ends a line, carriage returns are dropped; characters after
// the 255th of a line are dropped too, so a longer line is cut to 255. The
// line is ended by a NUL after its n characters.
int next_line(FileBuffer &file, LineText &text);

inline LineClass classify_line(const LineText &text) {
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

// Cuts the first `n` characters of the line into tokens: "=", "," and ")"
// separate, "(" is dropped, ";" ends the line; blanks stay in the tokens.
// The line is ended by a NUL after them, as next_line leaves it.
void split_tokens(LineText &text, int n);

// Token 0, lower-cased, then trimmed (in place: token 0 becomes the key).
const char *line_key(LineText &text);

// Value i (i >= 1) unchanged; empty text for a position the line does not fill.
const char *value_text(const LineText &text, int i);
// The characters of value_text(text, i), known from the split.
size_t value_length(const LineText &text, int i);

// Value helpers used by the section parsers.
double value_number(const LineText &text, int i);
int32_t value_int(const LineText &text, int i);
kx_vector value_vector(const LineText &text);  // values 1, 2, 3
// The list value: as many entries as positions 1 to 50 that are not empty;
// entry j is value j + 1 as an integer. Returns the entry count.
int value_list(const LineText &text, int32_t out[kListMax]);

// What text reads that gives no number: no number at all, 256 characters or
// more, an integer outside its range, or a value outside a double's range.
constexpr int32_t kNoInteger = 0;
constexpr double kNoNumber = 0.0;

// Text of `length` characters (or up to its NUL) to a number; text that is
// no number, or of 256 characters or more, gives 0.
int32_t text_to_int(const char *text, size_t length);
double text_to_float(const char *text, size_t length);
int32_t text_to_int(const char *text);
double text_to_float(const char *text);

// The shape of `length` characters as the conversion's grammar takes them:
// a sign, digits with an optional "." and more (one digit at least), an
// optional exponent (whole, decimal, exponent), or none of these.
enum class NumberForm { none, whole, decimal, exponent };
NumberForm number_form(const char *text, size_t length);

// Copies `n` characters from `in` into `out` (of more than n bytes)
// lower-cased, and a NUL after them.
void lower_name(char *out, const char *in, size_t n);

// Helpers on plain texts, in place; the character rules are the platform's
// (platform/ascii.h).
// Moves `begin` and `end` inwards past the trim characters at both ends.
void trim_extent(const char *&begin, const char *&end);
// Trims `text` in place (characters of code 32 or less at both ends).
void trim_in_place(char *text);
// Quotes become blanks, then codes below 33 are removed at both ends.
void clean_text(char *text);
inline bool starts_with(const char *text, const char *prefix) {
    for (; *prefix; ++text, ++prefix)
        if (*text != *prefix) return false;
    return true;
}
// Equal texts; the first character is compared inline, since most keys of a
// table differ there.
inline bool same_text(const char *a, const char *b) {
    return a[0] == b[0] && std::strcmp(a, b) == 0;
}

}  // namespace trel

#endif  // TREL_LINE_TEXT_H
