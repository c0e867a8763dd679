// hwsim lint as a program: each typical mistake in a definition gives its
// finding at its line, the JSON form parses back, exit codes, several files
// in order. Run in tests/fixtures/lint, a simulator root whose mesh
// Meshes\Lint\Box.msh has labelled groups and one empty group (dropped).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "hwsim_process.h"
#include "reader_test_util.h"

namespace {

using hw_test::Outcome;
using hw_test::run_program;
using trel_test::write_file;

// Runs the program named by HWSIM through run_program. The args string goes into a shell command
// as it is, so callers put their own single quotes around paths. Each call overwrites the same two
// capture files, but an Outcome holds its own copy of the text.
Outcome run(const std::string &args, const std::string &cwd = EXAMPLES) {
    return run_program(HWSIM, args, cwd);
}

// Starts in LINT_ROOT rather than the examples folder, so that a mesh name such as Lint\Box is
// looked up in the fixture root.
Outcome lint(const std::string &args) {
    return run("lint " + args, LINT_ROOT);
}

// One row of the table: a definition with a mistake and the one finding it must give. Other
// findings in the same report are ignored.
struct Case {
    const char *name;
    // A std::string, unlike the other texts, because the rows for overlong lines are put together
    // at run time with a repeated character.
    std::string text;
    int line;
    const char *severity;
    const char *says;  // a part of the finding's text
};

// The thrusters and the main mesh that several cases build on.
#define ENGINES "[CONFIG]\nmeshname = Lint\\Box\nfuel_mass = 100\nisp = 3000\nmain_thrust = 1\n"

const Case kCases[] = {
    // The ten mistakes a new author makes first.
    {"misspelled key", "[CONFIG]\nempty_mas = 4200\n", 2, "warning",
     "unknown key \"empty_mas\" in [CONFIG]: ignored; did you mean \"empty_mass\"?"},
    {"misspelled section", "[AERODYNAMIC]\nrudder_area = 1\n", 1, "warning",
     "did you mean [AERODYNAMICS]?"},
    {"vector of two", "[CONFIG]\npmi = (4.1, 4.6)\n", 2, "warning",
     "\"pmi\" takes 3 values, the line gives 2"},
    {"decimal comma", "[CONFIG]\nsize = 4,5\n", 2, "warning", "a decimal comma? \"4,5\""},
    {"component before its sequence",
     "[ANIM_COMP_0]\nseq = 0\nrot_axis = (1,0,0)\n[ANIM_SEQ_0]\nkey = K\n", 1, "error",
     "comes before its sequence [ANIM_SEQ_0] (line 4)"},
    {"tab before a header", "\t[CONFIG]\nsize = 1\n", 1, "warning",
     "blanks before \"[\": the line is read as a key line"},
    {"dock given twice", "[DOCK_1]\npos = (0,0,1)\n[DOCK_1]\npos = (0,0,2)\n", 3, "warning",
     "[DOCK_1] given again (first at line 1): this makes a second element"},
    {"key outside the table", "[ANIM_SEQ_0]\nkey = P\n", 2, "warning",
     "key \"P\" is not in the key table: the sequence gets no key; keys that work: A B G J K L S"},
    {"group beyond the mesh",
     ENGINES "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\ngroups = 3\nrot_axis = (1,0,0)\n", 9, "error",
     "uses group 3, but mesh \"Lint\\Box\" has 3 groups (0 to 2); the last is 2 (\"Hatch\"); the "
     "mesh drops its empty group 2 (\"Empty\"), which shifts the numbers after it"},
    {"value with a unit", "[CONFIG]\nsize = 4.5m\n", 2, "warning", "\"4.5m\" is not a number"},
    // Text and lines.
    {"number with a blank", "[CONFIG]\nfuel_mass = 2 400\n", 2, "warning",
     "\"2 400\" is not a number"},
    {"text after the header", "[DOCK_1] ; front\npos = (0,0,1)\n", 1, "warning",
     "text after \"]\": the name is read as \"dock_1] ; fron\", a section of kind [DOCK_n]"},
    {"byte order mark", "\xEF\xBB\xBF[CONFIG]\nsize = 1\n", 1, "warning", "a byte order mark"},
    {"key given twice", "[CONFIG]\nsize = 1\nsize = 2\n", 3, "warning",
     "given again in [CONFIG] (first at line 2): the last one wins"},
    {"whole number out of range", "[VC]\nhud = 99999999999\n", 2, "warning", "out of range"},
    {"line beyond 255 characters",
     "[CONFIG]\nmeshname = Lint\\Box ; " + std::string(280, 'x') + "\n", 2, "warning",
     "line of 302 characters: the reader keeps only the first 255"},
    {"header cut at 255 characters", "[ANIM_SEQ_0" + std::string(260, '0') + "]\n", 1, "warning",
     "header line of 272 characters"},
    {"joint keys of two joints are no repeat",
     "[ROBOTIC_ARM]\njoint_0_seq = 0\njoint_1_seq = 0\njoint_1_seq = 1\n", 4, "warning",
     "key \"joint_1_seq\" given again in [ROBOTIC_ARM] (first at line 3)"},
    {"number beyond a double", "[CONFIG]\nsize = 1e999\n", 2, "warning",
     "\"size\": 1e999 is out of range; it reads as 0"},
    {"axis letter", ENGINES "attitude_thrust = 1\n[EX_ATT_1]\nrot_axis = w\n", 8, "warning",
     "\"w\" is not x, y or z"},
    // What the reader drops.
    {"sequence out of order", "[ANIM_SEQ_1]\nkey = K\n", 1, "error",
     "sequence dropped: sequences are numbered 0, 1, 2 ... in file order, and the next one here "
     "is 0"},
    {"component of a dropped sequence", "[ANIM_SEQ_1]\n[ANIM_COMP_0]\nseq = 1\n", 2, "error",
     "its sequence 1 was dropped (line 1)"},
    {"component naming no sequence", "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nrot_axis = (1,0,0)\n", 2,
     "warning", "names no sequence (seq): it joins sequence 0"},
    {"unknown component type", "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\ntype = rotaton\n", 4, "error",
     "unknown component type \"rotaton\": the component is dropped; did you mean"},
    {"rotation without axis", "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\nangle = 90\n", 2, "warning",
     "rotation axis (0, 0, 0)"},
    {"scale without scale", "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\ntype = scale\n", 2, "warning",
     "a scale without \"scale\""},
    {"parent with a higher id",
     "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\nrot_axis = (1,0,0)\nparent = 1\n"
     "[ANIM_COMP_1]\nseq = 0\nrot_axis = (1,0,0)\n",
     5, "warning", "parent 1 is not below the component's own id 0"},
    {"parent naming nothing",
     "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\nrot_axis = (1,0,0)\nparent = 5\n", 5, "warning",
     "parent 5 names no component"},
    {"component id never added", "[ANIM_SEQ_0]\n[ANIM_COMP_4]\nseq = 0\nrot_axis = (1,0,0)\n", 2,
     "warning", "component id 4 is never added"},
    {"short duration", "[ANIM_SEQ_0]\nduration = 0.5\n", 2, "warning",
     "duration 0.5 s is below 1 s"},
    {"flame without thruster", "[EX_MAIN_1]\nlength = 2\n", 1, "error",
     "no thruster for this flame"},
    {"attitude flame without axis", ENGINES "attitude_thrust = 1\n[EX_ATT_1]\nlength = 1\n", 7,
     "error", "names no axis"},
    {"attitude flame with a bad sense",
     ENGINES "attitude_thrust = 1\n[EX_ATT_1]\nrot_axis = x\nrot_cw = 2\n", 9, "error",
     "sense (rot_cw, lin_cw) is not 0 or 1"},
    {"grapple key before a joint", "[ROBOTIC_ARM]\ngrap_seq = 1\njoint_0_seq = 0\n", 2, "warning",
     "no arm joint yet"},
    {"grap_attach beyond the parent points",
     "[PARENT_ATTACH_1]\n[ROBOTIC_ARM]\njoint_0_seq = 0\ngrap_attach = 1\n", 4, "warning",
     "1 [PARENT_ATTACH_n] come before this line"},
    {"coinciding tips",
     "[ROBOTIC_ARM]\njoint_0_seq = 0\n[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\nrot_axis = (1,0,0)\n"
     "tip_1 = (1,0,0)\ntip_2 = (1,0,0)\ntip_3 = (0,0,1)\n",
     8, "warning", "tip points 1 and 2 coincide"},
    // Meshes.
    {"group shifted by a dropped one",
     ENGINES "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\ngroups = 2\nrot_axis = (1,0,0)\n", 9, "warning",
     "group 2 (\"Hatch\") of mesh \"Lint\\Box\"; the mesh drops its empty group 2 (\"Empty\")"},
    {"missing mesh", "[CONFIG]\nmeshname = Lint\\Nothing\n", 2, "error",
     "mesh \"Lint\\Nothing\" not found"},
    {"malformed mesh", "[CONFIG]\nmeshname = Lint\\Broken\n", 2, "error",
     "mesh \"Lint\\Broken\" is malformed: "},
    {"HUD group beyond the mesh", ENGINES "[VC]\nmeshname = Lint\\Box\nhud = 5\n", 8, "error",
     "the HUD uses group 5"},
    // Findings about a key's value stand at the key the reader took, not the header.
    {"unknown type at its key",
     "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\ntype = spin\nangle = 10\ntype = spin\n", 6, "error",
     "unknown component type \"spin\""},
    {"axis that drops the flame at its key",
     ENGINES "attitude_thrust = 1\n[EX_ATT_1]\nlength = 1\nlin_axis = q\n", 9, "error",
     "names no axis"},
    {"the sense of a translation at its key",
     ENGINES "attitude_thrust = 1\n[EX_ATT_1]\nlin_axis = y\nlin_cw = 5\nrot_cw = 0\n", 9, "error",
     "sense (rot_cw, lin_cw) is not 0 or 1"},
    // What the reader takes without a word.
    {"both axes of an attitude flame",
     ENGINES "attitude_thrust = 1\n[EX_ATT_1]\nrot_axis = x\nrot_cw = 0\nlin_axis = y\n", 10,
     "warning",
     "names both rot_axis (line 8) and lin_axis: the rotation axis wins, lin_axis is "
     "ignored"},
    {"range backwards",
     "[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\nrot_axis = (1,0,0)\nrange = (0.8, 0.2)\n", 5, "warning",
     "range (0.8, 0.2): its start is after its end"},
    {"touchdown points on a line",
     "[CONFIG]\nlaunch_pt1 = (0,0,1)\nlaunch_pt2 = (0,0,2)\nlaunch_pt3 = (0,0,3)\n", 4, "warning",
     "the touchdown points: the three points lie on one line: they make no plane"},
    {"touchdown points that coincide",
     "[CONFIG]\nland_pt1 = (1,0,1)\nland_pt2 = (1,0,1)\nland_pt3 = (0,0,-1)\n", 4, "warning",
     "the touchdown points: points 1 and 2 coincide"},
    {"a land set on a line",
     "[CONFIG]\nlaunch_pt1 = (0,-1,1)\nland_pt1 = (0,-1,1)\nland_pt2 = (0,-1,2)\n"
     "land_pt3 = (0,-1,3)\n",
     5, "warning", "land: the three points lie on one line"},
    {"no empty mass", "[CONFIG]\nempty_mass = 0\n", 2, "warning",
     "\"empty_mass\": 0 is not above 0"},
    {"negative size", "[CONFIG]\nsize = -2.5\n", 2, "warning", "\"size\": -2.5 is not above 0"},
    {"a moment of inertia of 0", "[CONFIG]\npmi = (1, 0, 1)\n", 2, "warning",
     "\"pmi\": 0 is not above 0"},
    {"negative thrust", "[CONFIG]\nhover_thrust = -100\n", 2, "warning",
     "\"hover_thrust\": -100 is negative"},
    {"negative fuel", "[CONFIG]\nfuel_mass = -1e3\n", 2, "warning",
     "\"fuel_mass\": -1e3 is negative"},
    {"sequence key the host flies with", "[ANIM_SEQ_0]\nkey = l\n", 2, "warning",
     "key L is also taken by the host's flight key L (level with the horizon)"},
    {"sequence key of the attachment mode", "[PARENT_ATTACH_1]\n[ANIM_SEQ_0]\nkey = A\n", 3,
     "warning",
     "key A is also taken by the module, which switches the attachment mode; the host's flight key "
     "A (hold altitude)"},
    {"sequence key of the payload release",
     "[ANIM_SEQ_0]\nkey = J\n[PAYLOAD_0]\nMESHNAME = Lint\\Box\n", 2, "warning",
     "key J is also taken by the module, which releases the next payload"},
    {"touchdown point beyond the three", "[CONFIG]\nlaunch_pt4 = (0,0,1)\n", 2, "warning",
     "unknown key \"launch_pt4\" in [CONFIG]: ignored; only launch_pt1 to launch_pt3 exist"},
    {"tip beyond the three",
     "[ROBOTIC_ARM]\njoint_0_seq = 0\n[ANIM_SEQ_0]\n[ANIM_COMP_0]\nseq = 0\ntip_7 = (0,0,1)\n", 6,
     "warning", "unknown key \"tip_7\" in [ANIM_COMP_0]: ignored; tip_N takes no 7"},
    {"flame along the thrust", ENGINES "[EX_MAIN_1]\ndir = (0, 0.2, 1)\n", 7, "warning",
     "the flame's dir (0, 0.2, 1) points along its thruster's thrust (0, 0, 1): a flame leaves the "
     "nozzle against the thrust"},
    {"gear sequence that does not exist", "[CONFIG]\ngear_seq = 3\n[ANIM_SEQ_0]\n", 2, "warning",
     "gear_seq 3 names no sequence (there are 0 to 0)"},
    {"gear sequence between equal sets", "[CONFIG]\ngear_seq = 0\n[ANIM_SEQ_0]\n", 2, "warning",
     "the launch and land points are the same, so switching changes nothing"},
    {"gear sequence that never rests",
     "[CONFIG]\ngear_seq = 0\nland_pt1 = (0,-1,1)\n[ANIM_SEQ_0]\nrepeat = 1\n", 2, "warning",
     "the sequence repeats and never comes to rest"},
    // The sections the module reads itself.
    {"payload gap", "[PAYLOAD_0]\nMESHNAME = Lint\\Box\n[PAYLOAD_2]\nMESHNAME = Lint\\Box\n", 3,
     "warning", "[PAYLOAD_2] is never read: the payload list ends at [PAYLOAD_1]"},
    {"payload without mesh", "[PAYLOAD_0]\nMASS = 10\n", 1, "error", "[PAYLOAD_0] has no MESHNAME"},
    {"payload class without configuration", "[PAYLOAD_0]\nMESHNAME = Lint\\Box\nMODULE = Nope\n", 3,
     "warning", "MODULE \"Nope\" has no class configuration"},
    {"more offsets than meshes", "[PAYLOAD_0]\nMESHNAME = Lint\\Box\nOFF = (0,0,0);(0,0,1)\n", 3,
     "warning", "2 offsets for 1 meshes"},
    {"seats not a number", "[UMMU]\nMAXSEATS = four\n", 2, "warning",
     "MAXSEATS \"four\" is not a whole number: it reads as 0"},
    {"negative airlock", "[UMMU]\nMAXSEATS = 2\nAIRLOCK_SIZE = (1,-2,1)\n", 3, "warning",
     "has a negative side"},
};

// Each row is written to case.cfg and linted in a process of its own. The JSON form is used
// because line, severity and text can be compared there as separate fields.
TEST(HwsimLint, EachMistakeGivesItsFindingAtItsLine) {
    for (const Case &c : kCases) {
        const std::string path = write_file("case.cfg", c.text);
        Outcome r = lint("--json '" + path + "'");
        // Code 0 would mean that nothing was found, 3 that the file was not read and -1 that the
        // program did not exit normally. ASSERT ends the whole test here, so the rows after a
        // failing one are not run.
        ASSERT_TRUE(r.code == 1 || r.code == 2) << c.name << ": " << r.err;
        nlohmann::json j = nlohmann::json::parse(r.out);
        bool found = false;
        for (const auto &f : j["files"][0]["findings"]) {
            // All three parts must match in one finding, so the right text at a wrong line does
            // not count. The text is only searched for a part, which lets a row leave out the
            // start or end of a long message.
            found = found || (f["line"] == c.line && f["severity"] == c.severity &&
                              f["text"].get<std::string>().find(c.says) != std::string::npos);
        }
        EXPECT_TRUE(found) << c.name << ": no " << c.severity << " at line " << c.line << " saying "
                           << c.says << "\n"
                           << j.dump(2);
        // An error anywhere makes the exit code 2, so an error row must give exactly that. A
        // warning row compares the code with itself and so accepts 1 or 2, which leaves room for
        // an error elsewhere in the same text.
        EXPECT_EQ(r.code, std::string(c.severity) == "error" ? 2 : r.code) << c.name;
    }
}

// Guards against false findings with a text close to several rows of the table. Groups 0 and 1 lie
// before the empty group 2, so dropping it does not shift them, and the duration of 2 s is above
// the 1 s limit.
TEST(HwsimLint, ACleanDefinitionSaysNothing) {
    const std::string path =
        write_file("clean.cfg", ENGINES
                   "[ANIM_SEQ_0]\nkey = K\nduration = 2\n[ANIM_COMP_0]\nseq = 0\n"
                   "groups = 0, 1\nrot_axis = (1, 0, 0)\nangle = 90\n"
                   "[VC]\nmeshname = Lint\\Box\nhud = 1\n");
    Outcome r = lint("'" + path + "'");
    EXPECT_EQ(r.code, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "");
}

// Files of unusual but valid form: nothing to say about any of them.
TEST(HwsimLint, UnusualButValidFormsSayNothing) {
    const struct {
        const char *name;
        std::string text;
    } cases[] = {
        {"Windows line ends", "[CONFIG]\r\nmeshname = Lint\\Box\r\nsize = 2\r\n"},
        {"lower-case headers and keys", "[config]\nMESHNAME = Lint\\Box\nSize = 2\n"},
        {"tabs around keys and values", "[CONFIG]\nmeshname\t=\tLint\\Box\nsize\t= 2\t\n"},
        {"vectors without brackets", "[CONFIG]\nmeshname = Lint\\Box\npmi = 1, 2.5, 3\n"},
        {"exponents", "[CONFIG]\nmeshname = Lint\\Box\nempty_mass = 4.2e3\nsize = 25E-1\n"},
        {"no last newline", "[CONFIG]\nmeshname = Lint\\Box\nsize = 2"},
        {"a working gear",
         "[CONFIG]\nmeshname = Lint\\Box\nlaunch_pt1 = (0,-1,1)\nlaunch_pt2 = (-1,-1,-1)\n"
         "launch_pt3 = (1,-1,-1)\nland_pt1 = (0,-2,1)\nland_pt2 = (-1,-2,-1)\n"
         "land_pt3 = (1,-2,-1)\ngear_seq = 0\n[ANIM_SEQ_0]\nkey = G\n"},
        {"flames against their thrust",
         ENGINES "retro_thrust = 1\n[EX_MAIN_1]\ndir = (0, 0, -1)\n[EX_RETRO_1]\ndir = 0, 0, 1\n"},
    };
    for (const auto &c : cases) {
        const std::string path = write_file("valid.cfg", c.text);
        Outcome r = lint("'" + path + "'");
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.out << r.err;
        EXPECT_EQ(r.out, "") << c.name;
    }
}

TEST(HwsimLint, TextFormAndManyFilesInOrder) {
    const std::string a = write_file("a.cfg", "[CONFIG]\nmeshname = Lint\\Box\nsize = 1\n");
    const std::string b = write_file("b.cfg", "[CONFIG]\nmeshname = Lint\\Box\nsiez = 1\n");
    const std::string c = write_file("c.cfg", "[EX_MAIN_1]\n");
    // The files are given as c, a, b, so the output order must be that of the arguments and not of
    // the names. File a has no findings and must leave no trace between the other two.
    Outcome r = lint("'" + c + "' '" + a + "' '" + b + "'");
    EXPECT_EQ(r.code, 2);  // the worst of the files
    // Compared as a whole, so a summary line or a reordered finding would fail. Each finding
    // starts with the path as it was passed.
    EXPECT_EQ(r.out, c +
                         ":1: error: [EX_MAIN_1] no thruster for this flame: no [CONFIG] before it "
                         "created one (it needs fuel_mass, isp and a thrust other than 0); the "
                         "flame is dropped\n" +
                         b +
                         ":3: warning: unknown key \"siez\" in [CONFIG]: ignored; did you "
                         "mean \"size\"?\n");
    // Run singly, b gives 1 and a gives 0, which shows that the 2 above came from the error in c.
    EXPECT_EQ(lint("'" + b + "'").code, 1);
    EXPECT_EQ(lint("'" + a + "'").code, 0);
}

TEST(HwsimLint, JsonParsesBackWithCounts) {
    const std::string a = write_file("a.cfg", "[CONFIG]\nsize = 1\nsize = 2\n[EX_MAIN_1]\n");
    Outcome r = lint("--json --balance '" + a + "' no_such.cfg");
    // An unreadable file outranks findings: the error in a.cfg alone would give 2.
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("cannot find definition file 'no_such.cfg'"), std::string::npos) << r.err;
    nlohmann::json j = nlohmann::json::parse(r.out);
    ASSERT_EQ(j["files"].size(), 2u);
    // The missing meshname and the repeated size are the two warnings, the flame without thruster
    // the one error. The unreadable file adds to neither count.
    EXPECT_EQ(j["warnings"], 2);
    EXPECT_EQ(j["errors"], 1);
    // The [CONFIG] without meshname first: its main mesh has no name.
    EXPECT_EQ(j["files"][0]["findings"][0]["text"],
              "[CONFIG] has no meshname: the main mesh has no name and draws nothing");
    // The object is compared whole, so an added, missing or renamed field fails here as well as a
    // changed text.
    EXPECT_EQ(j["files"][0]["findings"][1],
              nlohmann::json({{"line", 3},
                              {"severity", "warning"},
                              {"section", "[CONFIG]"},
                              {"text",
                               "key \"size\" given again in [CONFIG] (first at line 2): "
                               "the last one wins"}}));
    EXPECT_EQ(j["files"][0]["balance"]["groups"].size(), 0u);
    EXPECT_EQ(j["files"][1]["unreadable"], "cannot find definition file 'no_such.cfg'");
}

TEST(HwsimLint, BalanceOfTheSample) {
    Outcome r = run("lint --json --balance Config/Vessels/Tug.cfg");
    ASSERT_EQ(r.code, 0) << r.out << r.err;
    nlohmann::json b = nlohmann::json::parse(r.out)["files"][0]["balance"];
    EXPECT_EQ(b["mass"], 6000.0);  // 4200 kg empty and 1800 kg of propellant
    ASSERT_EQ(b["groups"].size(), 15u);
    const nlohmann::json &pitch_up = b["groups"][3];
    EXPECT_EQ(pitch_up["group"], "ATT_PITCHUP");
    EXPECT_EQ(pitch_up["force"], nlohmann::json({0.0, 0.0, 0.0}));
    // Two 400 N jets 15 m before and behind the centre, up and down.
    EXPECT_EQ(pitch_up["torque"], nlohmann::json({-12000.0, 0.0, 0.0}));
    EXPECT_EQ(pitch_up["flags"].size(), 0u);
    EXPECT_NE(b["notes"][1].get<std::string>().find("HOVER thrust 12000 N is 0.204 times the "
                                                    "weight at 1 g (58839.9 N): it cannot lift"),
              std::string::npos)
        << b.dump(2);
    // Its gear sequence switches the touchdown sets.
    EXPECT_EQ(b["notes"].back(),
              "touchdown: the launch points, and the land points while sequence 1 (gear_seq) "
              "rests at 1");
}

TEST(HwsimLint, Arguments) {
    // With no file to lint the call is a usage fault. It shares exit code 2 with errors in a
    // definition, so the next check also looks at the message.
    EXPECT_EQ(lint("").code, 2);
    Outcome r = lint("--frob x.cfg");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.err.find("unknown option '--frob'"), std::string::npos) << r.err;
    Outcome help = lint("--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.out.find("Exit codes: 0 clean, 1 warnings only"), std::string::npos);
}

}  // namespace
