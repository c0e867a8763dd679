// Vessel classes are found under Config\ and modules under modules\ only: a
// name that climbs out of its folder is refused with a message, never read
// or loaded from where it points.
#include "host_fixture.h"
#include "orbiter_api.h"

using namespace hwhost;

namespace {

class OutsideRootTest : public HostTest {
  protected:
    bool logged(const std::string &words) {
        for (const std::string &line : log_lines())
            if (line.find(words) != std::string::npos) return true;
        return false;
    }
};

// A class configuration planted in the root, beside Config\, with a module
// that would load: "..\Planted" reaches it from Config\.
TEST_F(OutsideRootTest, ClassNamesThatLeaveConfigAreRefused) {
    write("Planted.cfg", "ClassName = Planted\nModule = hwtestvessel\n");
    write("Scenarios/out.scn",
          "BEGIN_SHIPS\nA:TestVessel\nEND\nB:..\\Planted\nEND\nEND_SHIPS\n");
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/out.scn", &err));
    EXPECT_EQ(err.line, 4);
    EXPECT_NE(err.message.find("vessel class \"..\\Planted\" of vessel \"B\" names a file "
                               "outside the Config folder: refused"),
              std::string::npos)
        << err.text();
    EXPECT_TRUE(vessels().empty());
    EXPECT_TRUE(class_config_file("..\\Planted").empty());
    EXPECT_TRUE(class_config_file("../Planted").empty());
    EXPECT_FALSE(class_config_file("TestVessel").empty());
}

// What a module asks for at run time (a payload's class) is refused alike.
TEST_F(OutsideRootTest, ACreatedVesselOfAClassOutsideConfigIsNotMade) {
    write("Planted.cfg", "ClassName = Planted\nModule = hwtestvessel\n");
    for (const char *cls : {"../Planted", "Vessels\\..\\..\\Planted"}) {
        EXPECT_EQ(oapiCreateVesselEx("Pod", cls, nullptr), nullptr) << cls;
        EXPECT_TRUE(logged(std::string("vessel class \"") + cls +
                           "\" of vessel \"Pod\" names a file outside the Config folder"))
            << cls;
    }
    EXPECT_TRUE(vessels().empty());
}

// The build's test module is reachable as "..\modules\hwtestvessel" from a
// modules folder; a name that leaves the folder is not loaded even so.
TEST_F(OutsideRootTest, ModuleNamesThatLeaveModulesAreNotLoaded) {
    write("Config/Climber.cfg", "ClassName = Climber\nModule = ..\\modules\\hwtestvessel\n");
    write("Scenarios/climb.scn", "BEGIN_SHIPS\nC:Climber\nEND\nEND_SHIPS\n");
    ScenarioError err;
    EXPECT_FALSE(load_scenario("Scenarios/climb.scn", &err));
    EXPECT_NE(err.message.find("the module \"..\\modules\\hwtestvessel\" of vessel class "
                               "\"Climber\" names a file outside the modules folder"),
              std::string::npos)
        << err.text();
    EXPECT_TRUE(logged("module \"..\\modules\\hwtestvessel\" names a file outside the modules "
                       "folder: not loaded"));
    EXPECT_EQ(oapiCreateVesselEx("C2", "Climber", nullptr), nullptr);
    EXPECT_TRUE(vessels().empty());
}

}  // namespace
