// Scenario files in the simulator's own full form: sections that end with
// their bare keyword, sections nested in others and sections the host does
// not know come back as they came, in their place; a ship line without class
// names its class by the vessel's name and is written back without one.
#include <cctype>
#include <sstream>

#include "host_fixture.h"

using namespace hwhost;

namespace {

class ScenarioSectionsTest : public HostTest {};

const char *const kFullForm =
    "BEGIN_DESC\nA tug beside a landed box\nEND_DESC\n"
    "BEGIN_HYPERDESC\n<h1>Tug</h1><p>BEGIN_ and END_ in text</p>\nEND_HYPERDESC\n"
    "BEGIN_URLDESC\nhttps://example.org/tug.html\nEND_URLDESC\n"
    "BEGIN_ENVIRONMENT\n  System Sol\n  Date MJD 51982.5\nEND_ENVIRONMENT\n"
    "BEGIN_FOCUS\n  Ship Tug\nEND_FOCUS\n"
    "BEGIN_CAMERA\n  TARGET Tug\n  MODE Extern\n  BEGIN_PRESET\n"
    "    Cockpit:Tug 0.00 0.00 0.70\n    Ground:Earth -80.67 28.52 10\n  END_PRESET\n"
    "END_CAMERA\n"
    "BEGIN_HUD\n  TYPE Orbit\nEND_HUD\n"
    "BEGIN_MFD Left\n  TYPE Orbit\n  PROJ Ship\nEND_MFD\n"
    "BEGIN_MFD Right\n  TYPE Map\nEND_MFD\n"
    "BEGIN_ExtMFD\n  TYPE Surface\nEND_ExtMFD\n"
    "BEGIN_PANEL\nEND_PANEL\n"
    "BEGIN_VC\nEND_VC\n"
    "BEGIN_SHIPS\n"
    "Plain\n  STATUS Landed Earth\n  POS -80.6758 28.5227\n  HEADING 90.00\n  ALT 2.5\nEND\n"
    "Tug:TestVessel\n  STATUS Orbiting Earth\n  RPOS 1.000 2.000 3.000\nEND\n"
    "END_SHIPS\n";

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A line the host reads and writes (the date, a ship's position) may change
// in its numbers only: those become "#". Every other line stays as it is.
std::string shape(const std::string &line) {
    static const char *const kHostLines[] = {"  Date MJD ", "  RPOS ", "  RVEL ", "  AROT ",
                                             "  VROT "};
    bool host_line = false;
    for (const char *h : kHostLines) host_line = host_line || line.rfind(h, 0) == 0;
    if (!host_line) return line;
    std::string out;
    for (char c : line)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-')
            out += c;
        else if (out.empty() || out.back() != '#')
            out += '#';
    return out;
}

TEST_F(ScenarioSectionsTest, FullFormLoadsRunsAndSavesEveryLineInItsPlace) {
    load_text(kFullForm);
    ASSERT_NE(find_vessel("Plain"), nullptr);
    EXPECT_EQ(find_vessel("Plain")->class_name, "Plain");
    ASSERT_NE(find_vessel("Tug"), nullptr);
    step(0.1);
    ASSERT_TRUE(save_scenario("saved.scn", nullptr));
    const std::vector<std::string> in = lines_of(kFullForm), out = lines_of(read("saved.scn"));
    // Up to the ships, line for line; within them every line of the file
    // comes back, in its order, beside the lines the host writes itself.
    size_t o = 0;
    bool in_ships = false;
    for (const std::string &line : in) {
        if (line == "BEGIN_SHIPS") in_ships = true;
        if (!in_ships) {
            ASSERT_LT(o, out.size());
            EXPECT_EQ(shape(out[o++]), shape(line));
            continue;
        }
        size_t found = o;
        while (found < out.size() && shape(out[found]) != shape(line)) ++found;
        EXPECT_LT(found, out.size()) << "lost: " << line;
        if (found < out.size()) o = found + 1;
    }
    // The landed ship placed by its surface lines is written back exactly.
    const std::string saved = read("saved.scn");
    EXPECT_NE(saved.find("Plain\n  STATUS Landed Earth\n  POS -80.6758 28.5227\n  HEADING 90.00\n"
                         "  ALT 2.5\nEND\n"),
              std::string::npos)
        << saved;
}

TEST_F(ScenarioSectionsTest, EndKeywordsWithAndWithoutTheirWordsCloseTheSection) {
    load_text(
        "BEGIN_MFD Left\n  TYPE Orbit\nEND_MFD Left\nBEGIN_MFD Right\nEND_MFD\n"
        "BEGIN_SHIPS\nA:Plain\nEND\nEND_SHIPS\n");
    std::string text = scenario_text();
    EXPECT_NE(text.find("BEGIN_MFD Left\n  TYPE Orbit\nEND_MFD Left\nBEGIN_MFD Right\nEND_MFD\n"),
              std::string::npos)
        << text;
    write("Scenarios/open.scn", "BEGIN_CAMERA\n  BEGIN_PRESET\n  END_PRESET\nEND_CAMERAS\n");
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/open.scn", &err));
    EXPECT_EQ(err.line, 1);
    EXPECT_NE(err.message.find("BEGIN_CAMERA without END_CAMERA"), std::string::npos) << err.text();
}

// Stock classes of the simulator have no configuration here (Station), or a
// module we do not have (Broken names "nosuchmodule"): their ships run as
// passive vessels and come back as they came.
TEST_F(ScenarioSectionsTest, ShipsOfClassesThatCannotBeMadeRunPassive) {
    const std::string ships =
        "Iss:Station\n  STATUS Orbiting Earth\n  RPOS 1 2 3\n  RVEL 0 0 1 ; drifting\n"
        "  ATTACHED 0:0,Tug\n  DOCKSTATE 0 X\nEND\n"
        "Pad:Broken\n  STATUS Landed Earth\n  POS -80.6 28.5\n  RVEL 5 0 0\nEND\n"
        "Mir\n  STATUS Orbiting Earth\nEND\n"
        "Tug:TestVessel\nEND\n";
    write("Config/Broken.cfg", "Module = nosuchmodule\nSize = 42\n");
    const size_t log_start = log_since(0).size();
    load_text("BEGIN_SHIPS\n" + ships + "END_SHIPS\n");
    ASSERT_EQ(vessels().size(), 4u);
    Vessel *iss = find_vessel("Iss"), *pad = find_vessel("Pad");
    ASSERT_TRUE(iss && pad && find_vessel("Mir"));
    EXPECT_TRUE(iss->passive && pad->passive && find_vessel("Mir")->passive);
    EXPECT_FALSE(find_vessel("Tug")->passive);
    EXPECT_DOUBLE_EQ(iss->pos.y, 2);
    EXPECT_DOUBLE_EQ(pad->size, 42);
    step(1.0);
    EXPECT_DOUBLE_EQ(iss->pos.z, 4);  // moves with its velocity
    EXPECT_DOUBLE_EQ(pad->pos.x, 0);  // landed: stays where it stands
    EXPECT_EQ(iss->parent_point, nullptr);
    std::vector<std::string> warnings;
    for (const std::string &l : log_since(log_start))
        if (l.rfind("warning: ", 0) == 0) warnings.push_back(l);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "warning: vessel class \"Station\" cannot be made here (no class configuration "
                  "or no module): Iss run as passive vessels",
                  "warning: vessel class \"Broken\" cannot be made here (no class configuration "
                  "or no module): Pad run as passive vessels",
                  "warning: vessel class \"Mir\" cannot be made here (no class configuration or "
                  "no module): Mir run as passive vessels"}));
    std::string text = scenario_text();
    std::string saved = text.substr(text.find("BEGIN_SHIPS\n") + 12);
    EXPECT_EQ(saved.substr(0, saved.find("Tug:TestVessel")), ships.substr(0, ships.find("Tug:")));
}

TEST_F(ScenarioSectionsTest, StrictClassesKeepTheSimulatorsError) {
    set_strict_classes(true);
    write("Scenarios/stock.scn", "BEGIN_SHIPS\nIss:Station\nEND\nEND_SHIPS\n");
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/stock.scn", &err));
    EXPECT_EQ(err.text(),
              "Scenarios/stock.scn:2: vessel class \"Station\" of vessel \"Iss\" has no "
              "class configuration file (Config\\Station.cfg or "
              "Config\\Vessels\\Station.cfg)");
    EXPECT_TRUE(vessels().empty());
}

}  // namespace
