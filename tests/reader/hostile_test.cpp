// Files no author would write: the reader must neither crash, hang, nor
// touch memory outside its buffers (the asan build checks the latter).
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

TEST(Hostile, ManySections) {
    std::string text;
    text.reserve(100000 * 12);
    for (int i = 0; i < 100000; ++i) text += "[DOCK_" + std::to_string(i) + "]\n";
    auto p = parse_text(text);
    EXPECT_EQ(p.g.dock_count, 100000);
    EXPECT_EQ(p.d.dock[99999].pos.x, 0.0);
}

TEST(Hostile, ManySequencesAndComponents) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "[ANIM_SEQ_" + std::to_string(i) + "]\n[ANIM_COMP_" + std::to_string(i) +
                "]\nseq = " + std::to_string(i) + "\ngroups = 1,2\n";
    auto p = parse_text(text);
    ASSERT_EQ(p.g.anim_count, 20000);
    EXPECT_EQ(p.d.anim[19999].comp_count, 1);
    EXPECT_EQ(p.d.anim[19999].comps[0].id, 19999);
}

TEST(Hostile, LongLinesAreCut) {
    // The header is cut at 255 characters, so its "]" is lost; the name is
    // the first 253 characters after "[", which still begin with "dock_".
    std::string long_header = "[DOCK_" + std::string(400, 'x') + "]";
    std::string long_value = "size = " + std::string(300, '9');
    std::string long_key = std::string(1000, 'k') + " = 1";
    auto p = parse_text(long_header + "\npos = 1,2,3\n[CONFIG]\n" + long_value + "\n" + long_key +
                        "\nmeshname = " + std::string(500, 'm') + "\n");
    ASSERT_EQ(p.g.dock_count, 1);
    EXPECT_EQ(p.d.dock[0].pos.y, 2.0);
    EXPECT_EQ(p.g.size, 1e248);  // the 248 nines left after the cut
    ASSERT_EQ(p.g.msh_count, 1);
    EXPECT_EQ(std::string(p.d.msh[0].meshname), std::string(244, 'm'));
}

TEST(Hostile, LongValueFitsItsNumber) {
    // A 248-digit value is a valid (huge) number; it converts, not crashes.
    auto p = parse_text("[CONFIG]\nempty_mass = 1" + std::string(240, '0') + "\n");
    EXPECT_EQ(p.g.empty_mass, 1e240);
}

TEST(Hostile, NulBytesAndBinary) {
    std::string text = "[CONFIG]\nsize = 2";
    text += '\0';
    text += "garbage\n";
    text += std::string("\0\0\0\n", 4);
    text += "[DO";
    text += '\0';
    text += "CK_1]\nempty_mass = 5\n";
    auto p = parse_text(text);
    EXPECT_EQ(p.g.size, 2.0);  // a NUL ends the text of its value
    // "[DO" is the whole header: section "d", whose keys go nowhere.
    EXPECT_EQ(p.g.dock_count, 0);
    EXPECT_EQ(p.g.empty_mass, 1000.0);

    std::mt19937 random(12345);
    std::string noise(200000, 0);
    for (char &c : noise) c = static_cast<char>(random());
    for (int i = 0; i < 2000; ++i) noise[random() % noise.size()] = "[]=,();\n\r"[random() % 9];
    auto q = parse_text("[ANIM_SEQ_0]\n[ROBOTIC_ARM]\n" + noise);
    EXPECT_EQ(q.g.td_count, 2);
    EXPECT_EQ(q.g.crew_count, 1);
}

TEST(Hostile, ByteOrderMarkAndCarriageReturnsOnly) {
    auto bom = parse_text("\xEF\xBB\xBF[CONFIG]\nsize = 3\n[CONFIG]\nempty_mass = 4\n");
    EXPECT_EQ(bom.g.size, 1.0);  // the first header is not recognised
    EXPECT_EQ(bom.g.empty_mass, 4.0);
    auto cr = parse_text("[CONFIG]\rsize = 3\r");
    EXPECT_EQ(cr.g.size, 1.0);  // one line: "[CONFIG]size = 3", a header
    EXPECT_EQ(cr.g.msh_count, 0);
}

TEST(Hostile, NumbersOutOfRange) {
    auto p = parse_text(
        "[CONFIG]\nsize = 1e400\nempty_mass = -1e400\ncw_x = 1e-400\n[ANIM_SEQ_0]\n"
        "duration = 1e400\n[ANIM_COMP_99999999999]\nangle = 1e300\n");
    EXPECT_EQ(p.g.size, 0.0);
    EXPECT_EQ(p.g.empty_mass, 0.0);
    EXPECT_EQ(p.g.cw_x, 0.0);
    ASSERT_EQ(p.g.anim_count, 1);
    EXPECT_EQ(p.d.anim[0].speed, 1.0);
    EXPECT_EQ(p.d.anim[0].comps[0].id, 0);  // overflowing number: 0
}

TEST(Hostile, EmptyFileAndOnlySeparators) {
    auto empty = parse_text("");
    EXPECT_EQ(empty.g.td_count, 2);
    EXPECT_EQ(empty.g.msh_count, 0);
    std::string separators(255, ',');
    auto p = parse_text("[CONFIG]\n" + separators + "\n" + std::string(255, '(') + "\n" +
                        std::string(255, '=') + "\n[\n]\n[]\n");
    EXPECT_EQ(p.g.msh_count, 1);
}

TEST(Hostile, ManyTokensOnOneLine) {
    std::string line = "groups = ";
    while (line.size() < 250) line += "(,";
    auto p = parse_text("[ANIM_SEQ_0]\n[ANIM_COMP_1]\n" + line + "\n");
    const kxhdll_grouplist *list = p.d.anim[0].group_lists[0];
    // Only value 1 (the blank after "=") holds a character: one entry, 0.
    ASSERT_EQ(list->n, 1);
    EXPECT_EQ(list->groups[0], 0);
}

}  // namespace
