// The append operations and the start values of the working copy.
#include "working_copy.h"

#include <gtest/gtest.h>

#include <cstring>

#include "reader_test_util.h"

namespace trel {
namespace {

TEST(AppendThruster, GroupSlotsAndGroupCount) {
    begin_definition("v");
    const int32_t nine[] = {0, 1, 2, 3, 4, 5, 6, 7, 20};
    // The return value is the new thruster's index. Had the ninth number, 20, been counted, the
    // group count would be 21 instead of 7 + 1 = 8.
    EXPECT_EQ(append_thruster({}, {}, 0, nine, 9, 1, 1), 0);
    const kxhdll_thinfo &t = working().th[0];
    for (int i = 0; i < 8; ++i) EXPECT_EQ(t.groups[i], i);
    EXPECT_EQ(working().general.thgroup_count, 8);  // the ninth number is dropped

    const int32_t two[] = {3, 11};
    EXPECT_EQ(append_thruster({}, {}, 0, two, 2, 1, 1), 1);
    // The count is the highest group number plus one, not the number of groups in use: 11 gives
    // 12.
    EXPECT_EQ(working().general.thgroup_count, 12);
    // Slots beyond the numbers passed hold KX_NO_GROUP, because 0 is itself a group.
    EXPECT_EQ(working().th[1].groups[2], KX_NO_GROUP);
    const int32_t low[] = {2};
    append_thruster({}, {}, 0, low, 1, 1, 1);
    EXPECT_EQ(working().general.thgroup_count, 12);  // never lowered
    const int32_t fourteen[] = {14};
    append_thruster({}, {}, 0, fourteen, 1, 1, 1);
    EXPECT_EQ(working().general.thgroup_count, 15);
    EXPECT_EQ(working().general.th_count, 4);
}

TEST(AppendNested, IndexesWithinTheirElement) {
    begin_definition("v");
    int32_t s = append_sequence(37, 0, 0.5, 0.25);
    EXPECT_EQ(s, 0);
    const int32_t groups[] = {4, 5};
    EXPECT_EQ(append_group_list(s, groups, 2), 0);
    // An empty list still takes an index, so lists added later keep their place in the count.
    EXPECT_EQ(append_group_list(s, nullptr, 0), 1);
    EXPECT_EQ(append_component(s, 0, 1, -1, {}, {}, 0.1, 0, 1, 0), 0);
    EXPECT_EQ(append_component(s, 0, 1, -1, {}, {}, 0.1, 0, 1, 0), 1);
    const kxhdll_animinfo &seq = working().anim[0];
    EXPECT_EQ(seq.group_list_count, 2);
    EXPECT_EQ(seq.comp_count, 2);
    EXPECT_EQ(+component(s, 1).id, 1);  // its position until the commit sets the id
    // The plus hands EXPECT_EQ a temporary value instead of a reference to the record's field. The
    // angle has gone through single precision, so it equals 0.1f and not the double 0.1.
    EXPECT_EQ(+component(s, 0).angle, 0.1f);
    EXPECT_EQ(seq.state, -2);
    EXPECT_EQ(seq.position, 0.25);

    int32_t c = append_cockpit({}, {}, {}, {}, {}, -1, -1, -1, -1, 0, -1, {}, 0);
    // MFD indexes count within cockpit c, just as lists and components count within sequence s.
    EXPECT_EQ(append_cockpit_mfd(c, 0, 0, 3), 0);
    EXPECT_EQ(append_cockpit_mfd(c, 1, 0, 4), 1);
    EXPECT_EQ(working().vc[0].mfd_count, 2);
}

TEST(AppendText, TextsAreCutToTheirField) {
    // One argument fills both title and name, and each keeps 254 characters. The limit differs by
    // field: a mesh name below keeps 255, an attachment name 254.
    begin_definition(std::string(400, 'v').c_str());
    EXPECT_EQ(std::string(working().general.title), std::string(254, 'v'));
    EXPECT_EQ(std::string(working().general.name), std::string(254, 'v'));
    append_mesh(std::string(300, 'm').c_str(), 1, {});
    EXPECT_EQ(std::string(working().msh[0].meshname).size(), 255u);
    append_attachment(0, 0, 0, {}, {}, {}, std::string(300, 'n').c_str(), "id");
    EXPECT_EQ(std::string(working().attach[0].name).size(), 254u);
    EXPECT_STREQ(working().attach[0].id, "id");
}

// The start values themselves are compared whole with a reviewed copy
// (tests/tools/hwsim_inspect_test.cpp); a missing file gives them too.
TEST(StartValues, AMissingFileGivesTheStartValuesOfAnEmptyFile) {
    // Both calls pass the same vessel name, because the name is part of the record. memcmp also
    // compares the bytes between fields, so these must be written and not left to chance.
    auto missing = trel_test::parse_path("/no/such/dir/vessel.cfg", "Tug");
    auto empty = trel_test::parse_text("just text\n", "Tug");
    EXPECT_EQ(std::memcmp(&missing.g, &empty.g, sizeof missing.g), 0);
    EXPECT_EQ(missing.g.td_count, 2);  // not two empty results
}

TEST(StartValues, GapsAndReservedFieldsAreZero) {
    auto p = trel_test::parse_text("[CONFIG]\nsize = 3\n");
    // Reading through unsigned char is allowed for any object and reaches bytes that belong to no
    // field.
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(&p.g);
    // Each pair is an offset into the general record and a length: {514, 6} covers bytes 514 to
    // 519. A change to the record's layout has to be followed here.
    const std::pair<size_t, size_t> gaps[] = {{514, 6}, {612, 4}, {712, 4}, {720, 16},
                                              {740, 4}, {852, 4}, {0, 4}};
    for (const auto &gap : gaps)
        for (size_t i = 0; i < gap.second; ++i) EXPECT_EQ(bytes[gap.first + i], 0) << gap.first + i;
    // Bytes after the title's NUL too: the record is written completely.
    for (size_t i = 4 + 5; i < 259; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

}  // namespace
}  // namespace trel
