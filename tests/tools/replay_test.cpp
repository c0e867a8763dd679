// The replay page's data: poses are stored only in the frames where a group moves, the stored pose
// of a moved group is the host's mesh at that frame, and the samples' pages stay small.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <tuple>

#include "replay_test_util.h"
#include "tool_test_util.h"

namespace {

using nlohmann::json;

// The door of the sample tug opening (sequence 0 on K, 8 s = 160 frames),
// with the host's meshes at frame 100.
class DoorReplay : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        scratch = new Scratch;
        if (!hwsim::replay_page_built()) return;
        page = *scratch / "door.html";
        meshes = *scratch / "meshes.json";
        Outcome r = RunDoorSample(*scratch, page, "--meshes-at 100:'" + meshes + "'");
        ASSERT_EQ(r.code, 0) << r.err;
        data = PageData(page);
    }
    void SetUp() override { SKIP_WITHOUT_REPLAY_PAGE(); }
    static void TearDownTestSuite() { delete scratch; }
    static Scratch *scratch;
    static std::string page, meshes;
    static json data;
};
Scratch *DoorReplay::scratch;
std::string DoorReplay::page, DoorReplay::meshes;
json DoorReplay::data;

TEST_F(DoorReplay, PosesOnlyInTheFramesWhereAGroupMoves) {
    ASSERT_FALSE(data.is_null());
    ASSERT_EQ(data["times"].size(), size_t(kDoorFrames) + 1);  // the loaded state, then each frame
    const json &tug = data["vessels"][0];
    ASSERT_EQ(tug["name"], "Tug1");
    std::map<int, int> frames_posed;  // by group
    std::set<std::pair<long, int>> seen;
    for (const json &p : tug["poses"]) {
        const long frame = p[0];
        ++frames_posed[p[2].get<int>()];
        EXPECT_TRUE(seen.insert({frame, p[2].get<int>()}).second)
            << "a group posed twice in a frame";
        // K, pressed before frame 1, is taken at its end: the door moves from
        // frame 2 on, for 8 s (160 frames).
        EXPECT_GE(frame, 2);
        EXPECT_LE(frame, 161);
    }
    // The doors (groups 4, 5, 8, 9: 0 to 0.7 of the sequence, 112 frames)
    // and the hinge parts that hang on them (6 and 7: to the end of it), and
    // nothing else.
    EXPECT_EQ(frames_posed,
              (std::map<int, int>{{4, 112}, {5, 112}, {6, 160}, {7, 160}, {8, 112}, {9, 112}}));
}

TEST_F(DoorReplay, APoseAppliedToItsGroupIsTheHostsMeshAtThatFrame) {
    json host = json::parse(Slurp(meshes), nullptr, false);
    ASSERT_FALSE(host.is_discarded());
    ASSERT_EQ(host["frame"], 100);
    const json &tug = data["vessels"][0];
    int checked = 0;
    for (const json &p : tug["poses"]) {
        if (p[0] != 100) continue;
        const int slot = p[1], group = p[2];
        std::vector<float> rest = Floats(tug["meshes"][slot]["groups"][group]["pos"]);
        std::vector<float> posed = Posed(p[3], rest);
        const json &expect = host["vessels"][0]["meshes"][slot]["groups"][group];
        ASSERT_EQ(posed.size(), expect.size());
        for (size_t i = 0; i < posed.size(); ++i)
            EXPECT_NEAR(posed[i], expect[i].get<double>(), 1e-4) << "group " << group << " " << i;
        ++checked;
    }
    EXPECT_EQ(checked, 6);
}

TEST(ReplayPage, TheSamplesStayUnderFiveMegabytes) {
    SKIP_WITHOUT_REPLAY_PAGE();
    struct Run {
        const char *what, *args;
    };
    const Run runs[] = {
        {"the cargo sample, 45 frames", "run Tug --keys Scenarios/Tug-Cargo.keys --frames 45"},
        {"a 1000-frame flight of it", "run Tug --keys Scenarios/Tug-Cargo.keys --frames 1000"},
        {"the arm sample", "run ArmGrapple --keys Scenarios/ArmGrapple.keys --frames 230"},
    };
    for (const Run &run : runs) {
        SCOPED_TRACE(run.what);
        Scratch s;
        Outcome r =
            RunHwsim(std::string(run.args) + " --replay '" + (s / "p.html") + "'", Examples());
        ASSERT_EQ(r.code, 0) << r.err;
        std::ifstream in(s / "p.html", std::ios::binary | std::ios::ate);
        EXPECT_LT(double(in.tellg()), 5e6);
        EXPECT_FALSE(PageData(s / "p.html").is_null());
    }
}

TEST(ReplayPage, ViewPlaysEachKeyedSequenceToItsEndAndBack) {
    SKIP_WITHOUT_REPLAY_PAGE();
    Scratch s;
    Outcome r = RunHwsim("view Config/Vessels/Tug.cfg --html '" + (s / "v.html") + "'", Examples());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("sequence 2: an arm joint"), std::string::npos) << r.out;
    json data = PageData(s / "v.html");
    ASSERT_FALSE(data.is_null());
    // The door (pausable: back with Ctrl) and the gear, each pressed twice.
    std::vector<std::string> keys;
    for (const json &k : data["keys"]) keys.push_back(k[1]);
    EXPECT_EQ(keys, (std::vector<std::string>{"K", "Ctrl+K", "G", "G"}));
    // Each sequence reached 1 and came back to 0: the CSV's position columns.
    std::istringstream csv(data["csv"].get<std::string>());
    std::string line;
    std::getline(csv, line);
    std::vector<std::string> head = Split(line);
    for (const char *column : {"Tug.seq0.pos", "Tug.seq1.pos"}) {
        SCOPED_TRACE(column);
        size_t c = std::find(head.begin(), head.end(), column) - head.begin();
        ASSERT_LT(c, head.size());
        double top = 0, last = -1;
        std::istringstream rows(data["csv"].get<std::string>());
        std::getline(rows, line);
        while (std::getline(rows, line)) {
            last = std::atof(Split(line)[c].c_str());
            top = std::max(top, last);
        }
        EXPECT_EQ(top, 1.0);
        EXPECT_EQ(last, 0.0);
    }
}

// A sample's page from `args`, with its data.
json SamplePage(const Scratch &s, const std::string &args) {
    Outcome r = RunHwsim(args + " --replay '" + (s / "p.html") + "'", Examples());
    EXPECT_EQ(r.code, 0) << r.err;
    return PageData(s / "p.html");
}

const json *VesselNamed(const json &data, const std::string &name) {
    for (const json &v : data["vessels"])
        if (v["name"] == name) return &v;
    return nullptr;
}

TEST(ReplayPage, VesselsShowFromTheFrameTheyComeToTheFrameTheyGo) {
    SKIP_WITHOUT_REPLAY_PAGE();
    Scratch s;
    json data = SamplePage(s, "run Tug --keys Scenarios/Tug-Cargo.keys --frames 60");
    ASSERT_FALSE(data.is_null());
    // J releases Pod1 before frame 2 and Pod2 before frame 10; Alt+1 lets the
    // engineer out before frame 20, and he is on board again after frame 35.
    struct Life {
        const char *name;
        long from, to;
    };
    const Life lives[] = {
        {"Tug1", 0, 60}, {"Pod1", 2, 60}, {"Pod2", 10, 60}, {"Yuri_Leonov", 20, 35}};
    for (const Life &l : lives) {
        SCOPED_TRACE(l.name);
        const json *v = VesselNamed(data, l.name);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ((*v)["from"], l.from);
        EXPECT_EQ((*v)["to"], l.to);
        EXPECT_EQ((*v)["places"].size(), size_t(l.to - l.from + 1)) << "a place per frame it lives";
    }
    // The focus goes to the engineer at frame 25 and back when he is gone.
    const long engineer = VesselNamed(data, "Yuri_Leonov") - &data["vessels"][0];
    EXPECT_EQ(data["focus"], json::parse("[[0,0],[25," + std::to_string(engineer) + "],[36,0]]"));
}

TEST(ReplayPage, AnAttachmentLinkLastsFromTheGrappleToTheRelease) {
    SKIP_WITHOUT_REPLAY_PAGE();
    Scratch s;
    json data = SamplePage(s, "run ArmGrapple --keys Scenarios/ArmGrapple.keys --frames 230");
    ASSERT_FALSE(data.is_null());
    const json *sat = VesselNamed(data, "Sat1");
    ASSERT_NE(sat, nullptr);
    ASSERT_EQ(data["vessels"][0]["name"], "Tug1");
    // [frame, point, name, to parent, pos, dir, peer vessel, peer point]: the
    // satellite's fixture is free, hangs on the tug's grapple point (2) from
    // the grapple at frame 105, and is free again at the release at 215.
    std::vector<std::tuple<long, int, int>> links;
    for (const json &p : (*sat)["points"]) links.emplace_back(p[0], p[6], p[7]);
    EXPECT_EQ(links,
              (std::vector<std::tuple<long, int, int>>{{0, -1, -1}, {105, 0, 2}, {215, -1, -1}}));
    // The grapple point rides on the arm: it is stored again in every frame
    // in which the shoulder turns (5 s before the grapple and 5 s after it:
    // 200 frames).
    size_t moves = 0;
    for (const json &p : data["vessels"][0]["points"]) moves += p[1] == 2 && p[0] > 0;
    EXPECT_GE(moves, 200u);
}

TEST(ReplayPage, TheReadmePictureIsCurrent) {
    SKIP_WITHOUT_REPLAY_PAGE();
    if (std::system("command -v node >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "node is not installed: the picture's data is not hashed";
    Scratch s;
    std::string command = "HWSIM='" HWSIM "' '" HW_SOURCE_DIR
                          "/scripts/replay-sample' --hash-only '" +
                          s.Path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(Slurp(s / "tug-replay.sha256"), Slurp(HW_SOURCE_DIR "/docs/tug-replay.sha256"))
        << "docs/tug-replay.png does not show what the page shows now: run scripts/replay-sample "
           "and commit docs/";
}

TEST(ReplayPage, AnUnwritablePageEndsTheRunWithTheReason) {
    SKIP_WITHOUT_REPLAY_PAGE();
    Scratch s;
    Outcome r =
        RunHwsim("run Tug --frames 2 --replay '" + (s / "no/such/p.html") + "'", Examples());
    EXPECT_EQ(r.code, 1);
    EXPECT_NE(r.err.find("cannot write '" + (s / "no/such/p.html") + "'"), std::string::npos)
        << r.err;
}

}  // namespace
