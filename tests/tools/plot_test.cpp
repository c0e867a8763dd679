// hwsim run --csv and hwsim plot: the sample tug's door run as a table of
// frames, and its plot with the key presses marked.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tool_test_util.h"

namespace {

// Splits at each comma, without quoting. getline gives no field after a trailing comma, so "a,b,"
// comes back as two fields; the row check below makes up for it.
std::vector<std::string> Fields(const std::string &line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ',');) out.push_back(f);
    return out;
}

// The newline that ends the text adds no empty last line, so the count is that of the rows.
std::vector<std::string> Lines(const std::string &text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Each test gets a fresh fixture and so its own simulator run; neither relies on the other having
// run first.
class RunCsv : public ::testing::Test {
  protected:
    // A failed ASSERT in SetUp keeps the test body from running, so the bodies can use lines and
    // head without checking them again.
    void SetUp() override {
        Outcome r = RunHwsim(
            "run Tug --keys Scenarios/Tug.keys --frames 200 --csv '" + (s / "run.csv") + "'",
            Examples());
        ASSERT_EQ(r.code, 0) << r.err;
        lines = Lines(Slurp(s / "run.csv"));
        ASSERT_FALSE(lines.empty());
        head = Fields(lines[0]);
    }
    // The name must match exactly; -1 means no such column. Callers turn the result into an index,
    // so they pass only names from the expected header.
    int Col(const std::string &name) const {
        for (size_t i = 0; i < head.size(); ++i)
            if (head[i] == name) return int(i);
        return -1;
    }
    Scratch s;
    std::vector<std::string> lines, head;
};

TEST_F(RunCsv, OneRowAtLoadingAndOnePerFrame) {
    const std::vector<std::string> expected = {"time",
                                               "keys",
                                               "Tug1.x",
                                               "Tug1.y",
                                               "Tug1.z",
                                               "Tug1.vx",
                                               "Tug1.vy",
                                               "Tug1.vz",
                                               "Tug1.empty_mass",
                                               "Tug1.propellant",
                                               "Tug1.mass",
                                               "Tug1.alt",
                                               "Tug1.airspeed",
                                               "Tug1.mach",
                                               "Tug1.dynp",
                                               "Tug1.aoa",
                                               "Tug1.wx",
                                               "Tug1.wy",
                                               "Tug1.wz",
                                               "Tug1.main",
                                               "Tug1.retro",
                                               "Tug1.hover",
                                               "Tug1.landed",
                                               "Tug1.seq0.state",
                                               "Tug1.seq0.pos",
                                               "Tug1.seq1.state",
                                               "Tug1.seq1.pos",
                                               "Tug1.seq2.state",
                                               "Tug1.seq2.pos",
                                               "Tug1.seq3.state",
                                               "Tug1.seq3.pos",
                                               "Tug1.attach0.GS",
                                               "Tug1.attach1.CARGO",
                                               "Tug1.attach2.GRAPPLE"};
    EXPECT_EQ(head, expected);
    ASSERT_EQ(lines.size(), 1u + 201u);  // the header, loading, 200 frames
    for (const std::string &l : lines)
        EXPECT_EQ(Fields(l).size() + (l.back() == ',' ? 1 : 0), head.size()) << l;
    const int pos = Col("Tug1.seq0.pos"), state = Col("Tug1.seq0.state");
    const std::vector<std::string> first = Fields(lines[1]), key = Fields(lines[2]);
    EXPECT_EQ(first[0], "0");
    EXPECT_EQ(first[size_t(state)], "-2");                     // at rest at 0
    EXPECT_EQ(first[size_t(Col("Tug1.empty_mass"))], "4990");  // hull, two pods, two crew
    EXPECT_EQ(first[size_t(Col("Tug1.propellant"))], "1800");
    EXPECT_EQ(first[size_t(Col("Tug1.mass"))], "6790");
    EXPECT_EQ(first[size_t(Col("Tug1.main"))], "0");
    EXPECT_EQ(first[size_t(Col("Tug1.landed"))], "0");
    EXPECT_EQ(key[0], "0.05");
    EXPECT_EQ(key[1], "K");
    EXPECT_EQ(key[size_t(state)], "1");  // K, taken at the end of frame 1: opening
    // The door moves 0.00625 a frame from frame 2 on: 99 steps by frame 100
    // (5 s), at 1 in frame 161, at rest at the end.
    EXPECT_EQ(Fields(lines[101])[0], "5");
    EXPECT_EQ(Fields(lines[101])[size_t(pos)], "0.6187");
    EXPECT_EQ(Fields(lines[162])[size_t(pos)], "1.0000");
    EXPECT_EQ(Fields(lines[201])[size_t(state)], "2");
    EXPECT_EQ(Fields(lines[11])[1], "Shift Numpad2");
}

TEST_F(RunCsv, ThePlotDrawsThePositionsAndMarksTheKeys) {
    Outcome r = RunHwsim(
        "plot '" + (s / "run.csv") + "' --svg '" + (s / "p.svg") + "' --col Tug1.vz", Examples());
    ASSERT_EQ(r.code, 0) << r.err;
    Sheet plot = ParseSheet(s / "p.svg");
    ASSERT_TRUE(plot.well_formed) << plot.error;
    std::vector<std::string> series;
    for (const Element *e : plot.OfClass("series")) series.push_back(e->title);
    EXPECT_EQ(series, (std::vector<std::string>{"Tug1.seq0.pos", "Tug1.seq1.pos", "Tug1.seq2.pos",
                                                "Tug1.seq3.pos", "Tug1.vz"}));
    std::vector<std::string> marks;
    for (const Element *e : plot.OfClass("key-mark")) marks.push_back(e->title);
    EXPECT_EQ(marks, (std::vector<std::string>{
                         "K pressed at 0.05 s", "Space pressed at 0.25 s",
                         "Shift Numpad2 pressed at 0.5 s", "Numpad6 pressed at 2.75 s",
                         "Numpad2 pressed at 3 s", "Space pressed at 6.25 s"}));

    // --only: the named columns without the positions.
    Outcome only = RunHwsim("plot '" + (s / "run.csv") + "' --svg '" + (s / "o.svg") +
                                "' --only --col Tug1.vz --col Tug1.vx",
                            Examples());
    ASSERT_EQ(only.code, 0) << only.err;
    Sheet alone = ParseSheet(s / "o.svg");
    ASSERT_TRUE(alone.well_formed) << alone.error;
    series.clear();
    for (const Element *e : alone.OfClass("series")) series.push_back(e->title);
    EXPECT_EQ(series, (std::vector<std::string>{"Tug1.vz", "Tug1.vx"}));
    Outcome nothing =
        RunHwsim("plot '" + (s / "run.csv") + "' --svg '" + (s / "n.svg") + "' --only", Examples());
    EXPECT_EQ(nothing.code, 2);
    EXPECT_NE(nothing.err.find("--only draws the --col columns, and none is given"),
              std::string::npos)
        << nothing.err;

    Outcome bad =
        RunHwsim("plot '" + (s / "run.csv") + "' --svg '" + (s / "q.svg") + "' --col Tug1.nothing",
                 Examples());
    EXPECT_EQ(bad.code, 1);
    EXPECT_NE(bad.err.find("no column \"Tug1.nothing\""), std::string::npos) << bad.err;
}

// Times and values so close for their size that adding a tick's step no
// longer moves a double (1e17 and 1e17 + 16) still give a plot; a plot that
// fails leaves an earlier file whole.
TEST(Plot, TicksOfTimesBeyondADoublesResolutionEnd) {
    Scratch s;
    struct Case {
        const char *csv, *args;
        int code;
        size_t series;
    } cases[] = {{"time,keys,a.pos\n1e17,,0\n100000000000000016,,1\n", "", 0, 1},
                 {"time,keys,a.pos,b\n0,,0,1e300\n1,,1,1.0000000000000002e300\n", " --col b", 0, 2},
                 {"time,keys,a.pos\n0,,0\n1,,1,9\n", "", 1, 0}};
    for (const Case &c : cases) {
        std::ofstream(s / "t.csv", std::ios::binary) << c.csv;
        std::ofstream(s / "t.svg", std::ios::binary) << "earlier";
        Outcome r = RunHwsim("plot '" + (s / "t.csv") + "' --svg '" + (s / "t.svg") + "'" + c.args,
                             s.Path());
        EXPECT_EQ(r.code, c.code) << c.csv << r.err;
        if (c.code != 0) {
            EXPECT_EQ(Slurp(s / "t.svg"), "earlier") << c.csv;
            continue;
        }
        Sheet plot = ParseSheet(s / "t.svg");
        EXPECT_TRUE(plot.well_formed) << plot.error;
        EXPECT_EQ(plot.OfClass("series").size(), c.series) << c.csv;
    }
}

}  // namespace
