// The definition data's scenario lines and its forwarding to the crew
// manager; the post-step and HUD order of the vessel.
#include "vh3data.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "crew/crew_manager.h"
#include "definition.h"
#include "hullwright.h"
#include "payload/payload.h"
#include "test_root.h"

namespace {

// Records what the definition data hands on; accepts crew lines that begin
// with "UMMUCREW".
struct RecordingCrew : CrewManager {
    explicit RecordingCrew(std::vector<std::string> *log) : CrewManager(nullptr), calls(log) {}
    void PostStep(double simt, double simdt, double mjd) override {
        calls->push_back("PostStep " + std::to_string(simt) + " " + std::to_string(simdt) + " " +
                         std::to_string(mjd));
    }
    void DrawCrewHud(oapi::Sketchpad *skp) override {
        calls->push_back("DrawCrewHud");
        if (skp) skp->Text(5, 150, "crew", 4);
    }
    void EjectCrewBySlot(int slot) override { calls->push_back("Eject " + std::to_string(slot)); }
    void WriteCrewLines(FILEHANDLE scn) override {
        calls->push_back("WriteCrewLines");
        char item[] = "UMMUCREW", member[] = "Pilot-Ann-30-70-75";
        oapiWriteScenario_string(scn, item, member);
    }
    bool ReadCrewLine(const char *line) override {
        calls->push_back(std::string("Read ") + line);
        return std::string(line).rfind("UMMUCREW", 0) == 0;
    }
    std::vector<std::string> *calls;
};

TEST(VH3Data, StartsEmpty) {
    VH3Data d;
    EXPECT_TRUE(d.payloads.empty());
    EXPECT_EQ(d.crew, nullptr);
    EXPECT_EQ(d.releasedCount, 0);
}

// The count is read after the fifteen characters of the item, limited to the
// number of payloads (taken as unsigned, so a negative count means all); a
// line never brings back a payload that has left (start: the count before).
TEST(VH3Data, PayloadCountLine) {
    const struct {
        int start;
        const char *line;
        bool consumed;
        int count;
    } rows[] = {
        {0, "CURRENT_PAYLOAD 0", true, 0},       {0, "current_payload 2", true, 2},
        {0, "CURRENT_PAYLOAD 5", true, 2},       {0, "CURRENT_PAYLOAD -1", true, 2},
        {1, "CURRENT_PAYLOAD", true, 1},         {1, "CURRENT_PAYLOADx 0", true, 1},
        {0, "CURRENT_PAYLOAD    1", true, 1},    {1, "CURRENT_PAYLOAD 0", true, 1},
        {1, "CURRENT_PAYLOA 0", false, 1},       {1, "SEQ 0 1 0.5", false, 1},
        {1, "UMMUCREW -Ann-30-70-75", false, 1},
    };
    for (const auto &r : rows) {
        VH3Data d;
        d.payloads.push_back(std::make_unique<VH3Data::Payload>(nullptr));
        d.payloads.push_back(std::make_unique<VH3Data::Payload>(nullptr));
        d.releasedCount = r.start;
        EXPECT_EQ(d.ReadScenarioLine(r.line), r.consumed) << r.line;
        EXPECT_EQ(d.releasedCount, r.count) << r.line;
    }
}

TEST(VH3Data, WithoutPayloadsAnyCountBecomesZero) {
    VH3Data d;
    EXPECT_TRUE(d.ReadScenarioLine("CURRENT_PAYLOAD 3"));
    EXPECT_EQ(d.releasedCount, 0);
}

TEST(VH3Data, CrewLinesGoToTheCrewManagerOnlyWhenThereIsOne) {
    VH3Data d;
    EXPECT_FALSE(d.ReadScenarioLine("UMMUCREW -Ann-30-70-75"));
    std::vector<std::string> calls;
    d.crew = std::make_unique<RecordingCrew>(&calls);
    EXPECT_TRUE(d.ReadScenarioLine("UMMUCREW -Ann-30-70-75"));
    EXPECT_FALSE(d.ReadScenarioLine("XPDR 4"));
    EXPECT_TRUE(d.ReadScenarioLine("CURRENT_PAYLOAD 0"));  // never offered to the crew
    EXPECT_EQ(calls, (std::vector<std::string>{"Read UMMUCREW -Ann-30-70-75", "Read XPDR 4"}));
}

TEST(VH3Data, DutiesForwardToTheCrewManager) {
    VH3Data d;
    d.PostStep(1, 2, 3);  // nothing to forward to: must not fail
    d.DrawCrewHud(nullptr);
    d.EjectCrewBySlot(1);
    std::vector<std::string> calls;
    d.crew = std::make_unique<RecordingCrew>(&calls);
    d.PostStep(1.5, 0.25, 51544.5);
    d.DrawCrewHud(nullptr);
    d.EjectCrewBySlot(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"PostStep 1.500000 0.250000 51544.500000",
                                               "DrawCrewHud", "Eject 3"}));
}

// The lines as the host's scenario writer was asked for them.
std::vector<std::string> WrittenLines(VH3Data &d) {
    hwhost::clear_journal();
    d.WriteScenarioLines(nullptr);
    std::vector<std::string> lines;
    for (const auto &e : hwhost::calls_named("oapiWriteScenario_string")) lines.push_back(e.args);
    return lines;
}

TEST(VH3Data, WritesThePayloadCountThenTheCrew) {
    TestRoot root(Reader::None);
    VH3Data d;
    EXPECT_EQ(WrittenLines(d), std::vector<std::string>{"\"CURRENT_PAYLOAD\", \"0\""});
    std::vector<std::string> calls;
    d.crew = std::make_unique<RecordingCrew>(&calls);
    d.payloads.push_back(std::make_unique<VH3Data::Payload>(nullptr));
    d.releasedCount = 1;
    EXPECT_EQ(WrittenLines(d), (std::vector<std::string>{"\"CURRENT_PAYLOAD\", \"1\"",
                                                         "\"UMMUCREW\", \"Pilot-Ann-30-70-75\""}));
}

// A vessel object of the module's classes on a host vessel, driven directly.
class VesselCallbacks : public ::testing::Test {
  protected:
    VesselCallbacks() {
        root.AddClass("Rig");
        def.Install();
        host = hwhost::create_vessel("R1", "Rig");
    }
    Definition def;  // outlives the vessels the root's run holds
    TestRoot root{Reader::Fake};
    hwhost::Vessel *host = nullptr;
};

TEST_F(VesselCallbacks, PostStepBlanksTheDebugLineAfterAModeToggleThenRunsTheCrew) {
    ASSERT_NE(host, nullptr);
    Hullwright v(host->iface->GetHandle(), 1, nullptr);
    std::vector<std::string> calls;
    v.data.crew = std::make_unique<RecordingCrew>(&calls);

    strcpy(oapiDebugString(), "joint 1");
    v.clbkPostStep(1, 0.1, 2);
    EXPECT_EQ(hwhost::debug_line(), "joint 1");  // no toggle: the line stays

    for (int32_t Hullwright::*flag : {&Hullwright::armLineClear, &Hullwright::attachLineClear}) {
        strcpy(oapiDebugString(), "joint 1");
        v.*flag = 1;
        v.clbkPostStep(1, 0.1, 2);
        EXPECT_EQ(hwhost::debug_line(), "");
        EXPECT_EQ(v.armLineClear, 0);
        EXPECT_EQ(v.attachLineClear, 0);
    }
    EXPECT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0], "PostStep 1.000000 0.100000 2.000000");
}

// Keeps what is drawn on it, in order.
struct TextSketchpad : oapi::Sketchpad {
    bool Text(int, int, const char *str, int len) override {
        texts.emplace_back(str, static_cast<size_t>(len));
        return true;
    }
    std::vector<std::string> texts;
};

TEST_F(VesselCallbacks, DrawHudDrawsTheHostHudThenTheCrewOnTheSameSketchpad) {
    ASSERT_NE(host, nullptr);
    Hullwright v(host->iface->GetHandle(), 1, nullptr);
    std::vector<std::string> calls;
    v.data.crew = std::make_unique<RecordingCrew>(&calls);
    TextSketchpad skp;
    HUDPAINTSPEC hps{};
    EXPECT_TRUE(v.clbkDrawHUD(HUD_ORBIT, &hps, &skp));
    ASSERT_EQ(skp.texts.size(), 2u);  // the host's own HUD line, then the crew's
    EXPECT_NE(skp.texts[0], "crew");
    EXPECT_EQ(skp.texts[1], "crew");
    v.data.crew.reset();
    EXPECT_TRUE(v.clbkDrawHUD(HUD_ORBIT, &hps, &skp));  // without crew: the host's HUD only
    EXPECT_EQ(skp.texts.size(), 3u);
}

}  // namespace
