// One definition with something of every kind, and every call the assembly
// makes on the host, in order, compared with golden/rich_assembly.txt.
// After a deliberate change of the assembly, run module_tests with
// HW_UPDATE_GOLDEN=1 to rewrite the file, and review its diff.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "definition.h"
#include "test_files.h"
#include "test_root.h"

namespace {

// Builds one definition that mixes usable records with ones that point at missing parts, then
// compares the host calls made while the vessel is assembled with a stored list. Records refer to
// each other by index, so inserting a tank, thruster or attachment before others changes what
// later records mean. Any change here also calls for a new golden file.
Definition Rich() {
    Definition d;
    d.general.size = 7.5;
    d.general.empty_mass = 4200;
    d.general.pmi = {4, 5, 2};
    d.general.cross_section = {11, 12, 6};
    d.general.rot_drag = {0.6, 0.6, 0.3};
    d.general.camera = {0, 0.9, 2.6};
    d.general.cw_z_pos = 0.2;
    d.general.wing_aspect = 1.5;
    d.general.wingeffectiveness = 2.5;
    d.general.gravity_gradient_damping = 20;
    // Element 0 keeps the reader's start value.
    d.general.albedo[1] = 128;
    d.general.albedo[2] = 0;
    // Replaces the first touchdown set only; the second keeps its start values.
    d.td[0] = {{0, -1.6, 2.4}, {-1.8, -1.6, -2.1}, {1.8, -1.6, -2.1}};

    d.AddAttachment(1, "GS", {0, -1.7, 0}, {0, -1, 0}, {0, 0, 1});
    d.AddAttachment(0, "GRAPPLE", {0, 1, -2}, {0, 0, -1}, {0, 1, 0}, 1);
    // Attachment 1 is "GRAPPLE", the second one added. No sequence is added here, so number 11
    // refers to none.
    d.AddJoint(11, 1, {0, 1.3, -2.5}, {0, 1.3, -2.6}, {0, 1.4, -2.5});

    d.prop = {{1800}, {90}};
    d.AddThruster({0, 0, -3.4}, {0, 0, 1}, 0, {0}, 24000, 3100);
    d.AddThruster({0, 0, 3.4}, {0, 0, -1}, 0, {1}, 8000, 3100);
    d.AddThruster({0, 0.5, 3}, {0, -1, 0}, 1, {4, 11, 16}, 400, 2900);
    d.AddThruster({0, 0, 0}, {0, 1, 0}, 3, {2}, 12000, 3100);  // no such tank

    d.AddExhaust(0, 1, 6, 0.8, {0, 0, -3.6}, {0, 0, 1});
    // Offset and direction take their defaults, {0, 0, 0} and {0, 0, -1}.
    d.AddExhaust(1, 0, 1.5, 0.3);
    d.AddExhaust(2, 3, 1, 1);  // unknown form
    d.AddExhaust(9, 1, 1, 1);  // no such thruster

    d.AddMesh("Tug\\Hull", 1);
    d.AddMesh("Tug\\Bay", 3, 1);  // not loaded
    d.AddMesh("Tug\\Cockpit", 0x20004, 0, {0, 0.5, 2});

    d.dock.push_back({{0, 0, 3.3}, {0, 0, 1}, {0, 1, 0}});
    d.dock.push_back({{0, 1.5, 0}, {0, 1, 0}, {0, 0, 1}});

    d.AddSurface(0, -1, 0, 3.5, 14, 1.6, {0, 0, -0.5});
    d.AddSurface(0, -1, 1, 3.5, 6, 1.2, {0, 0, -0.5});
    d.AddSurface(1, -1, 0, 1.4, 1.2, 0, {0, 0, -3.2});
    // Names sequence 2, which does not exist in this definition either.
    d.AddSurface(1, 2, 1, 1.2, 0.8, 0, {0, 1.2, -3.2});
    d.AddSurface(2, -1, 0, 1.5, 0, 0, {0, 0, -3});
    d.AddSurface(7, -1, 0, 1, 1, 1, {0, 0, 0});
    return d;
}

TEST(Golden, RichAssemblyCallsInOrder) {
    Definition d = Rich();  // outlives the vessel
    TestRoot root(Reader::Fake);
    root.AddClass("Rig");
    d.Install();
    ASSERT_NE(hwhost::create_vessel("Tug1", "Rig"), nullptr);

    std::vector<std::string> actual;
    // Keeps only calls made during clbkSetClassCaps, written as "[Tug1] call(args)", without the
    // bracketed part when no vessel is recorded.
    for (const hwhost::JournalEntry &e : hwhost::journal())
        if (e.during == "clbkSetClassCaps")
            actual.push_back((e.vessel.empty() ? "" : "[" + e.vessel + "] ") + e.call + "(" +
                             e.args + ")");
    const std::string golden = std::string(HW_TEST_SOURCE_DIR) + "/golden/rich_assembly.txt";
    // Only the variable's presence counts, so HW_UPDATE_GOLDEN=0 rewrites the file as well. The
    // new file is then read back and compared as usual.
    if (std::getenv("HW_UPDATE_GOLDEN")) {
        std::string text;
        for (const std::string &line : actual) text += line + "\n";
        hw_test::write_file(golden, text);
    }
    const std::vector<std::string> expected = hw_test::read_lines(golden);
    // An empty list stops here and reports the path, before the full comparison.
    ASSERT_FALSE(expected.empty()) << golden;
    EXPECT_EQ(actual, expected);
}

}  // namespace
