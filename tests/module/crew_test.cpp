// Crew: the crew-line form, the [UMMU] section, the HUD list, ejection and
// return through the airlock with the crew add-on, and the notices without it.
#include <gtest/gtest.h>

#include <cstring>

#include "checks.h"
#include "crew/crew_line.h"
#include "crew/crew_manager.h"
#include "hwhost/control.h"
#include "test_root.h"
#include "vh3data.h"

namespace {

TEST(CrewLine, ReadsTheFiveFieldsWithinTheirLimits) {
    const struct {
        const char *text;
        bool valid;
        const char *function, *name;
        int age, pulse, weight;
    } rows[] = {
        {"Pilot-Ann-30-70-75", true, "Pilo", "Ann", 30, 70, 75},
        {"-Ann-30-70-75", true, "", "Ann", 30, 70, 75},
        {"  Eng-Mary_Jane-40-80-60 more", true, "Eng", "Mary Jane", 40, 80, 60},
        {"Doc-O'Neil-1-1-5", true, "Doc", "O Neil", 1, 1, 5},
        {"-Ann-140-180-300", true, "", "Ann", 140, 180, 300},
        {"-Ann-30-70-75.9", true, "", "Ann", 30, 70, 75},
        {"-Abcdefghijklmnopqrstuvwxyz0123-30-70-75", true, "", "Abcdefghijklmnopqrstuvwxy", 30, 70,
         75},
        {"-Ann-0-70-75", false, "", "", 0, 0, 0},
        {"-Ann-141-70-75", false, "", "", 0, 0, 0},
        {"-Ann-30-0-75", false, "", "", 0, 0, 0},
        {"-Ann-30-181-75", false, "", "", 0, 0, 0},
        {"-Ann-30-70-4", false, "", "", 0, 0, 0},
        {"-Ann-30-70-400", false, "", "", 0, 0, 0},
        {"Pilot--30-70-75", false, "", "", 0, 0, 0},
        {"-Ann-30-70", false, "", "", 0, 0, 0},
        {"-Ann", false, "", "", 0, 0, 0},
        {"", false, "", "", 0, 0, 0},
        {"-Ann 30-70-75", false, "", "", 0, 0, 0},  // the value ends at the first blank
    };
    for (const auto &r : rows) {
        ummu_member m;
        ASSERT_EQ(ParseCrewValue(r.text, m), r.valid) << r.text;
        if (!r.valid) continue;
        EXPECT_STREQ(m.function, r.function) << r.text;
        EXPECT_STREQ(m.name, r.name) << r.text;
        EXPECT_EQ(m.age, r.age) << r.text;
        EXPECT_EQ(m.pulse, r.pulse) << r.text;
        EXPECT_EQ(m.weight, r.weight) << r.text;
    }
}

TEST(CrewLine, WritesBlanksAsUnderscoresAndTheWeightWithoutItsFraction) {
    ummu_member m;
    std::memset(&m, 0, sizeof m);
    std::strcpy(m.name, "Mary Jane");
    m.age = 40;
    m.pulse = 80;
    m.weight = 60.7;
    char out[64];
    FormatCrewValue(m, out, sizeof out);
    EXPECT_STREQ(out, "-Mary_Jane-40-80-60");
    std::strcpy(m.function, "Cmdr");
    FormatCrewValue(m, out, 12);  // cut, never past the buffer
    EXPECT_STREQ(out, "Cmdr-Mary_J");
}

// Keeps what is drawn on it, in order.
struct TextSketchpad : oapi::Sketchpad {
    bool Text(int x, int y, const char *str, int len) override {
        texts.push_back(std::to_string(x) + "," + std::to_string(y) + " " +
                        std::string(str, static_cast<size_t>(len)));
        return true;
    }
    std::vector<std::string> texts;
};

// A carrier of a class without module at (0, 0, 100), its crew section, the
// definition data of the test, and the crew add-on in modules/ (unless the
// test leaves it out).
class CrewTest : public ::testing::Test {
  protected:
    // addon: the built add-on that stands as modules/UMmu, "" for none.
    void Load(const std::string &section, const std::string &addon = "UMmu") {
        if (!addon.empty() && !addonInstalled) root.AddCrewAddon(addon);
        addonInstalled = addonInstalled || !addon.empty();
        root.Write("Config/Vessels/Carrier.cfg", "ClassName = Carrier\n");
        root.Write("Config/Crew.ini", section);
        VESSELSTATUS2 vs;
        std::memset(&vs, 0, sizeof vs);
        vs.version = 2;
        vs.rpos = _V(0, 0, 100);
        hwhost::set_free_space(true);  // the walk to the airlock, without gravity
        carrier = hwhost::create_vessel("C1", "Carrier", &vs);
        ASSERT_NE(carrier, nullptr);
        carrier->iface->SetEmptyMass(2000);  // kg
        data = std::make_unique<VH3Data>();
        data->LoadDefinition(carrier->iface, ".\\Config\\Crew.ini", nullptr);
    }
    std::vector<std::string> Hud() {
        TextSketchpad skp;
        data->DrawCrewHud(&skp);
        return skp.texts;
    }
    // One frame of the host with the definition data's duty after it.
    void Frame() {
        hwhost::step(0.1);
        data->PostStep(hwhost::sim_time(), 0.1, 0);
    }

    TestRoot root{Reader::None};
    bool addonInstalled = false;
    hwhost::Vessel *carrier = nullptr;
    std::unique_ptr<VH3Data> data;  // goes before the root ends the run
};

// The vessels' part of a scenario text.
std::string Ships(const std::string &scenario) {
    return scenario.substr(scenario.find("BEGIN_SHIPS"));
}

const char kFourSeats[] =
    "[UMMU]\nMAXSEATS = 4\nAIRLOCK_POSITION = (0,2,5)\nAIRLOCK_SIZE = (2,-2,1)\n"
    "EVA_POS = (0,2,8)\n";

TEST_F(CrewTest, NoMaxSeatsNoCrewManager) {
    for (const char *text :
         {"[CONFIG]\nsize = 2\n", "[UMMU]\nMAXSEATS =\nAIRLOCK_SIZE = (1,1,1)\n"}) {
        Load(text);
        EXPECT_EQ(data->crew, nullptr) << text;
        EXPECT_FALSE(data->ReadScenarioLine("UMMUCREW -Ann-30-70-75"));
        EXPECT_TRUE(Hud().empty());
        data.reset();
        hwhost::reset();
    }
}

TEST_F(CrewTest, CrewLinesUpToTheSeatLimitListedOnTheHud) {
    Load(kFourSeats);
    ASSERT_NE(data->crew, nullptr);
    EXPECT_TRUE(data->ReadScenarioLine("UMMUCREW Pilot-Ann-30-70-75"));
    EXPECT_FALSE(data->ReadScenarioLine("UMMUCREW -Old-0-70-75"));
    EXPECT_FALSE(data->ReadScenarioLine("UMMUCREW -Big-30-70-400"));
    EXPECT_TRUE(data->ReadScenarioLine("ummucrew -Bob_Lee-40-80-80"));
    EXPECT_FALSE(data->ReadScenarioLine("XPDR 4"));
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2155);
    EXPECT_EQ(Hud(), (std::vector<std::string>{"5,150 Crew limit 4", "5,168 Crew on board 2",
                                               "5,186 Alt+num to kick out", "5,204 0. Ann",
                                               "5,222 1. Bob Lee"}));
    EXPECT_EQ(ScenarioLinesOf(*data),
              (std::vector<std::string>{"\"CURRENT_PAYLOAD\", \"0\"",
                                        "\"UMMUCREW\", \"Pilo-Ann-30-70-75\"",
                                        "\"UMMUCREW\", \"-Bob_Lee-40-80-80\""}));
    EXPECT_TRUE(data->ReadScenarioLine("UMMUCREW -C-30-70-75"));
    EXPECT_TRUE(data->ReadScenarioLine("UMMUCREW -D-30-70-75"));
    EXPECT_FALSE(data->ReadScenarioLine("UMMUCREW -E-30-70-75"));  // every seat taken
    EXPECT_EQ(data->crew->Client().CrewCount(), 4);
}

// The crew comes from the scenario alone: the first line offered after the
// set-up empties the list, whatever came aboard before.
TEST_F(CrewTest, TheFirstLineOfferedEmptiesTheCrew) {
    Load(kFourSeats);
    ASSERT_TRUE(data->ReadScenarioLine("UMMUCREW -Ann-30-70-75"));
    data->EjectCrewBySlot(0);
    hwhost::Vessel *ann = hwhost::find_vessel("Ann");
    ASSERT_NE(ann, nullptr);
    data.reset();  // a new vessel's crew, with Ann outside
    data = std::make_unique<VH3Data>();
    data->LoadDefinition(carrier->iface, ".\\Config\\Crew.ini", nullptr);
    EXPECT_FALSE(data->ReadScenarioLine("XPDR 1"));
    EXPECT_TRUE(data->ReadScenarioLine("UMMUCREW -Bob-30-70-75"));
    EXPECT_EQ(data->crew->Client().CrewCount(), 1);
}

TEST_F(CrewTest, EjectionBySlotBelowTheLimitOnly) {
    Load(kFourSeats);
    ASSERT_TRUE(data->ReadScenarioLine("UMMUCREW Pilot-Ann-30-70-75"));
    ASSERT_TRUE(data->ReadScenarioLine("UMMUCREW -Bob_Lee-40-80-80"));
    hwhost::clear_journal();
    data->EjectCrewBySlot(7);  // beyond the seats: the client is not asked
    data->EjectCrewBySlot(3);  // an empty seat: its empty name is nobody's
    EXPECT_EQ(CountCalls("oapiCreateVesselEx"), 0);
    EXPECT_EQ(data->crew->Client().CrewCount(), 2);

    data->EjectCrewBySlot(1);
    const hwhost::Vessel *bob = hwhost::find_vessel("Bob_Lee");
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->class_name, "UMmuCrew");
    EXPECT_NEAR(bob->pos.y, 2, 1e-9);
    EXPECT_NEAR(bob->pos.z, 108, 1e-9);
    EXPECT_DOUBLE_EQ(bob->empty_mass, 80);
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2075);
    EXPECT_EQ(Hud().back(), "5,204 0. Ann");
}

// The member walks back (Numpad 2: a step back along its z axis) into the
// box x -1..1, y 1..3, z 4.5..5.5 of the carrier and is taken on board.
TEST_F(CrewTest, AMemberWhoWalksIntoTheAirlockComesBackOnBoard) {
    Load(kFourSeats);
    ASSERT_TRUE(data->ReadScenarioLine("UMMUCREW -Bob-40-80-80"));
    data->EjectCrewBySlot(0);
    hwhost::Vessel *bob = hwhost::find_vessel("Bob");
    ASSERT_NE(bob, nullptr);
    hwhost::set_focus(bob);
    for (int i = 0; i < 2; ++i) {
        hwhost::key_event(OAPI_KEY_NUMPAD2, true);
        hwhost::key_event(OAPI_KEY_NUMPAD2, false);
        Frame();
    }
    EXPECT_NEAR(bob->pos.z, 106, 1e-9);  // z 6: not yet in
    EXPECT_EQ(data->crew->Client().CrewCount(), 0);
    hwhost::key_event(OAPI_KEY_NUMPAD2, true);
    Frame();  // z 5: inside
    EXPECT_EQ(data->crew->Client().CrewCount(), 1);
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2080);
    hwhost::step(0.1);  // the walking vessel is gone at the end of the frame
    EXPECT_EQ(hwhost::find_vessel("Bob"), nullptr);
    EXPECT_EQ(Hud().back(), "5,204 0. Bob");
}

TEST_F(CrewTest, TheAirlockBoxHasItsCornersInOrder) {
    Load(kFourSeats);
    ASSERT_TRUE(data->ReadScenarioLine("UMMUCREW -Bob-40-80-80"));
    const struct {
        VECTOR3 local;
        bool inside;
    } rows[] = {
        {{0.9, 2.9, 5.4}, true}, {{-0.9, 1.1, 4.6}, true}, {{0, 0.9, 5}, false},
        {{0, 3.1, 5}, false},    {{1.1, 2, 5}, false},     {{0, 2, 4.4}, false},
        {{0, 2, 5.6}, false},    {{-1.1, 2, 5}, false},
    };
    for (const auto &r : rows) {
        data->EjectCrewBySlot(0);
        hwhost::Vessel *bob = hwhost::find_vessel("Bob");
        ASSERT_NE(bob, nullptr);
        Frame();  // outside once, at the EVA position
        VESSELSTATUS2 vs;
        std::memset(&vs, 0, sizeof vs);
        vs.version = 2;
        bob->iface->GetStatusEx(&vs);
        vs.rpos = r.local + _V(0, 0, 100);
        bob->iface->DefSetStateEx(&vs);
        Frame();
        EXPECT_EQ(data->crew->Client().CrewCount(), r.inside ? 1 : 0)
            << r.local.x << " " << r.local.y << " " << r.local.z;
        hwhost::step(0.1);
        if (!r.inside) {  // walk it in for the next row
            vs.rpos = _V(0, 2, 105);
            bob->iface->DefSetStateEx(&vs);
            Frame();
            hwhost::step(0.1);
        }
        ASSERT_EQ(data->crew->Client().CrewCount(), 1);
    }
}

TEST_F(CrewTest, WalkingMemberKeepsItsRecordThroughTheScenario) {
    Load(kFourSeats);
    ASSERT_TRUE(data->ReadScenarioLine("UMMUCREW Eng-Bob_Lee-40-80-80"));
    data->EjectCrewBySlot(0);
    const std::string saved = hwhost::scenario_text();
    EXPECT_NE(saved.find("Bob_Lee:UMmuCrew"), std::string::npos) << saved;
    EXPECT_NE(saved.find("  MEMBER Eng-Bob_Lee-40-80-80\n"), std::string::npos) << saved;
    data.reset();
    hwhost::reset();
    root.Write("Scenarios/again.scn", saved);
    hwhost::ScenarioError err;
    ASSERT_TRUE(hwhost::load_scenario("Scenarios/again.scn", &err)) << err.text();
    EXPECT_EQ(Ships(hwhost::scenario_text()), Ships(saved));
}

TEST_F(CrewTest, WithoutTheAddonTheNoticeBeginsWithOurName) {
    Load(kFourSeats, "");
    ASSERT_NE(data->crew, nullptr);
    EXPECT_FALSE(data->ReadScenarioLine("UMMUCREW -Ann-30-70-75"));
    Frame();
    EXPECT_EQ(hwhost::debug_line().rfind("Hullwright: ", 0), 0u) << hwhost::debug_line();
    EXPECT_NE(hwhost::debug_line().find("modules\\UMmu.dll"), std::string::npos);
    oapiDebugString()[0] = '\0';
    Frame();  // every frame
    EXPECT_EQ(hwhost::debug_line().rfind("Hullwright: ", 0), 0u);
    EXPECT_EQ(Hud(), (std::vector<std::string>{"5,150 Crew limit 4", "5,168 Crew on board 0",
                                               "5,186 Alt+num to kick out"}));
}

TEST_F(CrewTest, NoSeatsLeavesTheAddonNeverSetUp) {
    Load("[UMMU]\nMAXSEATS = 0\n");
    ASSERT_NE(data->crew, nullptr);
    EXPECT_FALSE(data->ReadScenarioLine("UMMUCREW -Ann-30-70-75"));
    data->EjectCrewBySlot(0);
    EXPECT_TRUE(Hud().empty());
    EXPECT_EQ(ScenarioLinesOf(*data), std::vector<std::string>{"\"CURRENT_PAYLOAD\", \"0\""});
    Frame();
    EXPECT_EQ(hwhost::debug_line(),
              "Hullwright: the UMmu crew add-on was never set up: no crew on board");
}

TEST_F(CrewTest, AWorkingAddonOfThisVersionShowsNoNotice) {
    Load(kFourSeats);
    oapiDebugString()[0] = '\0';
    Frame();
    EXPECT_EQ(hwhost::debug_line(), "");
}

// An add-on older than 2.0 asks for an update during the 20 s of system time
// after the set-up, then no more.
TEST_F(CrewTest, AnOldAddonAsksForAnUpdateForTwentySeconds) {
    Load(kFourSeats, "ummu_old");
    for (int frame = 0; frame < 2; ++frame) {
        oapiDebugString()[0] = '\0';
        Frame();
        EXPECT_EQ(hwhost::debug_line(),
                  "Hullwright asks you to update the UMmu crew add-on to version 2.0 or later "
                  "(installed: 1.50)");
    }
    while (hwhost::sim_time() < 20.0) hwhost::step(0.5);
    oapiDebugString()[0] = '\0';
    Frame();
    EXPECT_EQ(hwhost::debug_line(), "");
}

}  // namespace
