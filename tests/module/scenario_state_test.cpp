// Scenario state: the SEQ lines written after the host's own, read back in
// any letter case, the gear switched at once, malformed lines dropped without
// reaching the host, and a save and reload that resumes where it stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "driven_vessel.h"
#include "run_state.h"

namespace {

// A vessel of class Rig loaded from a scenario whose block holds `lines`.
hwhost::Vessel *LoadWith(const TestRoot &root, const std::vector<std::string> &lines,
                         const std::string &file = "Scenarios/s.scn") {
    std::string text = "BEGIN_SHIPS\nR1:Rig\n  STATUS Orbiting Earth\n";
    for (const std::string &l : lines) text += "  " + l + "\n";
    text += "END\nEND_SHIPS\n";
    root.Write(file, text);
    hwhost::ScenarioError err;
    EXPECT_TRUE(hwhost::load_scenario(file, &err)) << err.text();
    return hwhost::find_vessel("R1");
}

// The vessel's saved lines that begin with prefix.
std::vector<std::string> SavedLines(hwhost::Vessel *v, const std::string &prefix) {
    std::vector<std::string> out;
    for (const std::string &l : hwhost::saved_state_lines(v))
        if (l.compare(0, prefix.size(), prefix) == 0) out.push_back(l);
    return out;
}

std::string SavedSeq(hwhost::Vessel *v, int n) {
    const std::string item = "SEQ " + std::to_string(n) + " ";
    for (const std::string &l : SavedLines(v, item)) return l.substr(item.size());
    return "(none)";
}

// The lines the host's default parser was given while the vessel loaded.
std::vector<std::string> HostParsed() {
    std::vector<std::string> out;
    for (const hwhost::JournalEntry &e : hwhost::calls_named("ParseScenarioLineEx"))
        out.push_back(e.args);
    return out;
}

class ScenarioState : public ::testing::Test {
  protected:
    ScenarioState() { root.AddClass("Rig"); }
    void Sequences(int n, double speed = 0.5) {
        for (int i = 0; i < n; ++i) def.AddSequence(OAPI_KEY_K, 0, 0, speed);
        def.Install();
    }
    Definition def;
    TestRoot root{Reader::Fake};
};

// After the host's own lines, one SEQ line per sequence in table order, then
// the payload count; positions with four decimals.
TEST_F(ScenarioState, SavesSequenceLinesBeforeThePayloadCount) {
    Sequences(12);
    hwhost::Vessel *v = LoadWith(root, {"SEQ 5 1 0.12346", "SEQ 11 -1 0.2500"});
    ASSERT_NE(v, nullptr);
    const std::vector<std::string> lines = hwhost::saved_state_lines(v);
    std::vector<std::string> ours;
    bool defaultFirst = !lines.empty() && lines[0].compare(0, 6, "STATUS") == 0;
    for (const std::string &l : lines)
        if (l.compare(0, 4, "SEQ ") == 0 || l.compare(0, 15, "CURRENT_PAYLOAD") == 0)
            ours.push_back(l);
    EXPECT_TRUE(defaultFirst);
    ASSERT_EQ(ours.size(), 13u);
    EXPECT_EQ(ours[0], "SEQ 0 -2 0.0000");
    EXPECT_EQ(ours[5], "SEQ 5 1 0.1235");
    EXPECT_EQ(ours[10], "SEQ 10 -2 0.0000");
    EXPECT_EQ(ours[11], "SEQ 11 -1 0.2500");
    EXPECT_EQ(ours[12], "CURRENT_PAYLOAD 0");
    EXPECT_EQ(lines.back(), "CURRENT_PAYLOAD 0");
}

// A read line is shown at once and never reaches the host; other lines do.
TEST_F(ScenarioState, ReadLinesAreShownAtOnceAndKeptFromTheHost) {
    Sequences(12);
    hwhost::Vessel *v = LoadWith(root, {"SEQ 11 -1 0.2500", "XPDR 42"});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(SavedSeq(v, 11), "-1 0.2500");
    ASSERT_FALSE(v->animations.empty());
    EXPECT_EQ(v->animations[11]->state, 0.25);
    bool shown = false;
    for (const hwhost::JournalEntry &e : hwhost::calls_named("SetAnimation"))
        if (e.args == "11, 0.25" && e.during == std::string("clbkLoadStateEx")) shown = true;
    EXPECT_TRUE(shown);
    const std::vector<std::string> parsed = HostParsed();
    EXPECT_EQ(std::count(parsed.begin(), parsed.end(), "\"XPDR 42\""), 1);
    for (const std::string &p : parsed) EXPECT_EQ(p.find("SEQ"), std::string::npos) << p;
}

// Every shape of SEQ line: applied where it can be, the rest of the values
// as they were; dropped lines reach the host neither. Sequence 3 holds 1 0.5
// and sequence 12 holds -1 0.75 before the line.
struct SeqLineCase {
    const char *line;
    const char *seq3, *seq12;  // saved values afterwards
};

const SeqLineCase kSeqLines[] = {
    {"SEQ 3 -1 0.2500", "-1 0.2500", "-1 0.7500"},
    {"seq 3 2 1.0000", "2 1.0000", "-1 0.7500"},
    {"SeQ 3 -2 0.1250 more", "-2 0.1250", "-1 0.7500"},
    // a state outside the five leaves the state; a position outside 0 to 1
    // is taken as the nearer end; one that is no finite number is not taken
    {"SEQ 3 7 0.2500", "1 0.2500", "-1 0.7500"},
    {"SEQ 3 -3 0.2500", "1 0.2500", "-1 0.7500"},
    {"SEQ 3 2 3", "2 1.0000", "-1 0.7500"},
    {"SEQ 3 2 1e308", "2 1.0000", "-1 0.7500"},
    {"SEQ 3 -2 -0.5", "-2 0.0000", "-1 0.7500"},
    {"SEQ 3 -2 -inf", "-2 0.5000", "-1 0.7500"},
    {"SEQ 3 0 1e-320", "0 0.0000", "-1 0.7500"},
    {"SEQ 12 2 0.2500", "1 0.5000", "2 0.2500"},
    // shorter than the value's place, or fields missing: as they were
    {"SEQ 3", "1 0.5000", "-1 0.7500"},
    {"SEQ 12", "1 0.5000", "-1 0.7500"},
    {"SEQ 12 1", "1 0.5000", "1 0.7500"},
    {"SEQ 3 2", "2 0.5000", "-1 0.7500"},
    {"SEQ 3 x 0.2500", "1 0.5000", "-1 0.7500"},
    {"SEQ 3 2 y", "2 0.5000", "-1 0.7500"},
    {"SEQ 3 2 nan", "2 0.5000", "-1 0.7500"},
    {"SEQ 3 2 inf", "2 0.5000", "-1 0.7500"},
    {"SEQ 3 99999999999 0.2500", "1 0.5000", "-1 0.7500"},
    // dropped: no number, a negative one, or none of the table's
    {"SEQ", "1 0.5000", "-1 0.7500"},
    {"SEQx", "1 0.5000", "-1 0.7500"},
    {"SEQ x 1 0.2500", "1 0.5000", "-1 0.7500"},
    {"SEQ -3 1 0.2500", "1 0.5000", "-1 0.7500"},
    {"SEQ 13 1 0.2500", "1 0.5000", "-1 0.7500"},
    {"SEQ 40 1 0.5000", "1 0.5000", "-1 0.7500"},
    {"SEQ 99999999999 1 0.2500", "1 0.5000", "-1 0.7500"},
    {"SEQUENCE 3 1 0.2500", "1 0.5000", "-1 0.7500"},
};

TEST(ScenarioSeqLines, EveryShape) {
    for (const SeqLineCase &c : kSeqLines) {
        SCOPED_TRACE(c.line);
        TestRoot root(Reader::Fake);
        root.AddClass("Rig");
        Definition def;
        for (int i = 0; i < 13; ++i) def.AddSequence(0, 0, 0, 0.5);
        def.Install();
        hwhost::Vessel *v = LoadWith(root, {"SEQ 3 1 0.5000", "SEQ 12 -1 0.7500", c.line});
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(SavedSeq(v, 3), c.seq3);
        EXPECT_EQ(SavedSeq(v, 12), c.seq12);
        EXPECT_TRUE(HostParsed().size() == 1u && HostParsed()[0] == "\"STATUS Orbiting Earth\"");
        for (const std::string &kept : v->kept_lines) EXPECT_NE(kept, c.line);
    }
}

// Lines that end before the value's place are read within their own bytes
// (each line in a block of exactly its length; the sanitizer preset sees any
// read beyond it).
TEST(ScenarioSeqLines, ShortLinesAreNeverReadPastTheirEnd) {
    struct Rig : DrivenVessel {
        void TestBody() override {}
    } rig;
    for (int i = 0; i < 13; ++i) rig.def.AddSequence(0, 0, 0, 0.5);
    rig.Build();
    rig.Seq(3).state = RunState::Rising;
    rig.Seq(3).position = 0.5;
    for (const char *line : {"SEQ", "SEQ ", "SEQ 3", "SEQ 3 ", "SEQ 12", "SEQ 12 1", "SEQ 123"}) {
        const size_t n = std::strlen(line) + 1;
        std::unique_ptr<char[]> exact(new char[n]);
        std::memcpy(exact.get(), line, n);
        rig.vessel->ReadSequenceLine(exact.get());
    }
    EXPECT_EQ(rig.Seq(3).state, RunState::Rising);
    EXPECT_EQ(rig.Seq(3).position, 0.5);
    EXPECT_EQ(rig.Seq(12).state, RunState::Rising);  // "SEQ 12 1" had a state, no position
    EXPECT_EQ(rig.Seq(12).position, 0.0);
}

// The gear sequence read at rest at 1 applies touchdown set 1 at once.
TEST_F(ScenarioState, GearLineSwitchesTouchdownPointsAtOnce) {
    def.td[1] = {{0, -3, 2}, {-1, -3, -2}, {1, -3, -2}};
    def.general.gear_anim = 2;
    Sequences(3);
    hwhost::Vessel *v = LoadWith(root, {"seq 2 2 1.0000"});
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->touchdown[0].y, -3);
    EXPECT_EQ(v->touchdown[1].x, -1);
}

// Saved to a file, loaded again: the sequences go on from where they stood.
TEST_F(ScenarioState, SaveAndReloadResumes) {
    Sequences(2, 0.5);
    hwhost::Vessel *v = LoadWith(root, {"SEQ 0 1 0.5000", "SEQ 1 2 0.2500"});
    ASSERT_NE(v, nullptr);
    hwhost::step(0.25);
    hwhost::step(0.25);
    EXPECT_EQ(SavedSeq(v, 0), "1 0.7500");
    std::string error;
    const std::string saved = root.Path() + "/Scenarios/saved.scn";
    ASSERT_TRUE(hwhost::save_scenario(saved, &error)) << error;
    const std::vector<std::string> before = SavedLines(v, "SEQ");

    hwhost::reset();
    def.Install();
    hwhost::ScenarioError err;
    ASSERT_TRUE(hwhost::load_scenario(saved, &err)) << err.text();
    v = hwhost::find_vessel("R1");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(SavedLines(v, "SEQ"), before);
    hwhost::step(0.25);
    EXPECT_EQ(SavedSeq(v, 0), "1 0.8750");
    hwhost::step(0.25);
    EXPECT_EQ(SavedSeq(v, 0), "1 1.0000");
    hwhost::step(0.25);
    EXPECT_EQ(SavedSeq(v, 0), "2 1.0000");
    EXPECT_EQ(SavedSeq(v, 1), "2 0.2500");
}

}  // namespace
