// Binding the reader, the module's exports, and what a vessel deletes when it
// is stripped by Reload and when it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "definition.h"
#include "hw_version.h"
#include "platform/win.h"
#include "test_root.h"

namespace {

// Runs the module inside a simulated host and checks what each step leaves behind: message boxes,
// registered commands, exported values and the journal of host calls. A TestRoot chooses the kind
// of reader and has to exist before a vessel is created. The lifetime tests install one shared
// definition, create a vessel from it, then clear the journal, so that what they read afterwards
// comes from the teardown and not from the build.
TEST(Binding, WithoutReaderLibraryNoVesselAndNoMessage) {
    TestRoot root(Reader::None);
    root.AddClass("Rig");
    EXPECT_EQ(hwhost::create_vessel("R1", "Rig"), nullptr);
    EXPECT_EQ(hwhost::create_vessel("R2", "Rig"), nullptr);
    EXPECT_TRUE(hwhost::message_boxes().empty());
}

// Two creations are tried because the message has to appear once in the run, not once per failed
// vessel. The size is asserted before box 0 is read, since an empty list has no element to refer
// to.
TEST(Binding, ReaderWithoutExportShowsOneMessageAndMakesNoVessel) {
    TestRoot root(Reader::WithoutExport);
    root.AddClass("Rig");
    EXPECT_EQ(hwhost::create_vessel("R1", "Rig"), nullptr);
    EXPECT_EQ(hwhost::create_vessel("R2", "Rig"), nullptr);
    ASSERT_EQ(hwhost::message_boxes().size(), 1u);
    const auto &box = hwhost::message_boxes()[0];
    EXPECT_EQ(box.text, "trel interface error. Check installation for version mix-up.");
    EXPECT_EQ(box.caption, "Error!");
    EXPECT_EQ(box.type, MB_OK);
}

TEST(Binding, BoundReaderBuildsTheVesselAndRegistersTheEditor) {
    TestRoot root(Reader::Real);
    root.AddClass("Rig");
    ASSERT_NE(hwhost::create_vessel("R1", "Rig"), nullptr);
    EXPECT_TRUE(hwhost::message_boxes().empty());
    ASSERT_EQ(hwhost::commands().size(), 1u);
    EXPECT_EQ(hwhost::commands()[0].label, "Hullwright editor");
    EXPECT_EQ(hwhost::commands()[0].desc, "Hullwright editor");
    EXPECT_EQ(hwhost::commands()[0].context, nullptr);
    // The release goes to the log, so that a pilot's log says which build it came from.
    const std::vector<std::string> &log = hwhost::log_lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Hullwright module " HW_VERSION), log.end());
    hwhost::reset();
    EXPECT_TRUE(hwhost::commands().empty());
}

// The date and version exports, read from the loaded module itself.
TEST(Exports, ModuleDateAndVersion) {
    TestRoot root(Reader::Real);
    HMODULE module = LoadLibraryA("modules\\hullwright.dll");
    ASSERT_NE(module, nullptr);
    auto date = reinterpret_cast<const char *(*)()>(
        reinterpret_cast<void *>(GetProcAddress(module, "ModuleDate")));
    auto version = reinterpret_cast<int (*)()>(
        reinterpret_cast<void *>(GetProcAddress(module, "GetModuleVersion")));
    ASSERT_NE(date, nullptr);
    ASSERT_NE(version, nullptr);
    EXPECT_STREQ(date(), "May 19 2013");
    EXPECT_EQ(version(), 100830);
    // The second call is what gives the count below its meaning: after a single call, one Date2Int
    // would not show that the value is kept.
    EXPECT_EQ(version(), 100830);
    EXPECT_EQ(CountCalls("Date2Int"), 1);  // computed once
    FreeLibrary(module);
}

// A definition that makes one host object of every kind the teardown deletes.
Definition EveryKind() {
    Definition d;
    // Two resources here mean two DelPropellantResource calls in the tests below; changing any
    // entry of this definition means changing their expected counts.
    d.prop = {{100}, {50}};
    d.AddThruster({0, 0, -2}, {0, 0, 1}, 0, {0});
    d.AddThruster({0, 0, 2}, {0, 0, -1}, 1, {1, 3});
    d.AddExhaust(0, 1, 4, 1, {0, 0, -3}, {0, 0, -1});
    d.AddExhaust(1, 0, 2, 0.5);
    // Three meshes are defined but the tests expect two DelMesh calls, so one of them leaves
    // nothing to delete.
    d.AddMesh("Hull", 1);
    d.AddMesh("Skip", 1, 1);
    d.AddMesh("Cabin", 4);
    d.AddAttachment(1, "XS", {0, -1, 0}, {0, -1, 0}, {0, 0, 1});
    d.AddAttachment(0, "XS", {0, 1, 0}, {0, 1, 0}, {0, 0, 1});
    // Surfaces have no entry among the deletion calls. Reload removes them through its three Clear
    // calls, and the Reload test first requires that exactly one drag element came from them.
    d.AddSurface(0, -1, 0, 2, 10, 3, {0, 0, 0});
    d.AddSurface(1, -1, 0, 0.1, 1, 0, {0, 0, -4});
    d.AddSurface(2, -1, 0, 3, 0, 0, {0, 0, -4});
    return d;
}

// Calls not named here are ignored by the tests, so a new kind of deletion has to be added to be
// noticed. DelAnimation is listed though no test expects it: one such call would make the ordered
// comparison fail.
const std::vector<std::string> kDeletions = {
    "DelAttachment", "DelPropellantResource", "DelThruster", "DelThrusterGroup", "DelExhaust",
    "DelMesh",       "DelAnimation",
};

// Groups the argument texts by call name. Order survives within one kind but not between kinds,
// and a call that was never made has no key, so an empty map means that nothing was deleted.
std::map<std::string, std::vector<std::string>> DeletionsOf(const std::string &vessel) {
    std::map<std::string, std::vector<std::string>> out;
    for (const auto &e : hwhost::journal())
        if (e.vessel == vessel &&
            std::find(kDeletions.begin(), kDeletions.end(), e.call) != kDeletions.end())
            out[e.call].push_back(e.args);
    return out;
}

// Members are destroyed in reverse order of declaration, so root ends before def; swapping the two
// would break the lifetime noted at def. The constructor body runs after both exist and may use
// root.
class Lifetime : public ::testing::Test {
  protected:
    Lifetime() { root.AddClass("Rig"); }
    Definition def = EveryKind();  // outlives the vessels
    TestRoot root{Reader::Fake};
};

TEST_F(Lifetime, DestructionDeletesEveryObjectOnceInOrder) {
    def.Install();
    hwhost::Vessel *v = hwhost::create_vessel("R1", "Rig");
    ASSERT_NE(v, nullptr);
    hwhost::clear_journal();
    Destroy(v);
    std::vector<std::string> calls;
    for (const auto &e : hwhost::journal())
        if (e.vessel == "R1") calls.push_back(e.call);
    // Fourteen calls: two each of attachments, resources, thrusters, exhausts and meshes, and four
    // groups. The kinds must come in this order, with thrusters before their groups.
    const std::vector<std::string> expected = {
        "DelAttachment",
        "DelAttachment",
        "DelPropellantResource",
        "DelPropellantResource",
        "DelThruster",
        "DelThruster",
        "DelThrusterGroup",
        "DelThrusterGroup",
        "DelThrusterGroup",
        "DelThrusterGroup",
        "DelExhaust",
        "DelExhaust",
        "DelMesh",
        "DelMesh",
    };
    std::vector<std::string> deletions;
    for (const std::string &c : calls)
        if (std::find(kDeletions.begin(), kDeletions.end(), c) != kDeletions.end())
            deletions.push_back(c);
    EXPECT_EQ(deletions, expected);
    // Count and order could be right with a wrong handle, so the argument texts are searched as
    // well.
    for (const auto &[call, args] : DeletionsOf("R1"))
        for (const std::string &a : args) EXPECT_EQ(a.find("unknown"), std::string::npos) << call;
}

// Reload strips the vessel (aerodynamic elements first, so that no drag
// element points into the freed sequence table); the later destruction
// deletes nothing more.
TEST_F(Lifetime, ReloadThenDestructionDeletesEachObjectExactlyOnce) {
    def.Install();
    hwhost::Vessel *v = hwhost::create_vessel("R1", "Rig");
    ASSERT_NE(v, nullptr);
    // Without this check the empty drag list after Reload would prove nothing.
    ASSERT_EQ(v->drag_elements.size(), 1u);
    hwhost::set_focus(v);
    ASSERT_TRUE(hwhost::invoke_command("Hullwright editor"));
    ASSERT_EQ(hwhost::open_dialogs().size(), 1u);
    hwhost::clear_journal();
    hwhost::press_control(hwhost::open_dialogs()[0]->hwnd, 1003);

    EXPECT_TRUE(v->airfoils.empty());
    EXPECT_TRUE(v->control_surfaces.empty());
    EXPECT_TRUE(v->drag_elements.empty());
    EXPECT_TRUE(v->thrusters.empty());
    EXPECT_TRUE(v->groups.empty());  // a group deleted without its thrusters is gone too
    EXPECT_TRUE(v->propellants.empty());
    EXPECT_TRUE(v->exhausts.empty());
    EXPECT_TRUE(v->meshes.empty());
    EXPECT_TRUE(v->attachments.empty());
    // This list is not filtered by kind, so any other call made ahead of the three clears would
    // shift them and fail the test.
    const auto calls = CallsOf("R1");
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], "ClearAirfoilDefinitions()");
    EXPECT_EQ(calls[1], "ClearControlSurfaceDefinitions()");
    EXPECT_EQ(calls[2], "ClearVariableDragElements()");
    const auto afterReload = DeletionsOf("R1");
    const std::map<std::string, size_t> counts = {
        {"DelAttachment", 2}, {"DelPropellantResource", 2},
        {"DelThruster", 2},   {"DelThrusterGroup", 4},
        {"DelExhaust", 2},    {"DelMesh", 2},
    };
    for (const auto &[call, n] : counts) {
        // at() throws for a missing key, so the presence of the kind is asserted first.
        ASSERT_EQ(afterReload.count(call), 1u) << call;
        EXPECT_EQ(afterReload.at(call).size(), n) << call;
        for (const std::string &a : afterReload.at(call))
            EXPECT_EQ(a.find("unknown"), std::string::npos) << call;
    }
    // Each of the four groups is deleted once, by its own handle, keeping its
    // thrusters (they were deleted just before).
    const auto &groupDeletions = afterReload.at("DelThrusterGroup");
    // A set drops repeats: deleting one group twice and missing another would still give four
    // calls, but only three different texts.
    EXPECT_EQ(std::set<std::string>(groupDeletions.begin(), groupDeletions.end()).size(), 4u);
    for (const std::string &a : groupDeletions)
        EXPECT_NE(a.find(", false"), std::string::npos) << a;

    // A second Reload and the destruction find empty tables.
    hwhost::clear_journal();
    hwhost::press_control(hwhost::open_dialogs()[0]->hwnd, 1003);
    // A stripped vessel also has to get through a time step before it is destroyed.
    hwhost::step(0.1);
    Destroy(v);
    EXPECT_TRUE(DeletionsOf("R1").empty());
}

// ovcInit and ovcExit without clbkSetClassCaps between them.
TEST_F(Lifetime, VesselDestroyedBeforeAssemblyDeletesNothing) {
    def.Install();
    hwhost::Vessel *host = hwhost::create_vessel("R1", "Rig");
    ASSERT_NE(host, nullptr);
    HMODULE module = LoadLibraryA("modules\\hullwright.dll");
    ASSERT_NE(module, nullptr);
    auto init = reinterpret_cast<VESSEL *(*)(OBJHANDLE, int)>(
        reinterpret_cast<void *>(GetProcAddress(module, "ovcInit")));
    auto exit = reinterpret_cast<void (*)(VESSEL *)>(
        reinterpret_cast<void *>(GetProcAddress(module, "ovcExit")));
    ASSERT_TRUE(init && exit);
    hwhost::clear_journal();
    // The new object shares the handle of the vessel already built, so a deletion made by mistake
    // could reach that vessel's objects; its two thrusters are counted at the end for this reason.
    VESSEL *fresh = init(host->iface->GetHandle(), 1);
    ASSERT_NE(fresh, nullptr);
    exit(fresh);
    // A null vessel has to be accepted as well, again without any deletion.
    exit(nullptr);
    EXPECT_TRUE(DeletionsOf("R1").empty());
    EXPECT_EQ(host->thrusters.size(), 2u);
    FreeLibrary(module);
}

}  // namespace
