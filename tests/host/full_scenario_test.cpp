// Scenario files in the simulator's full form (descriptions, camera with
// presets, displays, panel, cockpit, landed and orbiting ships, ships without
// class, classes we have no configuration for) with one of our tugs among
// them: they load, run and save back line by line.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "host_fixture.h"

using namespace hwhost;
namespace fs = std::filesystem;

namespace {

// The sample root's classes and meshes beside the host's test root, so that
// our tug is built by its module from its definition.
class FullScenarioTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        for (const char *dir : {"Config", "Meshes"})
            copy_into(fs::path(HW_EXAMPLES_DIR) / dir, fs::path(root_) / dir);
    }
    // File by file: a folder copied onto an existing one fails on the Windows build.
    static void copy_into(const fs::path &from, const fs::path &to) {
        fs::create_directories(to);
        for (const auto &e : fs::directory_iterator(from)) {
            if (e.is_directory())
                copy_into(e.path(), to / e.path().filename());
            else
                fs::copy_file(e.path(), to / e.path().filename(),
                              fs::copy_options::overwrite_existing);
        }
    }
    // Copies the fixture into the root's scenarios and loads it.
    std::string load(const std::string &name, bool strict = false, ScenarioError *err = nullptr) {
        std::ifstream in(fs::path(HW_SCENARIO_FIXTURES) / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        write("Scenarios/" + name, text.str());
        ScenarioError e;
        ok_ = load_scenario("Scenarios/" + name, err ? err : &e, strict);
        EXPECT_TRUE(ok_ || err) << e.text();
        return text.str();
    }
    bool ok_ = false;
};

std::vector<std::string> lines_of(const std::string &text) {
    std::vector<std::string> out;
    std::stringstream s(text);
    for (std::string l; std::getline(s, l);) out.push_back(l);
    return out;
}

// The line with every number replaced by "#": what may not change.
std::string shape(const std::string &line) {
    std::string out;
    for (size_t i = 0; i < line.size();) {
        bool sign = (line[i] == '-' || line[i] == '+') && i + 1 < line.size() &&
                    (i == 0 || !std::isalnum(static_cast<unsigned char>(line[i - 1]))) &&
                    (std::isdigit(static_cast<unsigned char>(line[i + 1])) || line[i + 1] == '.');
        if (!sign && !std::isdigit(static_cast<unsigned char>(line[i]))) {
            out += line[i++];
            continue;
        }
        ++i;
        while (i < line.size() &&
               (std::isdigit(static_cast<unsigned char>(line[i])) || line[i] == '.' ||
                line[i] == 'e' || line[i] == 'E' ||
                ((line[i] == '-' || line[i] == '+') && (line[i - 1] == 'e' || line[i - 1] == 'E'))))
            ++i;
        out += '#';
    }
    return out;
}

TEST(ScenarioLineShape, NumbersAreReplacedWordsKept) {
    EXPECT_EQ(shape("  RPOS -4957417.73 3896321.38 1e-5"), "  RPOS # # #");
    EXPECT_EQ(shape("  PRPLEVEL 0:1.000000 1:0.5"), "  PRPLEVEL #:# #:#");
    EXPECT_EQ(shape("  Date MJD 51983.62"), "  Date MJD #");
    EXPECT_EQ(shape("Tug-2:Tug -2"), "Tug-#:Tug #");
    EXPECT_NE(shape("  RPOS 1 2 3"), shape("  RVEL 1 2 3"));
}

// Lines the host reads and writes itself; only their numbers may move.
bool host_line(const std::string &line) {
    std::string m = line.substr(
        line.find_first_not_of(" \t") == std::string::npos ? 0 : line.find_first_not_of(" \t"));
    for (const char *item : {"RPOS ", "RVEL ", "AROT ", "VROT ", "PRPLEVEL ", "Date MJD "})
        if (m.rfind(item, 0) == 0) return true;
    return false;
}

// The save against the input, line by line; the number of lines that changed.
int compare_save(const std::string &input, const std::string &saved) {
    std::vector<std::string> in = lines_of(input), out = lines_of(saved);
    EXPECT_EQ(out.size(), in.size()) << saved;
    int changed = 0;
    for (size_t i = 0; i < in.size() && i < out.size(); ++i) {
        if (in[i] == out[i]) continue;
        ++changed;
        EXPECT_TRUE(host_line(in[i]) && shape(in[i]) == shape(out[i]))
            << "line " << i + 1 << ": \"" << in[i] << "\" saved as \"" << out[i] << "\"";
    }
    return changed;
}

struct FullFile {
    const char *file;
    size_t ships;
    int frames;
};

class FullScenarioFiles : public FullScenarioTest,
                          public ::testing::WithParamInterface<FullFile> {};

TEST_P(FullScenarioFiles, LoadRunAndSaveKeepEveryLine) {
    const FullFile &f = GetParam();
    std::string input = load(f.file);
    ASSERT_TRUE(ok_);
    EXPECT_EQ(vessels().size(), f.ships);
    for (int i = 0; i < f.frames; ++i) step(0.1);
    ASSERT_TRUE(save_scenario("saved.scn", nullptr));
    std::string saved = read("saved.scn");
    int changed = compare_save(input, saved);
    EXPECT_GT(changed, 0) << "the run moved nothing: the date at least goes on";
    // A second load of the save gives the same file again.
    reset();
    write("Scenarios/again.scn", saved);
    ScenarioError err;
    ASSERT_TRUE(load_scenario("Scenarios/again.scn", &err)) << err.text();
    EXPECT_EQ(scenario_text(), saved);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, FullScenarioFiles,
                         ::testing::Values(FullFile{"Spaceport.scn", 4, 20},
                                           FullFile{"MoonBase.scn", 4, 20},
                                           FullFile{"Flatform.scn", 2, 20}),
                         [](const ::testing::TestParamInfo<FullFile> &row) {
                             std::string n = row.param.file;
                             return n.substr(0, n.find('.'));
                         });

TEST_F(FullScenarioTest, OurTugRunsAmongPassiveVessels) {
    size_t log_start = log_lines().size();
    load("Spaceport.scn");
    ASSERT_TRUE(ok_);
    Vessel *tug = find_vessel("Tug1"), *iss = find_vessel("ISS"), *gl = find_vessel("GL-01");
    Vessel *mir = find_vessel("Mir");
    ASSERT_TRUE(tug && iss && gl && mir);
    EXPECT_EQ(focus(), tug);
    EXPECT_NE(tug->module, nullptr);
    EXPECT_DOUBLE_EQ(tug->size, 6.5);  // from its class configuration
    EXPECT_FALSE(tug->scenario.passive);
    for (Vessel *v : {iss, gl, mir}) {
        EXPECT_TRUE(v->scenario.passive) << v->name;
        EXPECT_EQ(v->module, nullptr) << v->name;
    }
    EXPECT_EQ(mir->class_name, "Mir");  // a ship line without class
    EXPECT_DOUBLE_EQ(iss->pos.x, -4957417.73);
    EXPECT_DOUBLE_EQ(iss->vel.y, -5623.4751);
    EXPECT_EQ(gl->status, 1);
    EXPECT_EQ(gl->ref_body, "Earth");
    const VECTOR3 iss0 = iss->pos, iss_v0 = iss->vel;
    const double gm = 3.986004e14, r0 = length(iss0);
    step(1.0);
    // In orbit: the start's velocity and Earth's pull (to a millimetre over a second).
    const VECTOR3 iss_expected = iss0 + iss_v0 + iss0 * (-0.5 * gm / (r0 * r0 * r0));
    EXPECT_NEAR(dist(iss->pos, iss_expected), 0, 0.005);
    EXPECT_NEAR(dist(tug->pos - iss->pos, _V(-100, 0, 0)), 0, 0.001);  // 100 m apart, side by side
    // Landed: it stays where it stands on the turning Earth.
    const double rad = 3.14159265358979323846 / 180;
    EXPECT_EQ(gl->status, 1);
    EXPECT_NEAR(gl->flight.lng, -80.6758964 * rad, 1e-12);
    EXPECT_NEAR(gl->flight.lat, 28.5227640 * rad, 1e-12);
    EXPECT_NEAR(length(gl->flight.ground_velocity), 0, 1e-6);
    std::string text = scenario_text();
    EXPECT_NE(text.find("  RPOS -4957417.73 3896321.38 -2236718.31\n"), std::string::npos)
        << "a passive vessel's block goes back as it came";
    char tug_line[128];
    std::snprintf(tug_line, sizeof tug_line, "  RPOS %.3f %.3f %.3f\n", tug->pos.x, tug->pos.y,
                  tug->pos.z);
    EXPECT_NE(text.find(tug_line), std::string::npos) << text;
    // One warning for each class, naming its ships.
    std::vector<std::string> warnings;
    for (const std::string &l : log_since(log_start))
        if (l.find("warning:") != std::string::npos) warnings.push_back(l);
    EXPECT_EQ(
        warnings,
        (std::vector<std::string>{
            "Scenarios/Spaceport.scn:63: warning: vessel class \"ProjectAlpha_ISS\" has no "
            "class configuration file (Config\\ProjectAlpha_ISS.cfg or "
            "Config\\Vessels\\ProjectAlpha_ISS.cfg): \"ISS\" runs as a passive vessel",
            "Scenarios/Spaceport.scn:74: warning: vessel class \"DeltaGlider\" has no class "
            "configuration file (Config\\DeltaGlider.cfg or Config\\Vessels\\DeltaGlider.cfg): "
            "\"GL-01\" runs as a passive vessel",
            "Scenarios/Spaceport.scn:101: warning: vessel class \"Mir\" has no class "
            "configuration file (Config\\Mir.cfg or Config\\Vessels\\Mir.cfg): \"Mir\" runs "
            "as a passive vessel"}));
}

TEST_F(FullScenarioTest, OneWarningNamesAllShipsOfAClass) {
    size_t log_start = log_lines().size();
    load("MoonBase.scn");
    ASSERT_TRUE(ok_);
    int shuttle = 0;
    for (const std::string &l : log_since(log_start))
        if (l.find("\"ShuttleA\"") != std::string::npos) {
            ++shuttle;
            EXPECT_NE(l.find(": \"Lander-1\", \"Lander-2\" run as passive vessels"),
                      std::string::npos)
                << l;
        }
    EXPECT_EQ(shuttle, 1);
    // Our tug stands on the pad: its surface lines go back as they came.
    Vessel *tug = find_vessel("Tug2");
    ASSERT_NE(tug, nullptr);
    EXPECT_EQ(tug->status, 1);
    EXPECT_EQ(tug->ref_body, "Moon");
    std::string text = scenario_text();
    EXPECT_NE(text.find("Tug2:Tug\n  STATUS Landed Moon\n  POS -33.4359000 41.1247000\n"
                        "  HEADING 90.00\n  ALT 2.100\n  PRPLEVEL 0:0.640000\n"),
              std::string::npos)
        << text;
}

TEST_F(FullScenarioTest, StrictRefusesAClassWithoutConfiguration) {
    ScenarioError err;
    load("Spaceport.scn", true, &err);
    EXPECT_FALSE(ok_);
    EXPECT_EQ(err.text(),
              "Scenarios/Spaceport.scn:63: vessel class \"ProjectAlpha_ISS\" of vessel "
              "\"ISS\" has no class configuration file (Config\\ProjectAlpha_ISS.cfg or "
              "Config\\Vessels\\ProjectAlpha_ISS.cfg)");
    EXPECT_TRUE(vessels().empty());
}

}  // namespace
