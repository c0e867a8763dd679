// text_to_float against the C library's strtod on millions of random
// decimal texts of every shape the grammar accepts: a sign or none, digits
// before and after a point (leading zeros, long runs past the seventeen a
// double holds, a point with nothing on one side), an exponent of either
// letter with or without its sign, blanks around. Every value lies well
// inside the range of a double. The reader's result is the nearest double;
// strtod's is too where the C library rounds correctly (glibc), elsewhere
// within one unit in the last place of it.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "line_text.h"

namespace trel {
namespace {

#if defined(__GLIBC__)
constexpr int64_t kUlpsAllowed = 0;
#else
constexpr int64_t kUlpsAllowed = 1;
#endif

// Doubles of one sign ordered as integers: their distance in units in the
// last place.
int64_t ulps_apart(double a, double b) {
    int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    if ((ia < 0) != (ib < 0)) return (a == b) ? 0 : INT64_MAX;  // +0 and -0 are equal
    return ia > ib ? ia - ib : ib - ia;
}

class RandomDecimal {
  public:
    explicit RandomDecimal(uint32_t seed) : random_(seed) {}

    // The number as strtod reads it, and the text as a definition holds it.
    void next(std::string &number, std::string &text) {
        number.clear();
        const unsigned sign = pick(3);
        if (sign == 1) number += '-';
        if (sign == 2) number += '+';
        // Mostly short numbers as definitions hold them, now and then long.
        const bool long_digits = pick(8) == 0;
        const int int_digits = int(pick(long_digits ? 26 : 7));
        int frac_digits = int(pick(long_digits ? 26 : 8));
        const bool point = frac_digits > 0 || pick(4) == 0;
        if (!point) frac_digits = 0;
        if (int_digits == 0 && frac_digits == 0) frac_digits = 1;
        const bool leading_zeros = pick(5) == 0;
        for (int i = 0; i < int_digits; ++i) number += digit(leading_zeros && i < 3);
        if (point || frac_digits) number += '.';
        for (int i = 0; i < frac_digits; ++i) number += digit(leading_zeros && i < 4);
        if (pick(3) == 0) {
            number += pick(2) ? 'e' : 'E';
            const unsigned exp_sign = pick(3);
            if (exp_sign == 1) number += '-';
            if (exp_sign == 2) number += '+';
            // Up to 10^250 either way, so that no value leaves a double's range.
            const unsigned e = pick(4) == 0 ? pick(251) : pick(25);
            if (pick(6) == 0) number += '0';
            number += std::to_string(e);
        }
        text.clear();
        if (pick(4) == 0) text += pick(2) ? " " : "\t";
        text += number;
        if (pick(4) == 0) text += pick(2) ? " " : "\r";
    }

  private:
    unsigned pick(unsigned n) { return unsigned(random_() % n); }
    char digit(bool zero) { return zero ? '0' : char('0' + pick(10)); }
    std::mt19937 random_;
};

TEST(TextToFloat, AgreesWithStrtodOnMillionsOfRandomDecimals) {
    std::setlocale(LC_NUMERIC, "C");
    RandomDecimal random(20261221);
    std::string number, text;
    const int kTexts = 3000000;
    int failures = 0;
    for (int i = 0; i < kTexts && failures < 10; ++i) {
        random.next(number, text);
        const double expected = std::strtod(number.c_str(), nullptr);
        ASSERT_TRUE(std::isfinite(expected)) << number;
        volatile double stored = text_to_float(text.data(), text.size());  // no excess precision
        const double got = stored;
        if (ulps_apart(got, expected) > kUlpsAllowed) {
            ++failures;
            ADD_FAILURE() << '"' << text << "\" gives " << got << ", strtod " << expected;
        }
    }
}

// Where the conversion changes its way: digits that an integer of 64 bits
// holds or not (19, 20), mantissas just inside and just past 2^53, and
// powers of ten that are doubles exactly (up to 10^22) or not.
TEST(TextToFloat, AgreesWithStrtodWhereTheConversionChangesItsWay) {
    const char *const texts[] = {
        "9007199254740992",
        "9007199254740993",
        "9007199254740993.0",
        "900719925474099.3",
        "1234567890123456789",
        "12345678901234567890",
        "0.1234567890123456789",
        "0.12345678901234567891",
        "1e22",
        "1e23",
        "9.999e22",
        "123456789e14",
        "1e-22",
        "1e-23",
        "123456789012345e-22",
        "123456789012345e-23",
        "4.9e-7",
        "2.5e+21",
        "0.0000000000000000000001",
        "00000000000000000000012.5",
        "1.5e0",
        "150e-2",
        "0e-400",
        "-0.0",
    };
    for (const char *text : texts) {
        volatile double stored = text_to_float(text, std::strlen(text));  // no excess precision
        const double got = stored, expected = std::strtod(text, nullptr);
        EXPECT_LE(ulps_apart(got, expected), kUlpsAllowed)
            << '"' << text << "\" gives " << got << ", strtod " << expected;
        EXPECT_EQ(std::signbit(got), std::signbit(expected)) << '"' << text << '"';
    }
}

}  // namespace
}  // namespace trel
