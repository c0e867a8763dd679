// Section headers, the dispatch table and the steps at the end of the file.
#include <gtest/gtest.h>

#include "reader_test_util.h"

namespace {

using trel_test::parse_text;

// A [DOCK_...] header creates one dock whatever its keys, so the dock count
// shows whether a header selected the dock kind; "size" shows the general kind.
struct HeaderCase {
    const char *header;
    bool selects_config;
};

TEST(SectionHeader, NameIsTheTrimmedLineWithoutFirstAndLastCharacter) {
    const HeaderCase cases[] = {
        {"[CONFIG]", true},
        {"[config]", true},
        {"[Config]", true},
        {"[CONFIG]   ", true},  // trailing blanks are trimmed first
        {"[CONFIG]\t", true},
        {"[ CONFIG ]", false},  // the inside keeps its blanks
        {"[CONFIG] ; main data", false},
        {"[CONFIG", false},   // gives "confi"
        {"<CONFIG>", false},  // not a header at all: a key line
        {"[XCONFIGX]", false},
        {"   [CONFIG]", false},           // a key line
        {"\xEF\xBB\xBF[CONFIG]", false},  // byte order mark: a key line
    };
    for (const HeaderCase &c : cases) {
        auto p = parse_text(std::string(c.header) + "\nsize = 7\n");
        EXPECT_EQ(p.g.size, c.selects_config ? 7.0 : 1.0) << c.header;
    }
}

TEST(SectionHeader, AnyLastCharacterClosesTheName) {
    // '[' as the first character makes a header; the last character is
    // dropped whatever it is.
    auto p = parse_text("[CONFIG)\nsize = 2\n[config]x\nsize = 3\n");
    EXPECT_EQ(p.g.size, 2.0);
}

TEST(Dispatch, PrefixesNeedTheirUnderscore) {
    const std::pair<const char *, int> cases[] = {
        {"[EX_MAIN]", 0},
        {"[EX_MAIN_0]", 1},
        {"[ex_main_x]", 1},
        {"[Ex_Main_]", 1},
    };
    for (const auto &c : cases) {
        auto p = parse_text("[CONFIG]\nfuel_mass = 100\nisp = 3000\nmain_thrust = 1000\n" +
                            std::string(c.first) + "\nlength = 1\n");
        EXPECT_EQ(p.g.exh_count, c.second) << c.first;
    }
}

TEST(Dispatch, DocksAndAttachmentsAreNumberedByHeaderOrder) {
    auto p = parse_text("[DOCK_7]\npos = 7,7,7\n[DOCK_2]\npos = 2,2,2\n[DOCK_2]\n");
    ASSERT_EQ(p.g.dock_count, 3);
    EXPECT_EQ(p.d.dock[0].pos.x, 7.0);
    EXPECT_EQ(p.d.dock[1].pos.x, 2.0);
    EXPECT_EQ(p.d.dock[2].pos.x, 0.0);
}

TEST(Dispatch, AnyNameBeginningWithRoboticArmIsTheArm) {
    auto p = parse_text("[ROBOTIC_ARM_EXTRA]\njoint_0_seq = 3\n");
    ASSERT_EQ(p.g.arm_count, 1);
    EXPECT_EQ(p.d.arm[0].seq, 3);
}

TEST(Scan, ConfigCommitRunsAtTheNextHeaderEvenOfAnUnknownKind) {
    auto p = parse_text(
        "[CONFIG]\nfuel_mass = 500\nisp = 2000\nmain_thrust = 100\n[NOTES]\n"
        "fuel_mass = 9\nmain_thrust = 9\n");
    ASSERT_EQ(p.g.prop_count, 1);
    EXPECT_EQ(p.d.prop[0].max_mass, 500.0);
    ASSERT_EQ(p.g.th_count, 1);
    EXPECT_EQ(p.d.th[0].max_thrust, 100.0);
    EXPECT_EQ(p.g.msh_count, 1);
}

TEST(Scan, SectionValuesDoNotLeakIntoTheNextSection) {
    // The second [CONFIG] has no fuel, isp or thrust of its own.
    auto p = parse_text("[CONFIG]\nfuel_mass = 500\nisp = 2000\nmain_thrust = 100\n[CONFIG]\n");
    EXPECT_EQ(p.g.prop_count, 1);
    EXPECT_EQ(p.g.th_count, 1);
    EXPECT_EQ(p.g.msh_count, 2);
}

TEST(Scan, TheLastSectionIsCommittedWithoutAFollowingHeader) {
    auto p = parse_text("[ANIM_SEQ_0]\nduration = 2");  // no final line feed either
    ASSERT_EQ(p.g.anim_count, 1);
    EXPECT_EQ(p.d.anim[0].speed, 0.5);
}

TEST(Scan, KeyLinesBeforeTheFirstHeaderAreIgnored) {
    auto p = parse_text("size = 9\nmeshname = X\nClassName = Tug\n");
    EXPECT_EQ(p.g.size, 1.0);
    EXPECT_EQ(p.g.msh_count, 0);
    EXPECT_EQ(p.g.td_count, 2);
}

TEST(Scan, CrLfReadsLikeLf) {
    auto lf = parse_text("[CONFIG]\nsize = 3\nmeshname = Hull\n");
    auto crlf = parse_text("[CONFIG]\r\nsize = 3\r\nmeshname = Hu\rll\r\n");
    EXPECT_EQ(crlf.g.size, lf.g.size);
    ASSERT_EQ(crlf.g.msh_count, 1);
    EXPECT_STREQ(crlf.d.msh[0].meshname, "Hull");
}

TEST(Scan, CommentsAndBlankLines) {
    auto p = parse_text("; [CONFIG]\n\n[CONFIG]\n; size = 4\nsize = 5 ; size = 6\n");
    EXPECT_EQ(p.g.size, 5.0);
}

}  // namespace
