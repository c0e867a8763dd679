// hwsim draw as a program: the sample's sheets hold every kind of element
// where the definition puts it, to scale; sequence states move the meshes;
// faults are named; the README's drawing is what the script draws now.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tool_test_util.h"

namespace {

namespace fs = std::filesystem;

// Draws both sheets into the caller's scratch folder but returns only the views; a test that wants
// the animation sheet parses a.svg from the same folder afterwards. The checks here do not stop
// the calling test, so callers assert that the sheet is well formed before they use it.
Sheet DrawSample(const Scratch &s, const std::string &extra = "") {
    Outcome r = RunHwsim("draw Config/Vessels/Tug.cfg --svg '" + (s / "v.svg") + "' --anim '" +
                             (s / "a.svg") + "' " + extra,
                         Examples());
    EXPECT_EQ(r.code, 0) << r.err;
    // Even a run that succeeds must print nothing on stderr, so a warning about the sample fails
    // the test too.
    EXPECT_EQ(r.err, "");
    return ParseSheet(s / "v.svg");
}

// An unknown id gives NaN coordinates. Every comparison with NaN is false, so EXPECT_LT, EXPECT_GT
// and EXPECT_NEAR fail on a missing element instead of passing by chance.
Point At(const Sheet &sheet, const std::string &id, const char *attr = "data-at") {
    Point p{NAN, NAN};
    auto it = sheet.by_id.find(id);
    if (it != sheet.by_id.end()) TwoNumbers(it->second.Attr(attr), p.x, p.y);
    return p;
}

// The outline of a mesh group in the front view, in metres from the vessel's
// origin to a centimetre (the sheet's layout follows the vessel's extent).
std::vector<long> OutlineOf(const Sheet &sheet, const std::string &id) {
    // The path data is not on the element with the id itself: the loops find that element and take
    // the first path listed after it. Both stop as soon as d is filled.
    std::string d;
    for (size_t i = 0; i < sheet.all.size() && d.empty(); ++i)
        if (sheet.all[i].Attr("id") == id)
            for (size_t k = i + 1; k < sheet.all.size() && d.empty(); ++k)
                if (sheet.all[k].name == "path") d = sheet.all[k].Attr("d");
    // The part of the id before the first dash names the view: front-mesh0-g4 is looked up in
    // view-front, and its origin is front-thruster-0. An unknown view gives an empty outline.
    auto view = sheet.by_id.find("view-" + id.substr(0, id.find('-')));
    if (view == sheet.by_id.end()) return {};
    double scale = std::atof(view->second.Attr("data-scale").c_str());
    Point o = At(sheet, id.substr(0, id.find('-')) + "-thruster-0");  // at the origin
    std::vector<long> out;
    int axis = 0;
    // With the command letters blanked, only numbers remain, alternately x and y. This relies on
    // paths made of M, L and Z with absolute coordinates; at any other letter the reading loop
    // would end early.
    for (char &c : d)
        if (c == 'M' || c == 'L' || c == 'Z') c = ' ';
    std::istringstream in(d);
    // The axis flips between 0 for x and 1 for y after each number. At 20 pixels a metre with the
    // origin at x 300, a value of 348 becomes (348 - 300) / 20 * 100 = 240 centimetres. Rounding
    // to whole centimetres lets outlines from differently laid out sheets compare equal.
    for (double v; in >> v; axis ^= 1)
        out.push_back(std::lround((v - (axis ? o.y : o.x)) / scale * 100));
    return out;
}

TEST(HwsimDraw, TheSampleHasEveryKindOfElementWithItsTitle) {
    Scratch s;
    Sheet sheet = DrawSample(s);
    ASSERT_TRUE(sheet.well_formed) << sheet.error;
    const struct {
        const char *id, *title;
    } rows[] = {
        {"view-side", "Side view, from the right"},
        {"view-top", "Top view, from above"},
        {"view-front", "Front view, from ahead"},
        {"side-thruster-0", "thruster 0 (main) at (0, 0, 0), thrust along (0, 0, 1), 24000 N"},
        {"top-flame-0", "exhaust 0 of thruster 0 at (0, 0, -3.4), along (0, 0, -1), length 6 m"},
        {"front-touchdown-launch",
         "launch touchdown points (0, -1.6, 2.4), (-1.8, -1.6, -2.1), (1.8, -1.6, -2.1)"},
        {"side-touchdown-land", "land touchdown points (0, -2.1, 2.4)"},
        {"side-dock-0", "dock 0 at (0, 0, 3.3), approach (0, 0, 1), alignment (0, 1, 0)"},
        {"side-attach-0", "attachment 0 \"Ground stand\" (id GS, to a parent) at (0, -1.7, 0)"},
        {"top-attach-1", "\"Cargo bay\" (id CARGO, for a child) at (0, 0.4, -0.8)"},
        {"front-attach-2", "range 0.3 m, loose"},
        {"side-camera", "cockpit camera at (0, 0.9, 2.6)"},
        // The two airfoils share their attack point: one mark names both.
        {"side-airfoil-0", "vertical lift; the same mark stands for airfoil-1"},
        {"side-arm-tip", "arm tip (0, 1.3, -2.5), direction point (0, 1.3, -2.6)"},
        {"side-mesh0-g4", "mesh 0 Tug\\Hull, group 4 (Right door fore)"},
        {"scale-bar", "scale bar: 2 m"},
        {"legend", "legend"},
    };
    for (const auto &r : rows) {
        auto it = sheet.by_id.find(r.id);
        ASSERT_NE(it, sheet.by_id.end()) << r.id;
        EXPECT_NE(it->second.title.find(r.title), std::string::npos)
            << r.id << ": " << it->second.title;
    }
    // Every mark in all three views and once in the legend (marks of one
    // kind at one place once).
    const struct {
        const char *cls;
        size_t count;
    } kinds[] = {{"thruster", 17 * 3 + 1}, {"flame", 8 * 3 + 1},   {"dock", 3 + 1},
                 {"airfoil", 3 + 1},       {"control", 4 * 3 + 1}, {"drag", 3 + 1},
                 {"camera", 3 + 1},        {"arm-tip", 3 + 1}};
    for (const auto &k : kinds) EXPECT_EQ(sheet.OfClass(k.cls).size(), k.count) << k.cls;
    for (const Element &e : sheet.all) {
        if (e.name == "g" && !e.Attr("id").empty() && e.Attr("class") != "view") {
            EXPECT_FALSE(e.title.empty()) << e.Attr("id");
        }
    }
}

// The side view has the bow to the right, the front view the vessel's right
// on the left, the top view its left up; distances on the sheet are metres
// times the view's scale, and the scale bar says the same.
TEST(HwsimDraw, ElementsLandWhereTheDefinitionPutsThemToScale) {
    Scratch s;
    Sheet sheet = DrawSample(s);
    ASSERT_TRUE(sheet.well_formed) << sheet.error;
    double scale = std::atof(sheet.by_id["view-side"].Attr("data-scale").c_str());
    ASSERT_GT(scale, 1);
    Point flame = At(sheet, "side-flame-0"), dock = At(sheet, "side-dock-0");
    Point origin = At(sheet, "side-thruster-0");
    EXPECT_LT(flame.x, origin.x);  // the main flame at the stern
    EXPECT_GT(dock.x, origin.x);   // the dock at the bow
    EXPECT_NEAR((dock.x - flame.x) / scale, 6.7, 0.02);
    EXPECT_NEAR(flame.y, origin.y, 0.01);
    // The main thruster's arrow points forward, the hover thruster's up.
    EXPECT_GT(At(sheet, "side-thruster-0", "data-to").x, origin.x);
    EXPECT_LT(At(sheet, "side-thruster-2", "data-to").y, origin.y);
    // The aileron attack point (2.4, 0, -2.8): below the origin in the top
    // view, left of it in the front view.
    std::string aileron;
    for (const Element *e : sheet.OfClass("control"))
        if (e->title.find("(2.4, 0, -2.8)") != std::string::npos &&
            e->Attr("id").rfind("top-", 0) == 0)
            aileron = e->Attr("id").substr(4);
    ASSERT_FALSE(aileron.empty());
    EXPECT_NEAR(At(sheet, "top-" + aileron).y - At(sheet, "top-thruster-0").y, 2.4 * scale, 0.02);
    EXPECT_NEAR(At(sheet, "front-thruster-0").x - At(sheet, "front-" + aileron).x, 2.4 * scale,
                0.02);
    const Element &bar = sheet.by_id["scale-bar"];
    EXPECT_NEAR(std::atof(bar.Attr("data-px").c_str()),
                std::atof(bar.Attr("data-metres").c_str()) * scale, 0.02);
}

// A small lander: its 2 m box fills the side view, and the attitude
// thrusters 15 m out stand at the view's edge with their distance; with
// --fit all the view takes them in and the box shrinks.
TEST(HwsimDraw, ASmallVesselFillsItsView) {
    Scratch s;
    std::ofstream(s / "Lander.cfg") << "[CONFIG]\nmeshname = Lint\\Box\nfuel_mass = 100\n"
                                       "isp = 3000\nhover_thrust = 10\nattitude_thrust = 1\n";
    const auto draw = [&](const std::string &extra) {
        Outcome r = RunHwsim("draw '" + (s / "Lander.cfg") +
                                 "' --root '" HW_SOURCE_DIR "/tests/fixtures/lint' --svg '" +
                                 (s / "v.svg") + "' " + extra,
                             s.Path());
        EXPECT_EQ(r.code, 0) << r.err;
        return ParseSheet(s / "v.svg");
    };
    // The share of the side view's width the box's 2 m take.
    const auto share = [](Sheet &sheet) {
        double x, y, w, h;
        EXPECT_EQ(std::sscanf(sheet.by_id["view-side"].Attr("data-box").c_str(), "%lf %lf %lf %lf",
                              &x, &y, &w, &h),
                  4);
        return 2 * std::atof(sheet.by_id["view-side"].Attr("data-scale").c_str()) / w;
    };
    Sheet fitted = draw("");
    ASSERT_TRUE(fitted.well_formed) << fitted.error;
    EXPECT_GT(share(fitted), 0.6);
    // Thruster 7, the pitch jet at the nose (z = 15 m): 12.5 m past the
    // view's edge (the box ends at z = 2, the view half a metre later).
    const Element &nose = fitted.by_id["side-thruster-7"];
    EXPECT_NEAR(std::atof(nose.Attr("data-beyond").c_str()), 12.5, 0.01);
    EXPECT_NE(nose.title.find("(0, 0, 15)"), std::string::npos) << nose.title;
    EXPECT_NE(nose.title.find("; beyond the view, 12.5 m past its edge"), std::string::npos)
        << nose.title;
    Sheet all = draw("--fit all");
    EXPECT_LT(share(all), 0.1);
    EXPECT_EQ(all.by_id["side-thruster-7"].Attr("data-beyond"), "");
    Outcome bad = RunHwsim("draw x.cfg --svg y.svg --fit some", s.Path());
    EXPECT_EQ(bad.code, 2);
    EXPECT_NE(bad.err.find("--fit wants mesh or all, not \"some\""), std::string::npos) << bad.err;
}

TEST(HwsimDraw, SequenceStatesMoveTheMeshesAsAScenarioSavedThem) {
    Scratch s;
    Sheet closed = DrawSample(s);
    std::vector<long> door_closed = OutlineOf(closed, "front-mesh0-g4");
    Scratch t;
    // Position 1 is the far end of sequence 0, whose first component turns group 4, the right door
    // fore.
    Sheet open = DrawSample(t, "--state 0=1");
    std::vector<long> door_open = OutlineOf(open, "front-mesh0-g4");
    // Without this, an outline that was not found would count as different from the open door.
    ASSERT_FALSE(door_closed.empty());
    EXPECT_NE(door_closed, door_open);
    // The hull proper does not move.
    EXPECT_EQ(OutlineOf(closed, "front-mesh0-g0"), OutlineOf(open, "front-mesh0-g0"));

    Scratch u;
    // Both ships are Tugs, but only Tug2 has a saved sequence and the focus. No --vessel is given,
    // so the door comes out open only if the focus ship is chosen and its SEQ line is applied;
    // drawing Tug1 would show it closed.
    std::ofstream(u / "open.scn") << "BEGIN_FOCUS\n  Ship Tug2\nEND_FOCUS\nBEGIN_SHIPS\n"
                                     "Tug1:Tug\n  STATUS Orbiting Earth\nEND\n"
                                     "Tug2:Tug\n  STATUS Orbiting Earth\n  SEQ 0 2 1.0000\nEND\n"
                                     "END_SHIPS\n";
    // The scenario lies in the scratch folder, so --root points to the examples folder, where the
    // Tug's definition is.
    Outcome r = RunHwsim("draw '" + (u / "open.scn") + "' --root . --svg '" + (u / "v.svg") + "'",
                         Examples());
    ASSERT_EQ(r.code, 0) << r.err;
    Sheet saved = ParseSheet(u / "v.svg");
    EXPECT_EQ(OutlineOf(saved, "front-mesh0-g4"), door_open);
}

TEST(HwsimDraw, TheAnimationSheetShowsSequencesComponentsAndParents) {
    Scratch s;
    DrawSample(s);
    Sheet anim = ParseSheet(s / "a.svg");
    ASSERT_TRUE(anim.well_formed) << anim.error;
    const struct {
        // The last number of a comp id is the place within its sequence, from 0; the number in the
        // title is a different one. So comp-0-2 is component 3, and component 6 appears under both
        // sequence 1 and sequence 2.
        const char *id, *title;
    } rows[] = {
        {"seq-0", "sequence 0, key K; speed 0.125 per s (8 s end to end); repeat 0, pause 1"},
        {"seq-3", "sequence 3, key 2"},
        {"comp-0-0",
         "component 1 of sequence 0: rotation 150 deg; groups 4 (Right door fore), 5 (Right door "
         "aft) of mesh 0; range 0 to 0.7"},
        {"comp-0-2", "component 3 of sequence 0: translation"},
        {"comp-1-1", "component 6 of sequence 1: scale"},
        {"comp-2-0", "component 6 of sequence 2: rotation 120 deg; groups 20 (Upper arm)"},
        {"comp-3-1", "component 8 of sequence 3: rotation of the grapple points"},
        {"link-2", "component 2 moves with its parent 1"},
        {"link-3", "component 3 moves with its parent 2"},
        {"link-7", "component 7 moves with its parent 6"},
        {"link-8", "component 8 moves with its parent 6"},
    };
    for (const auto &r : rows) {
        auto it = anim.by_id.find(r.id);
        ASSERT_NE(it, anim.by_id.end()) << r.id;
        EXPECT_NE(it->second.title.find(r.title), std::string::npos)
            << r.id << ": " << it->second.title;
    }
    // The four links listed above are all there are; a component without a parent draws none.
    EXPECT_EQ(anim.OfClass("parent-link").size(), 4u);
    EXPECT_TRUE(anim.by_id.find("comp-2-0")->second.title.find("never added") == std::string::npos);
}

TEST(HwsimDraw, FaultsAreNamed) {
    Scratch s;
    // The scratch folder gets its own Config/Vessels, so the last row can run there as if it were
    // a simulator folder, one without a Meshes folder.
    fs::create_directories(fs::path(s.Path()) / "Config" / "Vessels");
    std::ofstream(s / "Config/Vessels/Bare.cfg") << "[CONFIG]\nmeshname = Bare\\Nothing\n";
    std::ofstream(s / "one.scn") << "BEGIN_SHIPS\nT:Tug\nEND\nEND_SHIPS\n";
    // Every row but the one about the missing output passes this, so that each command has just
    // the fault it is meant to show.
    const std::string out = " --svg '" + (s / "o.svg") + "'";
    const struct {
        std::string args, cwd;
        // Exit code 2 stands for a bad command line, which includes a sequence the vessel lacks or
        // a position of 2, and 1 for a file or ship that is not found. A missing mesh file is only
        // a warning: the drawing is made and the code is 0.
        int code;
        const char *message;
    } rows[] = {
        {"draw Config/Vessels/Nope.cfg" + out, Examples(), 1, "cannot find definition file"},
        {"draw Config/Vessels/Tug.cfg", Examples(), 2, "no output given (--svg OUT)"},
        {"draw Config/Vessels/Tug.cfg --state 9=0.5" + out, Examples(), 2,
         "no sequence 9 (the vessel has 4)"},
        {"draw Config/Vessels/Tug.cfg --state 1=2" + out, Examples(), 2, "--state wants N=POS"},
        {"draw '" + (s / "one.scn") + "' --root . --vessel Nobody" + out, Examples(), 1,
         "no ship \"Nobody\""},
        {"draw Config/Vessels/Bare.cfg" + out, s.Path(), 0,
         "mesh Bare\\Nothing: Meshes\\Bare\\Nothing.msh not found (drawn without it)"},
    };
    for (const auto &r : rows) {
        Outcome o = RunHwsim(r.args, r.cwd);
        EXPECT_EQ(o.code, r.code) << r.args;
        EXPECT_NE(o.err.find(r.message), std::string::npos) << r.args << ": " << o.err;
    }
}

TEST(HwsimDraw, TheReadmeDrawingIsCurrent) {
    Scratch s;
    std::string command =
        "HWSIM='" HWSIM "' '" HW_SOURCE_DIR "/scripts/draw-sample' '" + s.Path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    for (const char *name : {"tug-views.svg", "tug-anim.svg", "tug-plot.svg"})
        EXPECT_TRUE(Slurp(s / name) == Slurp(HW_SOURCE_DIR "/docs/" + std::string(name)))
            << name << " is not what scripts/draw-sample draws now: run it and commit docs/";
}

}  // namespace
