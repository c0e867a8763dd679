// Scenario files: round trip, the block reader's line rules, the default
// state lines, malformed files.
#include <cstring>

#include "host_fixture.h"

using namespace hwhost;

namespace {

// Texts go in through load_text and come back through scenario_text, or are checked in the Vessel
// fields and kept_lines that loading fills. The round trips compare a first save with a second
// one, not with the source text, because saving rewrites the file: comments are gone and default
// lines the source did not have may be added. The reset between the two loads makes the second
// start empty, so the equal text can only come from what the first save wrote.
class ScenarioTest : public HostTest {};

TEST_F(ScenarioTest, LoadSaveLoadGivesTheSameLines) {
    ScenarioError err;
    ASSERT_TRUE(load_scenario("Scenarios/Demo.scn", &err)) << err.text();
    std::string first = scenario_text();
    reset();
    load_text(first, "again.scn");
    EXPECT_EQ(scenario_text(), first);
    // What the file said survives: sections, focus, the module's and the host's lines.
    for (const char *kept : {"BEGIN_DESC\nA tug and a crate", "  Date MJD 51982.5\n",
                             "BEGIN_FOCUS\n  Ship Tug\nEND_FOCUS\n", "Crate:TestVessel\n",
                             "  AROT 0.0000 0.0000 90.0000\n", "  XPDR 42\n", "  ARM 0 0.0000\n",
                             "  PRPLEVEL 0:1.000000\n"})
        EXPECT_NE(first.find(kept), std::string::npos) << kept;
    // Comments are cut while reading, so none may turn up in the saved text.
    EXPECT_EQ(first.find("comment"), std::string::npos);
}

// One second of run shows in three places. The date grows by 1/86400 day, about 0.0000115741, so
// ten decimals are needed to see it. The position grows by 2 m/s * 1 s to 2.000. The arm, set
// moving by the 1 in "ARM 1 0.0000", gains 0.5 per second in the module's clbkPostStep and is
// saved as 0.5000.
TEST_F(ScenarioTest, SavedStateFollowsTheRun) {
    load_text(
        "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5\nEND_ENVIRONMENT\n"
        "BEGIN_SHIPS\nA:TestVessel\n  RVEL 0 0 2\n  ARM 1 0.0000\nEND\nEND_SHIPS\n");
    // Taken before the step: a date that has not moved is written in its short form, without
    // trailing zeros.
    EXPECT_NE(scenario_text().find("  Date MJD 51982.5\n"), std::string::npos);
    step(1.0);
    std::string text = scenario_text();
    EXPECT_NE(text.find("  Date MJD 51982.5000115741\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  RPOS 0.000 0.000 2.000\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  ARM 1 0.5000\n"), std::string::npos) << text;
    ASSERT_TRUE(save_scenario("out.scn", nullptr));
    EXPECT_EQ(read("out.scn"), text);
}

// What oapiReadScenario_nextline hands over, seen through the lines the
// default parser keeps for a vessel without module.
TEST_F(ScenarioTest, BlockLinesAreTrimmedAndCutAtComments) {
    // A null delivered means the line never reaches the parser, as for blank lines and lines that
    // are only a comment. A semicolon cuts even inside a word, so "FOO a;b" arrives as "FOO a".
    struct Row {
        const char *line, *delivered;
    } rows[] = {
        {"   FOO bar", "FOO bar"}, {"FOO bar   \r", "FOO bar"},   {"\tFOO bar ; note", "FOO bar"},
        {"FOO a;b", "FOO a"},      {"; only a comment", nullptr}, {"   ", nullptr},
    };
    std::string block;
    for (const Row &r : rows) block += std::string(r.line) + "\n";
    load_text("BEGIN_SHIPS\nP:Plain\n" + block + "END\nEND_SHIPS\n");
    std::vector<std::string> expected;
    for (const Row &r : rows)
        if (r.delivered) expected.push_back(r.delivered);
    EXPECT_EQ(find_vessel("P")->kept_lines, expected);
}

// The comment and the blanks are taken off before the keyword is compared, so "  end ; done"
// closes P. If it did not, Q's lines would be read as part of P's block.
TEST_F(ScenarioTest, EndClosesTheBlockInAnyCase) {
    load_text("BEGIN_SHIPS\nP:Plain\n  XPDR 1\n  end ; done\nQ:Plain\n  XPDR 2\nEnD\nEND_SHIPS\n");
    EXPECT_EQ(find_vessel("P")->kept_lines, std::vector<std::string>{"XPDR 1"});
    EXPECT_EQ(find_vessel("Q")->kept_lines, std::vector<std::string>{"XPDR 2"});
}

TEST_F(ScenarioTest, DefaultParserReadsTheDefaultLines) {
    load_text(
        "BEGIN_SHIPS\nP:Plain\n  STATUS Orbiting Moon\n  RPOS 1 2 3\n  RVEL 4 5 6\n"
        "  AROT 0 90 0\n  VROT 0 0 57.29577951308232\n  RPOS x y z\nEND\nEND_SHIPS\n");
    Vessel *p = find_vessel("P");
    EXPECT_EQ(p->status, 0);
    EXPECT_EQ(p->ref_body, "Moon");
    EXPECT_DOUBLE_EQ(p->pos.y, 2);
    EXPECT_DOUBLE_EQ(p->vel.z, 6);
    VECTOR3 fwd = mul(p->rot, _V(0, 0, 1));  // beta 90 degrees turns +z into -x
    EXPECT_NEAR(fwd.x, -1, 1e-12);
    EXPECT_NEAR(p->vrot.z, 1, 1e-12);
    EXPECT_EQ(p->kept_lines,
              std::vector<std::string>{"RPOS x y z"});  // unreadable: kept as it came
}

// Attachment lines that cannot be joined keep their order through every save.
TEST_F(ScenarioTest, UnjoinableAttachmentLinesKeepTheirOrder) {
    load_text(
        "BEGIN_SHIPS\nA:Plain\n  ATTACHED 5:7,B\n  XPDR 1\n  ATTACHED 6:8,B\nEND\n"
        "B:Plain\nEND\nEND_SHIPS\n");
    // The XPDR line between the two attachment lines shows that unjoined lines go back to their
    // own places and are not gathered before or after the others.
    EXPECT_EQ(find_vessel("A")->kept_lines,
              (std::vector<std::string>{"ATTACHED 5:7,B", "XPDR 1", "ATTACHED 6:8,B"}));
    std::string first = scenario_text();
    reset();
    load_text(first, "again.scn");
    EXPECT_EQ(scenario_text(), first);
}

// A propellant line with an entry the vessel cannot take changes nothing and is
// kept once, in its place, so saving and loading again gives the same file
// (the tank it did not set starts empty, as every tank no line lists).
TEST_F(ScenarioTest, PropellantLineWithABadEntryIsKeptWhole) {
    load_text(
        "BEGIN_SHIPS\nA:TestVessel\n  STATUS Orbiting Earth\n  PRPLEVEL 0:0.3 "
        "7:0.5\nEND\nEND_SHIPS\n");
    std::string first = scenario_text();
    EXPECT_NE(first.find("  STATUS Orbiting Earth\n  PRPLEVEL 0:0.3 7:0.5\n  RPOS"),
              std::string::npos)
        << first;
    EXPECT_NE(first.find("  PRPLEVEL 0:0.000000\n"), std::string::npos) << first;
    reset();
    load_text(first, "again.scn");
    EXPECT_EQ(scenario_text(), first);
}

// The ARM line appears though the scenario had none, since the module writes it on every save,
// after the default state and TRACE.
TEST_F(ScenarioTest, WriteScenarioStringWritesTwoBlanksItemBlankValue) {
    load_text("BEGIN_SHIPS\nA:TestVessel\n  TRACE 1\nEND\nEND_SHIPS\n");
    std::string text = scenario_text();
    EXPECT_NE(text.find("\n  TRACE 1\n  ARM 0 0.0000\nEND\n"), std::string::npos) << text;
    auto writes = calls_named("oapiWriteScenario_string");
    // The two calls are TRACE and ARM from the single scenario_text above. Another save before
    // this point would add its own calls to the count.
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[0].args, "\"TRACE\", \"1\"");
    EXPECT_EQ(writes[0].during, "clbkSaveState");
}

// text is a std::string because one row holds a zero byte, which would end a C string early. line
// counts from 1, and message need only be a part of the reported one.
struct BadScenario {
    const char *what;
    std::string text;
    int line;
    const char *message;
};

// GoogleTest finds this by argument lookup and prints the row's name in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const BadScenario &b, std::ostream *os) {
    *os << b.what;
}

class MalformedScenarioTest : public HostTest, public ::testing::WithParamInterface<BadScenario> {};

// Strict, as the simulator reads them: a class without configuration is an error too.
TEST_P(MalformedScenarioTest, ReportsFileAndLineAndCreatesNothing) {
    const BadScenario &b = GetParam();
    write("Scenarios/bad.scn", b.text);
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/bad.scn", &err, true));
    EXPECT_EQ(err.file, "Scenarios/bad.scn");
    EXPECT_EQ(err.line, b.line) << err.text();
    EXPECT_NE(err.message.find(b.message), std::string::npos) << err.text();
    EXPECT_TRUE(vessels().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, MalformedScenarioTest,
    ::testing::Values(
        BadScenario{"missing END", "BEGIN_SHIPS\nA:TestVessel\n  RPOS 0 0 0\nEND_SHIPS\n", 2,
                    "ship \"A\" has no END"},
        BadScenario{"missing END at the end of the file", "BEGIN_SHIPS\nA:TestVessel\n", 2,
                    "has no END"},
        BadScenario{"ship line without class, named as no class",
                    "BEGIN_SHIPS\nA:TestVessel\nEND\nLonely\nEND\nEND_SHIPS\n", 4,
                    "vessel class \"Lonely\" of vessel \"Lonely\" has no class configuration"},
        BadScenario{"END without a ship", "BEGIN_SHIPS\nA:Plain\nEND\nEND\nEND_SHIPS\n", 4,
                    "END without a ship"},
        BadScenario{
            "preset left open in the camera",
            "BEGIN_CAMERA\n  MODE Extern\n  BEGIN_PRESET\n    Cockpit:A:50.00\nEND_CAMERA\n", 3,
            "BEGIN_PRESET without END_PRESET (END_CAMERA comes first)"},
        BadScenario{"camera left open", "BEGIN_CAMERA\n  BEGIN_PRESET\n  END_PRESET\n", 1,
                    "BEGIN_CAMERA without END_CAMERA"},
        BadScenario{"empty class", "BEGIN_SHIPS\nA:\nEND\nEND_SHIPS\n", 2, "without class"},
        BadScenario{"binary bytes", std::string("BEGIN_DESC\nok\nab") + '\0' + "cd\nEND_DESC\n", 3,
                    "binary data (byte 0x00) at column 3"},
        BadScenario{
            "very long line",
            "BEGIN_SHIPS\nA:TestVessel\n  X " + std::string(5000, 'y') + "\nEND\nEND_SHIPS\n", 3,
            "line too long (5004 characters"},
        BadScenario{"no END_SHIPS", "BEGIN_SHIPS\nA:TestVessel\nEND\n", 1,
                    "BEGIN_SHIPS without END_SHIPS"},
        BadScenario{"unclosed section", "BEGIN_DESC\ntext\n", 1, "BEGIN_DESC without END_DESC"},
        BadScenario{"two ships of one name", "BEGIN_SHIPS\nA:Plain\nEND\nA:Plain\nEND\nEND_SHIPS\n",
                    4, "second ship named \"A\""},
        BadScenario{"class without configuration",
                    "BEGIN_SHIPS\nA:TestVessel\nEND\nB:Nowhere\nEND\nEND_SHIPS\n", 4,
                    "vessel class \"Nowhere\" of vessel \"B\" has no class configuration file"},
        BadScenario{"module that does not load",
                    "BEGIN_SHIPS\nA:TestVessel\nEND\nX:Broken\nEND\nEND_SHIPS\n", 4,
                    "the module \"nosuchmodule\" of vessel class \"Broken\" could not be loaded"}),
    [](const ::testing::TestParamInfo<BadScenario> &row) {
        std::string n = row.param.what;
        for (char &c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// Every cut of a good file either loads or names a line of the file; none crashes.
TEST_F(ScenarioTest, TruncatedFilesLoadOrReportALine) {
    std::string full = read("Scenarios/Demo.scn");
    ASSERT_FALSE(full.empty());
    // Counted because the checks below run only for cuts that fail to load; with no failures the
    // loop would prove nothing.
    int failures = 0;
    for (size_t cut = 0; cut < full.size(); cut += 5) {
        // Vessels from a cut that loaded would otherwise still be there when the next one fails,
        // and the check for an empty list would blame the wrong cut.
        reset();
        write("Scenarios/cut.scn", full.substr(0, cut));
        ScenarioError err;
        if (load_scenario("Scenarios/cut.scn", &err)) continue;
        ++failures;
        EXPECT_GT(err.line, 0) << "cut at " << cut << ": " << err.text();
        EXPECT_TRUE(vessels().empty()) << "cut at " << cut;
    }
    EXPECT_GT(failures, 0);  // most cuts lose an END
}

// An editor's byte order mark, a tab after "Ship", spins too small or too
// large to turn by, and values far from zero: all come back as they went.
TEST_F(ScenarioTest, OddButValidFilesRoundTrip) {
    // The mark is a literal of its own because a hex escape takes in every hex digit after it:
    // "\xBF" joined to "BEGIN" would swallow the B and the E. The spins are chosen for their
    // squares: 1e-170 squared underflows to zero and 1e300 squared overflows to infinity, so
    // dividing by a length computed that way would give values that are not numbers.
    load_text(
        "\xEF\xBB\xBF"
        "BEGIN_FOCUS\n  Ship\tB\nEND_FOCUS\nBEGIN_SHIPS\nA:Plain\n  VROT 1e-170 0 0\nEND\n"
        "B:Plain\n  VROT 1e300 0 0\n  RPOS 1e70 0 0\nEND\nEND_SHIPS\n");
    ASSERT_EQ(vessels().size(), 2u);
    EXPECT_EQ(focus(), find_vessel("B"));
    step(1.0);
    std::string first = scenario_text();
    EXPECT_EQ(first.find("nan"), std::string::npos) << first;
    // With three decimals 1e70 takes 71 digits before the point, 75 characters in all, so a buffer
    // sized for ordinary positions would not hold it.
    EXPECT_NE(first.find("  RPOS 10000000000000000725314363815292351261583744096465219555182101554"
                         "790400.000 0.000 0.000\n"),
              std::string::npos)
        << first;
    EXPECT_EQ(first.find("Ship\tB"), std::string::npos) << first;
    reset();
    load_text(first, "again.scn");
    EXPECT_EQ(scenario_text(), first);
}

// Sections end at their bare END_ keyword whatever words followed BEGIN_ (and
// also where the end repeats them), nest, and come back as they came, letter
// case, blank lines and comments between them included.
TEST_F(ScenarioTest, SectionsComeBackAsTheyCame) {
    std::string text =
        "; made by hand\n"
        "BEGIN_MFD Left\n  TYPE Orbit\nEND_MFD\n\n"
        "BEGIN_MFD Right\n  TYPE Map\nEND_MFD RIGHT\n"
        "BEGIN_ExtMFD\n  BEGIN_MFD\n    TYPE Surface\n  END_MFD\nEnd_ExtMFD ; closed\n"
        "BEGIN_CAMERA\n  BEGIN_PRESET\n    Cockpit:P:50.00\n  END_PRESET\nEND_CAMERA\n"
        "BEGIN_FOCUS\n  Ship P\nEND_FOCUS\n"
        "BEGIN_SHIPS\n\n  P ; named as its class, which has no configuration\nXPDR 1\n  "
        "end\nEND_SHIPS\n";
    load_text(text);
    EXPECT_EQ(scenario_text(), text);
}

// A ship line without class names a vessel of the class of that name: one
// with a configuration is made as usual and keeps its short ship line.
TEST_F(ScenarioTest, ShipLineWithoutClassTakesItsNameAsClass) {
    load_text("BEGIN_SHIPS\nPlain\n  XPDR 3\nEND\nEND_SHIPS\n");
    Vessel *v = find_vessel("Plain");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->class_name, "Plain");
    EXPECT_FALSE(v->scenario.passive);
    EXPECT_NE(scenario_text().find("BEGIN_SHIPS\nPlain\n  XPDR 3\n  STATUS Orbiting Earth\n"),
              std::string::npos)
        << scenario_text();
}

// A passive vessel flies on at the velocity of its lines, unless it is landed:
// then it stays where it stands. Neither moves its lines.
TEST_F(ScenarioTest, PassiveVesselsFlyOrStand) {
    set_free_space(true);  // the lines' motion alone
    std::string ships =
        "BEGIN_SHIPS\nFlyer:Nowhere\n  RPOS 1 2 3\n  RVEL 4 5 6\n  VROT 0 0 10\nEND\n"
        "Parked:Nowhere\n  STATUS Landed Earth\n  RPOS 1 2 3\n  RVEL 4 5 6\n  VROT 0 0 10\nEND\n"
        "END_SHIPS\n";
    load_text(ships);
    Vessel *flyer = find_vessel("Flyer"), *parked = find_vessel("Parked");
    ASSERT_TRUE(flyer && parked);
    step(0.5);
    EXPECT_DOUBLE_EQ(flyer->pos.x, 3);
    EXPECT_DOUBLE_EQ(flyer->pos.z, 6);
    EXPECT_DOUBLE_EQ(parked->pos.x, 1);
    EXPECT_DOUBLE_EQ(parked->pos.z, 3);
    EXPECT_DOUBLE_EQ(parked->rot.m11, 1);  // no spin either
    std::string text = scenario_text();
    EXPECT_NE(text.find(ships), std::string::npos) << text;
}

// No line was read, so the text has the file name and the message without a line number between
// them.
TEST_F(ScenarioTest, MissingFileIsReported) {
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/none.scn", &err));
    EXPECT_EQ(err.text(), "Scenarios/none.scn: cannot open the scenario file");
}

}  // namespace
