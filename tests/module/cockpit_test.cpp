// clbkLoadVC: the cockpit positions of the definition.
#include <gtest/gtest.h>

#include "definition.h"
#include "test_root.h"

namespace {

// Each test fills `def` first and then calls Build, because Install takes the record counts as
// they stand at that moment; a cockpit added later would not be counted.
class Cockpit : public ::testing::Test {
  protected:
    Cockpit() { root.AddClass("Rig"); }
    void Build() {
        def.Install();
        ASSERT_NE(hwhost::create_vessel("R1", "Rig"), nullptr);
        // Assembling the vessel journals calls of its own, such as the camera offset, so they are
        // dropped and the tests see only what load_vc causes.
        hwhost::clear_journal();
    }
    std::vector<std::string> VcCalls() { return CallsOf("", "clbkLoadVC"); }
    Definition def;  // outlives the vessels the root's run holds
    TestRoot root{Reader::Fake};
};

TEST_F(Cockpit, WithoutCockpitSectionAnswersFalseAndChangesNothing) {
    Build();
    EXPECT_FALSE(hwhost::load_vc(0));
    EXPECT_TRUE(CallsOf("R1", "clbkLoadVC").empty());
    EXPECT_TRUE(VcCalls().empty());
}

TEST_F(Cockpit, PositionOutOfRangeChangesNothingButAnswersTrue) {
    def.AddCockpit({0, 1, 2}, {0, 0, 1}, 0, 3, {});
    Build();
    // With one cockpit only id 0 is valid: -1 lies below the table, 1 is the first index past its
    // end and 7 is well beyond it.
    for (int id : {-1, 1, 7}) {
        EXPECT_TRUE(hwhost::load_vc(id)) << id;
        EXPECT_TRUE(CallsOf("R1", "clbkLoadVC").empty()) << id;
        EXPECT_TRUE(VcCalls().empty()) << id;
    }
}

TEST_F(Cockpit, PositionWithoutDisplaysRegistersOnlyTheHud) {
    def.AddCockpit({0, 1, 2}, {0, 0, 1}, 2, 5, {});
    Build();
    EXPECT_TRUE(hwhost::load_vc(0));
    EXPECT_EQ(CountCalls("oapiVCRegisterHUD"), 1);
    EXPECT_EQ(CountCalls("oapiVCRegisterMFD"), 0);
    EXPECT_TRUE(hwhost::cockpit().hud.registered);
    EXPECT_EQ(hwhost::cockpit().hud.desc.nmesh, 2u);
    EXPECT_EQ(hwhost::cockpit().hud.desc.ngroup, 5u);
    // 0.15 is the size Definition::AddCockpit gives every cockpit, not an argument of this test.
    EXPECT_EQ(hwhost::cockpit().hud.desc.size, 0.15);
}

// Each valid position replaces the camera offset set at assembly and
// registers its own displays, in this order.
TEST_F(Cockpit, ValidPositionSetsCameraNeighboursAndDisplaysInOrder) {
    // Differs from both positions' offsets, (0, 1, 2) and (1, 1, 1), so an offset left over from
    // assembly would fail the checks below.
    def.general.camera = {0, 9, 9};
    def.AddCockpit({0, 1, 2}, {0, 0, 1}, 1, 4, {{1, 7, 0}, {1, 8, 1}});
    def.AddCockpit({1, 1, 1}, {1, 0, 0}, 1, 4, {{1, 9, 1}});
    def.vc[1].neighbour_left = 0;
    Build();
    EXPECT_TRUE(hwhost::load_vc(1));
    EXPECT_EQ(hwhost::focus()->camera.offset.x, 1);
    EXPECT_EQ(hwhost::cockpit().left, 0);
    EXPECT_TRUE(hwhost::load_vc(0));
    const auto &c = hwhost::focus()->camera;
    EXPECT_EQ(c.offset.y, 1);
    EXPECT_EQ(c.offset.z, 2);
    EXPECT_EQ(c.direction.z, 1);
    EXPECT_EQ(c.shift_fwd.z, 0.1);
    // Position 1 had set the left neighbour to 0, so -1 shows that position 0 overwrites it.
    EXPECT_EQ(hwhost::cockpit().left, -1);

    std::vector<std::string> calls;
    for (const auto &e : hwhost::journal())
        if (e.during == "clbkLoadVC") calls.push_back(e.call);
    const std::vector<std::string> once = {
        "SetCameraDefaultDirection", "SetCameraOffset",   "SetCameraShiftRange",
        "oapiVCSetNeighbours",       "oapiVCRegisterHUD", "oapiVCRegisterMFD",
    };
    std::vector<std::string> expected = once;                   // position 1: one display
    expected.insert(expected.end(), once.begin(), once.end());  // position 0: two
    expected.push_back("oapiVCRegisterMFD");
    EXPECT_EQ(calls, expected);
    const auto mfds = hwhost::cockpit().mfds;
    // Position 1 had registered group 9; after the change only groups 7 and 8 of position 0 may
    // remain.
    ASSERT_EQ(mfds.size(), 2u);
    EXPECT_EQ(mfds[0].first, 0);
    EXPECT_EQ(mfds[0].second.ngroup, 7u);
    EXPECT_EQ(mfds[1].first, 1);
    EXPECT_EQ(mfds[1].second.ngroup, 8u);
}

}  // namespace
