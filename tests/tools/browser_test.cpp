// The sheets in a real browser: headless Chromium renders the sample's views,
// its animation sheet and a plot; the pictures are not blank, and known
// elements show their colours where the sheet says they are.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>

#include "browser_util.h"
#include "tool_test_util.h"

namespace {

// Renders an SVG file at its own size, one pixel a unit.
bool Render(const std::string &browser, const std::string &svg, const Sheet &sheet,
            const std::string &png, std::string &error) {
    std::string command = "timeout 120 " + browser +
                          " --headless --no-sandbox --disable-gpu --hide-scrollbars"
                          " --force-device-scale-factor=1 --window-size=" +
                          std::to_string(int(std::ceil(sheet.width))) + "," +
                          std::to_string(int(std::ceil(sheet.height))) + " --screenshot='" + png +
                          "' 'file://" + svg + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) error = "chromium failed: " + command;
    return error.empty();
}

// Share of pixels that are not (near) white, and the number of colours.
void Ink(const Picture &p, double &share, size_t &colours) {
    size_t inked = 0;
    std::set<unsigned> seen;
    for (size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
        const unsigned char *c = &p.rgba[i];
        if (c[0] < 235 || c[1] < 235 || c[2] < 235) ++inked;
        if (seen.size() < 1000) seen.insert(unsigned(c[0]) << 16 | unsigned(c[1]) << 8 | c[2]);
    }
    share = double(inked) / double(p.width * p.height);
    colours = seen.size();
}

// The point a share f of the way along an arrow or flame.
Point Along(const Sheet &s, const std::string &id, double f) {
    Point a{NAN, NAN}, b{NAN, NAN};
    const Element &e = s.by_id.at(id);
    TwoNumbers(e.Attr("data-at"), a.x, a.y);
    TwoNumbers(e.Attr("data-to"), b.x, b.y);
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

class Browser : public ::testing::Test {
  protected:
    void SetUp() override {
        browser = Chromium();
        if (browser.empty())
            GTEST_SKIP() << "chromium is not installed: the sheets are not rendered";
        Outcome r = RunHwsim("draw Config/Vessels/Tug.cfg --svg '" + (s / "v.svg") + "' --anim '" +
                                 (s / "a.svg") + "'",
                             Examples());
        ASSERT_EQ(r.code, 0) << r.err;
    }
    Picture Shot(const std::string &name, Sheet &sheet) {
        sheet = ParseSheet(s / name);
        EXPECT_TRUE(sheet.well_formed) << sheet.error;
        Picture p;
        std::string error;
        EXPECT_TRUE(Render(browser, s / name, sheet, s / (name + ".png"), error)) << error;
        EXPECT_TRUE(ReadPng(s / (name + ".png"), p)) << name;
        return p;
    }
    std::string browser;
    Scratch s;
};

TEST_F(Browser, TheViewsShowKnownElementsInTheirColours) {
    Sheet sheet;
    Picture p = Shot("v.svg", sheet);
    ASSERT_EQ(p.width, unsigned(std::ceil(sheet.width)));
    double share;
    size_t colours;
    Ink(p, share, colours);
    EXPECT_GT(share, 0.03);
    EXPECT_GT(colours, 20u);

    double bx, by, bw, bh;
    ASSERT_TRUE(std::sscanf(sheet.by_id["view-side"].Attr("data-box").c_str(), "%lf %lf %lf %lf",
                            &bx, &by, &bw, &bh) == 4);
    // The main exhaust flame, orange, in the stern half of the side view
    // (near its nozzle: it leaves the view toward the stern).
    Point flame = Along(sheet, "side-flame-0", 0.04);
    const unsigned char *c = p.At(flame.x, flame.y);
    ASSERT_NE(c, nullptr);
    EXPECT_LT(flame.x, bx + bw / 2);
    EXPECT_GT(c[0], 150);  // half transparent, over the hull
    EXPECT_GT(c[0], c[2] + 60) << int(c[0]) << "," << int(c[1]) << "," << int(c[2]);
    // The dock's approach arrow, dark green, in the bow half.
    Point dock = Along(sheet, "side-dock-0", 0.5);
    c = p.At(dock.x, dock.y);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(dock.x, bx + bw / 2);
    EXPECT_GT(c[1], c[0] + 40) << int(c[0]) << "," << int(c[1]) << "," << int(c[2]);
    EXPECT_GT(c[1], c[2] + 20);
    // The land touchdown points aft, (+-1.8, -2.1, -2.1), 4.5 m behind the
    // first one under the nose: a brown square (#aa5500).
    Point land;
    TwoNumbers(sheet.by_id["side-touchdown-land"].Attr("data-at"), land.x, land.y);
    double scale = std::atof(sheet.by_id["view-side"].Attr("data-scale").c_str());
    c = p.At(land.x - 4.5 * scale, land.y);
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c[0], 0xaa, 30);
    EXPECT_NEAR(c[1], 0x55, 30);
    EXPECT_LT(c[2], 50);
    // White where the sheet has nothing: the gap between the views.
    c = p.At(bx + bw + 20, by + bh / 2);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c[0] + c[1] + c[2], 3 * 255);
}

TEST_F(Browser, TheAnimationSheetAndAPlotAreNotBlank) {
    Outcome r = RunHwsim(
        "run Tug --keys Scenarios/Tug.keys --frames 60 --csv '" + (s / "r.csv") + "'", Examples());
    ASSERT_EQ(r.code, 0) << r.err;
    r = RunHwsim("plot '" + (s / "r.csv") + "' --svg '" + (s / "p.svg") + "'", Examples());
    ASSERT_EQ(r.code, 0) << r.err;
    for (const char *name : {"a.svg", "p.svg"}) {
        Sheet sheet;
        Picture p = Shot(name, sheet);
        double share;
        size_t colours;
        Ink(p, share, colours);
        EXPECT_GT(share, 0.01) << name;
        EXPECT_GT(colours, 8u) << name;
    }
}

}  // namespace
