// Scenario and class files at their edges: a plugin's section closed the
// simulator's way, line ends of any kind, and lines at the line limit that
// the host writes back only while it can read them again.
#include "host_fixture.h"

using namespace hwhost;

namespace {

class ScenarioEdgesTest : public HostTest {};

// The simulator writes a plugin's section as BEGIN_<plugin>, its lines, END.
TEST_F(ScenarioEdgesTest, PluginSectionsEndedByABareEndComeBackInPlace) {
    const std::string ships = "BEGIN_SHIPS\nA:TestVessel\nEND\nEND_SHIPS\n";
    const std::string rows[] = {
        ships + "\nBEGIN_ExtMFD\nEND\n",
        ships + "\nBEGIN_ExtMFD\n  MFD Left 3\n  END_OF_LIST 1\nEND\n",
        // A section inside it ends as its own; the bare END ends the plugin's.
        ships + "BEGIN_ExtMFD\n  BEGIN_MFD Left\n  END\n  END_MFD\nEND\n",
        "BEGIN_Plugin\n  a 1\nEND\n" + ships + "BEGIN_ExtMFD\nEND\n",
        // Its own END_ closes it as before; a description says what it likes.
        "BEGIN_DESC\nEND\nEND_DESC\n" + ships + "BEGIN_Other\n  x\nEND_Other\n"};
    for (const std::string &text : rows) {
        reset();
        load_text(text);
        const std::string saved = scenario_text();
        EXPECT_NE(saved.find(text.substr(text.rfind("BEGIN_"))), std::string::npos) << saved;
        EXPECT_NE(find_vessel("A"), nullptr) << text;
        reset();
        load_text(saved, "again.scn");
        EXPECT_EQ(scenario_text(), saved);
    }
}

// LF, CR LF and a lone CR end lines alike, in class configurations as in
// scenarios: the module is found whichever the file has.
TEST_F(ScenarioEdgesTest, LineEndsOfEveryKindAreReadAlike) {
    for (const char *end : {"\n", "\r\n", "\r"}) {
        const std::string e = end;
        write("Config/Ends.cfg", "; ends" + e + "ClassName = Ends" + e + "Module = hwtestvessel" + e);
        reset();
        load_text("BEGIN_SHIPS" + e + "E:Ends" + e + "  XPDR 42" + e + "END" + e + "END_SHIPS" + e);
        Vessel *v = find_vessel("E");
        ASSERT_NE(v, nullptr);
        EXPECT_NE(v->module, nullptr) << "line end " << int(end[0]) << int(end[1]);
        EXPECT_NE(scenario_text().find("  XPDR 42\n"), std::string::npos);
    }
}

// A line that fits the limit as read but not as written back (the host
// indents a kept line by two) would make a file the next load refuses.
TEST_F(ScenarioEdgesTest, ASaveThatCouldNotBeReadBackIsRefusedAndKeepsTheFile) {
    write("out.scn", "earlier\n");
    struct Row {
        std::string line;
        bool saved;
    } rows[] = {{std::string(1021, 'x'), true}, {std::string(1022, 'x'), false},
                {std::string(1023, 'x'), false}};
    for (const Row &r : rows) {
        reset();
        load_text("BEGIN_SHIPS\nP:Plain\n" + r.line + "\nEND\nEND_SHIPS\n");
        std::string err;
        EXPECT_EQ(save_scenario("out.scn", &err), r.saved) << r.line.size();
        if (r.saved) {
            reset();
            ScenarioError e;
            EXPECT_TRUE(load_scenario("out.scn", &e)) << e.text();
            write("out.scn", "earlier\n");
        } else {
            EXPECT_NE(err.find("would be " + std::to_string(r.line.size() + 2) +
                               " characters, more than the 1023"),
                      std::string::npos)
                << err;
            EXPECT_EQ(read("out.scn"), "earlier\n");
        }
    }
}

}  // namespace
