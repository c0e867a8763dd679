// The replay page in a real browser (headless Chromium with its software
// WebGL): each page loads without an error, its canvas shows the vessel, the
// door sample's first and last frames differ where the door is and nowhere
// else, and the vertices the page shows for a moved group are the host's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <set>

#include "browser_util.h"
#include "replay_test_util.h"

namespace {

using nlohmann::json;

// The canvas of the page: 960 x 600 at the top left.
const int kCanvasWidth = 960, kCanvasHeight = 600;
// The scene's background, #0c1018.
const unsigned char kBackground[3] = {0x0c, 0x10, 0x18};
// The groups of the tug's hull that the door sequence moves.
const int kDoorGroups[] = {4, 5, 6, 7, 8, 9};

std::string DoorProbe() {
    std::string probe;
    for (int g : kDoorGroups)
        probe += (probe.empty() ? "" : ";") + std::string("0,0,") + std::to_string(g);
    return probe;
}

class ReplayBrowser : public ::testing::Test {
  protected:
    void SetUp() override {
        SKIP_WITHOUT_REPLAY_PAGE();
        browser = Chromium();
        if (browser.empty())
            GTEST_SKIP() << "chromium is not installed: the replay page is not opened";
        Outcome r =
            RunDoorSample(s, s / "door.html", "--meshes-at 100:'" + (s / "meshes.json") + "'");
        ASSERT_EQ(r.code, 0) << r.err;
    }

    // Chromium on `page` with the URL fragment `hash`, doing `what`
    // ("--screenshot=F" or "--dump-dom"); its output, its log in `log`.
    std::string Open(const std::string &page, const std::string &hash, const std::string &what,
                     std::string &log) {
        const std::string out = s / "out.txt", err = s / "log.txt", profile = s / "profile";
        std::string command =
            "timeout 120 " + browser +
            " --headless --use-gl=angle --use-angle=swiftshader --enable-unsafe-swiftshader"
            " --no-first-run --disable-background-networking --disable-component-update"
            " --disable-sync --hide-scrollbars --force-device-scale-factor=1"
            " --window-size=1320,640 --enable-logging=stderr --v=0 --user-data-dir='" +
            profile + "'" + (geteuid() == 0 ? " --no-sandbox" : "") + " " + what + " 'file://" +
            page + "#" + hash + "' >'" + out + "' 2>'" + err + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        log = Slurp(err);
        return Slurp(out);
    }

    // What the page wrote for the probe, with its console messages checked.
    json Probe(const std::string &page, const std::string &hash) {
        std::string log, dom = Open(page, hash, "--dump-dom", log);
        ExpectNoConsoleMessage(log);
        size_t at = dom.find("<pre id=\"probe\">"), end = dom.find("</pre>", at);
        if (at == std::string::npos || end == std::string::npos) {
            ADD_FAILURE() << "the page wrote no probe: " << dom.substr(0, 2000);
            return json();
        }
        at += std::strlen("<pre id=\"probe\">");
        json probe = json::parse(dom.substr(at, end - at), nullptr, false);
        EXPECT_FALSE(probe.is_discarded());
        EXPECT_TRUE(probe["errors"].empty()) << probe["errors"].dump();
        return probe;
    }

    Picture Shot(const std::string &page, const std::string &hash) {
        const std::string png = s / ("shot" + std::to_string(++shots) + ".png");
        std::string log;
        Open(page, hash, "--screenshot='" + png + "'", log);
        ExpectNoConsoleMessage(log);
        Picture p;
        EXPECT_TRUE(ReadPng(png, p)) << png;
        EXPECT_GE(p.width, unsigned(kCanvasWidth));
        EXPECT_GE(p.height, unsigned(kCanvasHeight));
        return p;
    }

    // The page writes nothing to the console: any message (an uncaught
    // error, a failed WebGL call, a warning of the 3D library) is a fault.
    static void ExpectNoConsoleMessage(const std::string &log) {
        std::istringstream lines(log);
        std::string line;
        while (std::getline(lines, line))
            EXPECT_EQ(line.find(":CONSOLE"), std::string::npos) << line;
    }

    std::string browser;
    Scratch s;
    int shots = 0;
};

TEST_F(ReplayBrowser, EveryPageLoadsWithoutAnError) {
    Outcome r = RunHwsim(
        "run Tug --keys Scenarios/Tug-Cargo.keys --frames 45 --replay '" + (s / "cargo.html") + "'",
        Examples());
    ASSERT_EQ(r.code, 0) << r.err;
    r = RunHwsim("view Config/Vessels/Tug.cfg --html '" + (s / "view.html") + "'", Examples());
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char *page : {"door.html", "cargo.html", "view.html"})
        for (const char *hash : {"probe=0,0,0", "frame=40&probe=0,0,0"}) {
            SCOPED_TRACE(std::string(page) + "#" + hash);
            json probe = Probe(s / page, hash);
            EXPECT_FALSE(probe.is_null());
        }
}

TEST_F(ReplayBrowser, TheCanvasShowsTheVessel) {
    Picture p = Shot(s / "door.html", "frame=0");
    size_t inked = 0;
    std::set<unsigned> colours;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            const unsigned char *c = p.At(x, y);
            ASSERT_TRUE(c) << "the screenshot is smaller than the canvas";
            if (std::abs(c[0] - kBackground[0]) + std::abs(c[1] - kBackground[1]) +
                    std::abs(c[2] - kBackground[2]) >
                12)
                ++inked;
            colours.insert(unsigned(c[0]) << 16 | unsigned(c[1]) << 8 | c[2]);
        }
    EXPECT_GT(double(inked) / (kCanvasWidth * kCanvasHeight), 0.05);
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(ReplayBrowser, TheFirstAndLastFramesDifferWhereTheDoorIsAndNowhereElse) {
    const std::string last = "frame=" + std::to_string(kDoorFrames);
    Picture a = Shot(s / "door.html", "frame=0"), b = Shot(s / "door.html", last);
    // Where the door groups lie on the canvas in either frame, with a
    // margin for the edges' smoothing.
    json pa = Probe(s / "door.html", "frame=0&probe=" + DoorProbe());
    json pb = Probe(s / "door.html", last + "&probe=" + DoorProbe());
    ASSERT_FALSE(pa.is_null() || pb.is_null());
    std::vector<std::array<double, 4>> boxes;
    for (const json *probe : {&pa, &pb})
        for (const json &g : (*probe)["groups"])
            boxes.push_back({g["box"][0].get<double>() - 3, g["box"][1].get<double>() - 3,
                             g["box"][2].get<double>() + 3, g["box"][3].get<double>() + 3});
    size_t inside = 0, outside = 0;
    for (int y = 0; y < kCanvasHeight; ++y)
        for (int x = 0; x < kCanvasWidth; ++x) {
            const unsigned char *c = a.At(x, y), *d = b.At(x, y);
            ASSERT_TRUE(c && d) << "the screenshots are smaller than the canvas";
            if (std::abs(c[0] - d[0]) + std::abs(c[1] - d[1]) + std::abs(c[2] - d[2]) <= 6)
                continue;
            bool in_door = false;
            for (const auto &box : boxes)
                in_door = in_door || (x >= box[0] && x <= box[2] && y >= box[1] && y <= box[3]);
            ++(in_door ? inside : outside);
        }
    EXPECT_GT(inside, 2000u) << "the door does not show as moved";
    EXPECT_EQ(outside, 0u) << "pixels changed away from the door";
}

TEST_F(ReplayBrowser, TheVerticesOfAMovedGroupAreTheHostsAtThatFrame) {
    json host = json::parse(Slurp(s / "meshes.json"), nullptr, false);
    ASSERT_FALSE(host.is_discarded());
    json probe = Probe(s / "door.html", "frame=100&probe=" + DoorProbe());
    ASSERT_FALSE(probe.is_null());
    ASSERT_EQ(probe["frame"], 100);
    const json data = PageData(s / "door.html");
    ASSERT_FALSE(data.is_null());
    const json &rest = data["vessels"][0]["meshes"][0]["groups"];
    for (size_t k = 0; k < std::size(kDoorGroups); ++k) {
        const int g = kDoorGroups[k];
        SCOPED_TRACE("group " + std::to_string(g));
        const json &page = probe["groups"][k]["vertices"];
        const json &expect = host["vessels"][0]["meshes"][0]["groups"][g];
        ASSERT_EQ(page.size(), expect.size());
        double moved = 0;  // how far the group is from its rest place, to be sure it moved
        std::vector<float> at_rest = Floats(rest[g]["pos"]);
        for (size_t i = 0; i < page.size(); ++i) {
            EXPECT_NEAR(page[i].get<double>(), expect[i].get<double>(), 1e-4) << i;
            moved = std::max(moved, std::abs(expect[i].get<double>() - at_rest[i]));
        }
        EXPECT_GT(moved, 0.05);
    }
}

}  // namespace
