// The text layer: conversions, tokens, lines and line classes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "line_text.h"

namespace trel {
namespace {

struct IntCase {
    const char *text;
    int32_t expected;
};

TEST(TextToInt, BasesSignsAndRejects) {
    // Hexadecimal may fill all 32 bits and is then taken as a signed value, so "$FFFFFFFF" is -1,
    // while a decimal has to fit the signed range. Blanks count for nothing around the number but
    // spoil it inside. A rejected text gives 0, which the caller cannot tell from a written zero.
    const IntCase cases[] = {
        {"12", 12},
        {" -7 ", -7},
        {"+15", 15},
        {"$1F", 31},
        {"x1f", 31},
        {"X10", 16},
        {"0x1F", 31},
        {"0XfF", 255},
        {"%101", 5},
        {"&17", 15},
        {"007", 7},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"$80000000", INT32_MIN},
        {"$100000000", 0},  // more than 32 bits
        {"2147483647", 2147483647},
        {"2147483648", 0},  // overflow
        {"-2147483648", INT32_MIN},
        {"-2147483649", 0},
        {"%2", 0},  // not a binary digit
        {"&8", 0},
        {"1.0", 0},
        {"1e3", 0},
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"$", 0},
        {"0x", 0},
        {"12a", 0},
        {"1 2", 0},
        {"\t42\r", 42},
        {"--1", 0},
    };
    for (const IntCase &c : cases)
        EXPECT_EQ(text_to_int(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextToInt, TextOf256CharactersOrMoreIsZero) {
    // 254 zeros and a 5 make 255 characters, the longest text converted here. With one more 5 the
    // value would be 55, which fits easily, so it is the length of 256 alone that gives 0.
    std::string long_text(255, '0');
    long_text.back() = '5';
    EXPECT_EQ(text_to_int(long_text.c_str()), 5);
    EXPECT_EQ(text_to_int((long_text + "5").c_str()), 0);
    EXPECT_EQ(text_to_int(nullptr), 0);
}

struct FloatCase {
    const char *text;
    double expected;
};

TEST(TextToFloat, Forms) {
    const FloatCase cases[] = {
        {"1.5", 1.5},
        {".5", 0.5},
        {"2.", 2.0},
        {"-3e2", -300.0},
        {"+4E-1", 0.4},
        {"1e+2", 100.0},
        {" 5000 ", 5000.0},
        {"0.1", 0.1},
        {"-0.000125", -0.000125},
        {"123456789012345678", 123456789012345678.0},
        {"1.5.2", 0.0},
        {".", 0.0},
        {"-.", 0.0},
        {"e5", 0.0},
        {"1e", 0.0},
        {"1e+", 0.0},
        {"1,5", 0.0},
        {"1 5", 0.0},
        {"", 0.0},
        {"abc", 0.0},
        {"inf", 0.0},
        {"nan", 0.0},
        {"0x10", 0.0},
        {"1e400", 0.0},  // out of range: no infinity reaches the vessel
        {"-1e400", 0.0},
        {"1e-400", 0.0},
    };
    // EXPECT_DOUBLE_EQ lets a result be up to four units in the last place off; the two tests
    // after this one ask for the exact double.
    for (const FloatCase &c : cases)
        EXPECT_DOUBLE_EQ(text_to_float(c.text), c.expected) << '"' << c.text << '"';
}

TEST(TextToFloat, NearestDoubleAndNoInfinity) {
    // Exactly the nearest double for these, whatever the rounding direction
    // of a naive digit-by-digit conversion would give.
    EXPECT_EQ(text_to_float("0.1"), 0.1);
    // The smallest normal double; the next line has the largest one. Both ends of the range must
    // come through exactly.
    EXPECT_EQ(text_to_float("2.2250738585072014e-308"), 2.2250738585072014e-308);
    EXPECT_EQ(text_to_float("1.7976931348623157e308"), std::numeric_limits<double>::max());
    // Just above the largest double: the text is well formed, but its value does not fit.
    EXPECT_TRUE(std::isfinite(text_to_float("1.8e308")));
    // 256 ones are about 1.1e255, well inside the range, so only the length can make this 0.
    EXPECT_EQ(text_to_float(std::string(256, '1').c_str()), 0.0);
}

// Short decimals take a shortcut; on 32-bit x86 with x87 arithmetic a naive
// shortcut rounds twice and lands one unit in the last place off for these.
TEST(TextToFloat, ShortDecimalsAreTheNearestDouble) {
    const struct {
        const char *text;
        double expected;
    } cases[] = {{"5.360846", 5.360846}, {"-.4643206", -.4643206}, {"0.002877", 0.002877},
                 {"0.011227", 0.011227}, {"123.456", 123.456},     {"7e-3", 7e-3}};
    for (const auto &c : cases) {
        volatile double got = text_to_float(c.text);  // stored: no excess precision
        const double stored = got;
        // Comparing the bytes in memory keeps wider registers out of the comparison and, unlike
        // ==, would also tell -0 from +0.
        EXPECT_EQ(std::memcmp(&stored, &c.expected, sizeof stored), 0) << c.text;
    }
}

// --------------------------------------------------------------------------

// Lines are split where they stand, so each one is split in a copy.
struct Tokens {
    std::unique_ptr<LineText> text{new LineText()};
    char line[kLineSize];
    void split(const char *from) {
        int n = int(std::strlen(from));
        std::memcpy(line, from, size_t(n) + 1);
        text->line = line;
        split_tokens(*text, n);
    }
    std::vector<std::string> values(int count) const {
        std::vector<std::string> out;
        for (int i = 1; i <= count; ++i) out.push_back(value_text(*text, i));
        return out;
    }
};

struct SplitCase {
    const char *line;
    const char *key;
    std::vector<std::string> values;  // values 1..n; value n+1 must be empty
};

TEST(SplitTokens, SeparatorsBracketsAndComments) {
    // A run of separators counts as one, so "v=1,,2" has two values. "(" does not separate but is
    // dropped: in "key=(,2" the token before the comma is just "(", which leaves an empty first
    // value. ")" does separate, as "(1)(2)" shows. Values keep their blanks, while the key is
    // trimmed and put in lower case.
    const SplitCase cases[] = {
        {"Fuel_Mass = 5000 ; full tank", "fuel_mass", {" 5000 "}},
        {"meshname", "meshname", {""}},
        {"size = 5", "size", {" 5"}},
        {"pos = (1, 2)", "pos", {" 1", " 2", ""}},
        {"v=1,,2", "v", {"1", "2"}},
        {"key=(,2", "key", {"", "2"}},
        {"pos = (1,2,3", "pos", {" 1", "2", "3"}},
        {"a = 1 2 3", "a", {" 1 2 3", ""}},
        {"name = My;Ship", "name", {" My"}},
        {"=5", "5", {""}},  // a separator first makes no token
        {",,a", "a", {""}},
        {"\tKey\t=\tv\t", "key", {"\tv\t"}},
        {"x = (1)(2)", "x", {" 1", "2"}},
        {"  SPACED KEY = 1", "spaced key", {" 1"}},
    };
    for (const SplitCase &c : cases) {
        Tokens t;
        t.split(c.line);
        EXPECT_STREQ(line_key(*t.text), c.key) << c.line;
        std::vector<std::string> got = t.values(int(c.values.size()));
        EXPECT_EQ(got, c.values) << c.line;
        EXPECT_STREQ(value_text(*t.text, int(c.values.size()) + 1), "") << c.line;
    }
}

TEST(SplitTokens, ValuesOfAnEarlierLongerLineAreNeverRead) {
    Tokens t;
    t.split("groups = 1,2,3,4,5,6,7,8,9,10");
    EXPECT_STREQ(value_text(*t.text, 10), "10");
    t.split("groups = 7");
    EXPECT_STREQ(value_text(*t.text, 1), " 7");
    // Positions 2 to 10 held text of the line before and must now read as empty; 11 and 12 were
    // not filled by either line.
    for (int i = 2; i <= 12; ++i) {
        EXPECT_STREQ(value_text(*t.text, i), "") << i;
        EXPECT_EQ(token_length(*t.text, i), 0) << i;
    }
    // A shorter token at a position that held a longer one.
    t.split("k = abcdef");
    t.split("k = x");
    EXPECT_STREQ(value_text(*t.text, 1), " x");
    // The blank and the "x"; the 7 of " abcdef" must not survive.
    EXPECT_EQ(token_length(*t.text, 1), 2);
}

TEST(SplitTokens, LengthsCountStoredCharacters) {
    Tokens t;
    t.split("pos = (1, 22)");
    // The blank before "=" is counted here, although line_key gives the key without it.
    EXPECT_EQ(token_length(*t.text, 0), 4);  // "pos "
    EXPECT_EQ(token_length(*t.text, 1), 2);  // " 1"; the "(" is not stored
    EXPECT_EQ(token_length(*t.text, 2), 3);
    EXPECT_EQ(token_length(*t.text, 3), 0);
}

TEST(ValueList, CountsFilledPositionsUpToFifty) {
    Tokens t;
    // value_list writes into the caller's array, which therefore needs room for kListMax numbers;
    // the return value says how many of them are set.
    int32_t list[kListMax];
    t.split("groups = 1,2,3,4");
    ASSERT_EQ(value_list(*t.text, list), 4);
    EXPECT_EQ(list[0], 1);
    EXPECT_EQ(list[3], 4);
    t.split("groups =");
    EXPECT_EQ(value_list(*t.text, list), 0);
    std::string sixty = "groups = ";
    for (int i = 1; i <= 60; ++i) sixty += std::to_string(i) + (i < 60 ? "," : "");
    // The line has 179 characters: 9 in front, 111 digits and 59 commas. It is not cut at 255, so
    // what stops the list at 50 is the limit on values.
    ASSERT_LT(sixty.size(), 256u);
    t.split(sixty.c_str());
    ASSERT_EQ(value_list(*t.text, list), 50);
    EXPECT_EQ(list[49], 50);
    // Blanks do not separate: one value that is no number.
    t.split("groups = 3 5 8");
    ASSERT_EQ(value_list(*t.text, list), 1);
    // " 3 5 8" is a single token, and text_to_int gives 0 for a blank inside a number. The
    // position is filled all the same, so it counts.
    EXPECT_EQ(list[0], 0);
}

TEST(ValueVector, FormsOfAVector) {
    // The brackets make no difference, and a component that is not given is 0. "1 2 3" without
    // commas is one token that is no number, so x is 0 as well and not 1.
    const std::pair<const char *, kx_vector> cases[] = {
        {"v = (1, 2, 3)", {1, 2, 3}}, {"v = 1, 2, 3", {1, 2, 3}}, {"v = (1,2,3", {1, 2, 3}},
        {"v = (1, 2)", {1, 2, 0}},    {"v = 1 2 3", {0, 0, 0}},   {"v", {0, 0, 0}},
    };
    for (const auto &c : cases) {
        Tokens t;
        t.split(c.first);
        kx_vector v = value_vector(*t.text);
        EXPECT_EQ(v.x, c.second.x) << c.first;
        EXPECT_EQ(v.y, c.second.y) << c.first;
        EXPECT_EQ(v.z, c.second.z) << c.first;
    }
}

// --------------------------------------------------------------------------

std::vector<std::string> lines_of(const std::string &bytes) {
    FileBuffer file;
    file.bytes.reset(new char[bytes.size() + kLineEndRoom]());
    std::memcpy(file.bytes.get(), bytes.data(), bytes.size());
    file.size = bytes.size();
    std::unique_ptr<LineText> text(new LineText());
    std::vector<std::string> lines;
    do {
        int n = next_line(file, *text);
        EXPECT_EQ(std::strlen(text->line), size_t(n));
        lines.emplace_back(text->line, size_t(n));
    } while (!file.at_end());
    return lines;
}

TEST(NextLine, LineEnds) {
    using Lines = std::vector<std::string>;
    EXPECT_EQ(lines_of("a\nb\n"), (Lines{"a", "b"}));
    EXPECT_EQ(lines_of("a\r\nb\r\n"), (Lines{"a", "b"}));
    EXPECT_EQ(lines_of("a\nb"), (Lines{"a", "b"}));  // no final line feed
    // A carriage return is dropped wherever it stands, not just before a line feed, so the
    // characters on both sides of it join up.
    EXPECT_EQ(lines_of("a\rb\rc"), (Lines{"abc"}));  // CR only: one line
    EXPECT_EQ(lines_of("x\r\ry\n"), (Lines{"xy"}));
    EXPECT_EQ(lines_of(""), (Lines{""}));  // an empty file still gives a line
    EXPECT_EQ(lines_of("\n\n"), (Lines{"", ""}));
}

TEST(NextLine, LongLinesAreCutTo255) {
    std::string long_line(300, 'a');
    // Index 254 is the 255th character, the last one kept; the 'c' after it is the first one cut.
    long_line[254] = 'b';
    long_line[255] = 'c';
    std::vector<std::string> lines = lines_of(long_line + "\nnext\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].size(), 255u);
    EXPECT_EQ(lines[0].back(), 'b');
    // The 45 characters cut off are skipped up to the line feed; they do not come back as a line
    // of their own.
    EXPECT_EQ(lines[1], "next");
}

TEST(ClassifyLine, FirstCharacterDecides) {
    const std::pair<const char *, LineClass> cases[] = {
        {"", LineClass::ignored},
        {"; note", LineClass::comment},
        {"[CONFIG]", LineClass::header},
        {"   [CONFIG]", LineClass::key},
        {" ; x", LineClass::key},
        {"\xEF\xBB\xBF[CONFIG]", LineClass::key},  // a byte order mark is not skipped
        {"size = 1", LineClass::key},
    };
    for (const auto &c : cases) {
        std::unique_ptr<LineText> text(new LineText());
        char line[kLineSize];
        std::strcpy(line, c.first);
        text->line = line;
        // There is no split_tokens before this: the class comes from the untouched line, and even
        // one leading blank turns a header or comment into a key line.
        EXPECT_EQ(classify_line(*text), c.second) << c.first;
    }
}

TEST(CleanText, QuotesBecomeBlanksThenTrimmed) {
    // The order matters: the outer quotes become blanks first and are then trimmed away with the
    // others, so "''" ends up empty. A quote between letters stays as a blank, as in "a b".
    const std::pair<const char *, const char *> cases[] = {
        {" 'My Ship' ", "My Ship"},
        {"\"Cargo bay\"", "Cargo bay"},
        {" a'b ", "a b"},
        {"\t x \t", "x"},
        {"''", ""},
    };
    for (const auto &c : cases) {
        // clean_text works in place, so the literal is copied into a writable array.
        char text[64];
        std::strcpy(text, c.first);
        clean_text(text);
        EXPECT_STREQ(text, c.second) << c.first;
    }
}

}  // namespace
}  // namespace trel
