// The plots of the flight samples in docs/ are what scripts/plot-flight-samples
// draws now: the same drawing, every coordinate within a tenth of a pixel (the
// 32-bit and the 64-bit builds may round the last digits of the flight apart).
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "tool_test_util.h"

namespace {

// A drawing as its words and numbers in order.
struct Tokens {
    std::vector<std::string> words;
    std::vector<double> numbers;
};

Tokens Tokenize(const std::string &text) {
    Tokens t;
    std::string word;
    for (size_t i = 0; i < text.size();) {
        const char *start = text.c_str() + i;
        char *end = nullptr;
        if (std::isdigit(static_cast<unsigned char>(text[i])) ||
            (text[i] == '-' && i + 1 < text.size() &&
             std::isdigit(static_cast<unsigned char>(text[i + 1])))) {
            t.numbers.push_back(std::strtod(start, &end));
            t.words.push_back(word + "#");
            word.clear();
            i += static_cast<size_t>(end - start);
        } else {
            word += text[i++];
        }
    }
    t.words.push_back(word);
    return t;
}

TEST(FlightPlots, TheDocsPlotsAreCurrent) {
    Scratch s;
    std::string command =
        "HWSIM='" HWSIM "' '" HW_SOURCE_DIR "/scripts/plot-flight-samples' '" + s.Path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char *name : {"flight-moonhop.svg", "flight-lunarorbit.svg"}) {
        const Tokens now = Tokenize(Slurp(s / name));
        const Tokens docs = Tokenize(Slurp(HW_SOURCE_DIR "/docs/" + std::string(name)));
        const std::string hint = std::string(name) +
                                 " is not what scripts/plot-flight-samples draws now: run it and "
                                 "commit docs/";
        ASSERT_FALSE(now.numbers.empty()) << name;
        ASSERT_EQ(now.words, docs.words) << hint;
        ASSERT_EQ(now.numbers.size(), docs.numbers.size()) << hint;
        size_t off = 0;
        for (size_t i = 0; i < now.numbers.size(); ++i)
            if (std::fabs(now.numbers[i] - docs.numbers[i]) > 0.1) ++off;
        EXPECT_EQ(off, 0u) << hint;
    }
}

}  // namespace
