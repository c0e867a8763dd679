// Keys of a line found in a key table: by hash, length and the first eight
// characters as one word, the rest compared as text.
#include "key_index.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "line_text.h"

namespace trel {
namespace {

struct Row {
    const char *key;
};

const Row kRows[] = {{"pos"}, {"rot_axis"}, {"rot_axis_y"}, {"vairfoil_attack"}, {"rot_pnt"}};
const KeyIndex kIndex(kRows);

// The key of `line` as the scan forms it, looked up; "" when no row has it.
// The line ends its block, so that a read past it is caught by the address
// sanitizer.
std::string found(const std::string &line) {
    std::unique_ptr<char[]> buffer(new char[line.size() + 1]);
    std::memcpy(buffer.get(), line.data(), line.size());
    buffer[line.size()] = 0;
    std::unique_ptr<LineText> text(new LineText());
    text->line = buffer.get();
    split_tokens(*text, int(line.size()));
    const char *key = line_key(*text);
    const Row *row = kIndex.find(key, text->key_hash);
    return row ? row->key : "";
}

TEST(KeyIndex, KeysOfEveryLengthAroundTheWord) {
    const struct {
        const char *line;
        const char *row;
    } cases[] = {
        {"pos = 1", "pos"},
        {"POS = 1", "pos"},
        {"po = 1", ""},
        {"posx = 1", ""},
        {"rot_axis = 1", "rot_axis"},      // eight characters: the word alone
        {"rot_axiz = 1", ""},              // differs in the eighth
        {"rot_axis_y = 1", "rot_axis_y"},  // beyond the word: the rest as text
        {"rot_axis_z = 1", ""},            // same word and length, another rest
        {"rot_axis_yy = 1", ""},           // same word, longer
        {"Vairfoil_Attack = (0, 0, 1)", "vairfoil_attack"},
        {"rot_pnt", "rot_pnt"},
        {"unknown = 1", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(found(c.line), c.row) << c.line;
    }
}

// The key ends at a NUL inside it.
TEST(KeyIndex, KeyWithANulInside) {
    const std::string cases[][2] = {{std::string("rot_axis\0x = 1", 14), "rot_axis"},
                                    {std::string("pos\0junk = 1", 12), "pos"},
                                    {std::string("rot_axis_y\0 = 1", 15), "rot_axis_y"},
                                    {std::string("rot_axi\0s = 1", 13), ""}};
    for (const auto &c : cases) EXPECT_EQ(found(c[0]), c[1]) << c[1];
}

TEST(KeyIndex, PlainTextLookup) {
    ASSERT_NE(kIndex.find("rot_axis_y"), nullptr);
    EXPECT_STREQ(kIndex.find("rot_axis_y")->key, "rot_axis_y");
    EXPECT_EQ(kIndex.find("rot_axis_"), nullptr);
    EXPECT_EQ(kIndex.find(""), nullptr);
}

}  // namespace
}  // namespace trel
