// The life of a module and its vessels: loading once, InitLib and InitModule,
// ovcInit and clbkSetClassCaps per vessel, ovcExit, ExitModule at the end.
#include <algorithm>

#include "host_fixture.h"

using namespace hwhost;

namespace {

class LifecycleTest : public HostTest {};

// Calls and callbacks of the journal, as "call" or "call<during>".
std::vector<std::string> sequence(const std::vector<std::string> &wanted) {
    std::vector<std::string> out;
    for (const JournalEntry &e : journal())
        if (std::find(wanted.begin(), wanted.end(), e.call) != wanted.end())
            out.push_back(e.call + (e.during.empty() ? "" : "<" + e.during + ">"));
    return out;
}

TEST_F(LifecycleTest, ModuleLoadsOnceAndEveryVesselGoesThroughItsCallbacks) {
    ASSERT_NE(create_vessel("A", "TestVessel"), nullptr);
    ASSERT_NE(create_vessel("B", "DeepTest"), nullptr);  // found in Config\Vessels, same module
    EXPECT_EQ(std::count(log_lines().begin(), log_lines().end(), "testvessel: InitModule"), 1);
    EXPECT_EQ(sequence({"InitLib", "oapiRegisterCustomCmd", "SetSize"}),
              (std::vector<std::string>{"InitLib", "oapiRegisterCustomCmd<InitModule>",
                                        "SetSize<clbkSetClassCaps>", "SetSize<clbkSetClassCaps>"}));
    Vessel *a = find_vessel("A");
    EXPECT_EQ(a->class_name, "TestVessel");
    EXPECT_DOUBLE_EQ(a->size, 5.0);
    EXPECT_DOUBLE_EQ(a->empty_mass, 1000.0);
    EXPECT_EQ(focus(), a);  // the first vessel takes the focus

    clear_journal();
    end_run();
    EXPECT_EQ(vessels().size(), 0u);
    EXPECT_EQ(log_lines().back(), "testvessel: ExitModule");
    EXPECT_EQ(sequence({"oapiUnregisterCustomCmd", "DelThruster"}),
              (std::vector<std::string>{"oapiUnregisterCustomCmd<ExitModule>"}));
    EXPECT_TRUE(commands().empty());
}

TEST_F(LifecycleTest, RefusedVesselLeavesNoVesselAndALogLine) {
    EXPECT_EQ(create_vessel("Refused1", "TestVessel"), nullptr);
    EXPECT_EQ(find_vessel("Refused1"), nullptr);
    EXPECT_EQ(log_lines().back(),
              "ovcInit of module \"hwtestvessel\" gave no vessel for \"Refused1\"");
    EXPECT_TRUE(calls_named("SetSize").empty());
}

TEST_F(LifecycleTest, ClassWithoutModuleIsAHostVessel) {
    Vessel *v = create_vessel("P", "Plain");
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->module, nullptr);
    EXPECT_EQ(v->iface->Version(), 2);
    step(0.1);  // the default callbacks run without a module
    EXPECT_EQ(v->iface->GetName(), std::string("P"));
}

TEST_F(LifecycleTest, MissingModuleFileIsLoggedAndCreatesNothing) {
    EXPECT_EQ(create_vessel("X", "Broken"), nullptr);
    EXPECT_EQ(log_lines().back(), "module \"modules\\nosuchmodule.dll\" could not be loaded");
}

TEST_F(LifecycleTest, SecondVesselOfTheSameNameIsRefused) {
    ASSERT_NE(create_vessel("A", "TestVessel"), nullptr);
    EXPECT_EQ(create_vessel("A", "TestVessel"), nullptr);
    EXPECT_EQ(vessels().size(), 1u);
}

TEST_F(LifecycleTest, ModuleCreatesVesselsThroughTheHost) {
    ASSERT_NE(create_vessel("A", "TestVessel"), nullptr);
    key_event(OAPI_KEY_J, true);  // the test vessel releases a pod 10 m ahead
    step(0.1);
    Vessel *pod = find_vessel("A-pod1");
    ASSERT_NE(pod, nullptr);
    EXPECT_NEAR(pod->pos.z, 10.0, 1e-9);
    EXPECT_EQ(calls_named("oapiCreateVesselEx").size(), 1u);
}

using LifecycleDeathTest = LifecycleTest;

TEST_F(LifecycleDeathTest, ClassWithoutConfigurationEndsTheRun) {
    EXPECT_EXIT(create_vessel("X", "NoSuchClass"), ::testing::ExitedWithCode(1),
                "vessel class \"NoSuchClass\" of vessel \"X\" has no class configuration file");
}

}  // namespace
