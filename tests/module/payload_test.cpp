// Payloads: their sections, drawing and mass, release as vessels of their own
// and the payload-count line, on a carrier in the host world.
#include "payload/payload.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "checks.h"
#include "hwhost/control.h"
#include "test_root.h"
#include "vh3data.h"

namespace {

const char kDefinition[] = ".\\Config\\Payloads.ini";

// A carrier of a class without module (the host's default vessel) and the
// definition data of the test, which reads its payload sections from text.
class PayloadTest : public ::testing::Test {
  protected:
    PayloadTest() {
        root.Write("Config/Vessels/Carrier.cfg", "ClassName = Carrier\n");
        root.Write("Config/Vessels/Crate.cfg", "ClassName = Crate\n");
    }
    void Load(const std::string &sections, const VESSELSTATUS2 *status = nullptr) {
        root.Write("Config/Payloads.ini", sections);
        carrier = hwhost::create_vessel("C1", "Carrier", status);
        ASSERT_NE(carrier, nullptr);
        carrier->iface->SetEmptyMass(2000);  // kg
        data = std::make_unique<VH3Data>();
        data->LoadDefinition(carrier->iface, kDefinition, nullptr);
    }

    TestRoot root{Reader::None};
    hwhost::Vessel *carrier = nullptr;
    std::unique_ptr<VH3Data> data;  // goes before the root ends the run
};

TEST_F(PayloadTest, SectionsUpToTheFirstGapWithTheirDefaults) {
    Load(
        "[PAYLOAD_0]\nMESHNAME = box;lid\nOFF = (0,0,1)\nMASS = 500\n"
        "[PAYLOAD_1]\nMESHNAME = a;;b\nOFF = (1,2,3);(4,5,6)\nNAME = Probe\nMODULE = Crate\n"
        "SPEED = (0,0,2)\nROT_SPEED = (0.1,0,0)\n"
        "[PAYLOAD_3]\nMESHNAME = never\n");
    ASSERT_EQ(data->payloads.size(), 2u);
    const VH3Data::Payload &p0 = *data->payloads[0];
    EXPECT_EQ(p0.meshNames, (std::vector<std::string>{"box", "lid"}));
    ASSERT_EQ(p0.offsets.size(), 2u);
    ExpectNear(p0.offsets[0], _V(0, 0, 1));
    ExpectNear(p0.offsets[1], _V(0, 0, 0));
    EXPECT_EQ(p0.name, "box");
    EXPECT_EQ(p0.className, "Voidhull\\Voidhull3");
    EXPECT_EQ(p0.mass, 500);
    ExpectNear(p0.speed, _V(0, 0, 0));
    const VH3Data::Payload &p1 = *data->payloads[1];
    EXPECT_EQ(p1.meshNames, (std::vector<std::string>{"a", "", "b"}));  // the empty piece stays
    ASSERT_EQ(p1.offsets.size(), 3u);
    ExpectNear(p1.offsets[1], _V(4, 5, 6));
    ExpectNear(p1.offsets[2], _V(0, 0, 0));
    EXPECT_EQ(p1.name, "Probe");
    EXPECT_EQ(p1.className, "Crate");
    ExpectNear(p1.speed, _V(0, 0, 2));
    ExpectNear(p1.rotationSpeed, _V(0.1, 0, 0));
    EXPECT_EQ(p1.owner, carrier->iface);
}

TEST_F(PayloadTest, ASectionWithoutMeshNameEndsTheList) {
    const char *texts[] = {
        "[PAYLOAD_0]\nMESHNAME =\n[PAYLOAD_1]\nMESHNAME = box\n",
        "[PAYLOAD_0]\nMASS = 5\n[PAYLOAD_1]\nMESHNAME = box\n",
        "[PAYLOAD_1]\nMESHNAME = box\n",
    };
    for (const char *text : texts) {
        Load(text);
        EXPECT_TRUE(data->payloads.empty()) << text;
        data.reset();
        hwhost::reset();
    }
}

TEST_F(PayloadTest, ShownPayloadsAreDrawnAndWeighed) {
    Load(
        "[PAYLOAD_0]\nMESHNAME = box;lid\nOFF = (0,0,1)\nMASS = 500\n"
        "[PAYLOAD_1]\nMESHNAME = pod\nOFF = (0,2,0)\nMASS = 250.5\n");
    data->ShowPayloads();
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2750.5);
    ASSERT_EQ(carrier->meshes.size(), 3u);
    const char *names[] = {"box", "lid", "pod"};
    const VECTOR3 offsets[] = {{0, 0, 1}, {0, 0, 0}, {0, 2, 0}};
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_NE(carrier->meshes[i].mesh, nullptr);
        EXPECT_EQ(carrier->meshes[i].mesh->name, names[i]);
        ExpectNear(carrier->meshes[i].ofs, offsets[i]);
        EXPECT_EQ(carrier->meshes[i].visibility, 3);
    }
    EXPECT_EQ(data->payloads[0]->meshIndexes.size(), 2u);
}

// The carrier looks along global +x (arot b = -90 degrees turns its +z to +x
// and its +x to -z), at (100, 0, 0), moving at (0, 10, 0), spinning 0.5 rad/s
// about its z axis.
TEST_F(PayloadTest, ReleasedVesselStartsAtTheRotatedOffsetAndSpeed) {
    VESSELSTATUS2 vs;
    std::memset(&vs, 0, sizeof vs);
    vs.version = 2;
    vs.rpos = _V(100, 0, 0);
    vs.rvel = _V(0, 10, 0);
    vs.arot = _V(0, -std::acos(0.0), 0);
    vs.vrot = _V(0, 0, 0.5);
    Load(
        "[PAYLOAD_0]\nMESHNAME = box;lid\nOFF = (1,0,2)\nMASS = 500\nNAME = Probe\n"
        "MODULE = Crate\nSPEED = (0,0,2)\nROT_SPEED = (0.1,0,0)\n",
        &vs);
    data->ShowPayloads();
    data->ReleaseNextPayload();
    const hwhost::Vessel *p = hwhost::find_vessel("Probe");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->class_name, "Crate");
    ExpectNear(p->pos, _V(102, 0, -1));
    ExpectNear(p->vel, _V(2, 10, 0));
    ExpectNear(p->vrot, _V(0.1, 0, 0.5));
    ExpectNear(mul(p->rot, _V(0, 0, 1)), _V(1, 0, 0));  // the carrier's orientation
    EXPECT_EQ(p->status, 0);
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2000);
    EXPECT_TRUE(carrier->meshes.empty());
    EXPECT_EQ(data->releasedCount, 1);
}

TEST_F(PayloadTest, EachReleaseTakesTheNextPayloadUntilNoneIsLeft) {
    Load(
        "[PAYLOAD_0]\nMESHNAME = a\nMODULE = Crate\n[PAYLOAD_1]\nMESHNAME = b\nMODULE = Crate\n"
        "[PAYLOAD_2]\nMESHNAME = c\nMODULE = Crate\n");
    data->ShowPayloads();
    EXPECT_EQ(ScenarioLinesOf(*data), std::vector<std::string>{"\"CURRENT_PAYLOAD\", \"0\""});
    for (int i = 0; i < 4; ++i) data->ReleaseNextPayload();
    ASSERT_EQ(hwhost::vessels().size(), 4u);
    EXPECT_EQ(hwhost::vessels()[1]->name, "a");
    EXPECT_EQ(hwhost::vessels()[2]->name, "b");
    EXPECT_EQ(hwhost::vessels()[3]->name, "c");
    EXPECT_EQ(data->releasedCount, 3);
    EXPECT_EQ(ScenarioLinesOf(*data), std::vector<std::string>{"\"CURRENT_PAYLOAD\", \"3\""});
}

// A count line takes released payloads off the carrier; a second line, or
// one after a release, hides nothing twice and brings nothing back.
TEST_F(PayloadTest, CountLinesHideOnlyPayloadsStillCarried) {
    Load(
        "[PAYLOAD_0]\nMESHNAME = a;b\nMASS = 500\nMODULE = Crate\n"
        "[PAYLOAD_1]\nMESHNAME = c\nMASS = 300\nMODULE = Crate\n");
    data->ShowPayloads();
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2800);
    hwhost::clear_journal();
    EXPECT_TRUE(data->ReadScenarioLine("CURRENT_PAYLOAD 1"));
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2300);
    EXPECT_EQ(CountCalls("DelMesh"), 2);
    EXPECT_TRUE(data->ReadScenarioLine("current_payload 1"));
    EXPECT_TRUE(data->ReadScenarioLine("CURRENT_PAYLOAD 0"));
    EXPECT_EQ(data->releasedCount, 1);
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2300);
    EXPECT_EQ(CountCalls("DelMesh"), 2);

    data->ReleaseNextPayload();  // payload 1 leaves: the count is 2
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2000);
    EXPECT_TRUE(data->ReadScenarioLine("CURRENT_PAYLOAD -1"));
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2000);
    EXPECT_EQ(CountCalls("DelMesh"), 3);
    data->ReleaseNextPayload();  // nothing left
    EXPECT_EQ(CountCalls("oapiCreateVesselEx"), 1);
}

TEST_F(PayloadTest, ACountAboveTheListTakesEveryPayloadOff) {
    for (const char *line : {"CURRENT_PAYLOAD 5", "CURRENT_PAYLOAD -1"}) {
        Load("[PAYLOAD_0]\nMESHNAME = a\nMASS = 500\n[PAYLOAD_1]\nMESHNAME = b\nMASS = 300\n");
        data->ShowPayloads();
        EXPECT_TRUE(data->ReadScenarioLine(line));
        EXPECT_EQ(data->releasedCount, 2) << line;
        EXPECT_DOUBLE_EQ(carrier->empty_mass, 2000) << line;
        EXPECT_TRUE(carrier->meshes.empty()) << line;
        data.reset();
        hwhost::reset();
    }
}

// The release does not look at what the host made of it: a class without
// configuration is reported by the host, and the payload has left all the same.
TEST_F(PayloadTest, ReleaseOfAClassWithoutConfigurationMakesNoVessel) {
    Load("[PAYLOAD_0]\nMESHNAME = a\nMASS = 500\nMODULE = Nowhere\n");
    data->ShowPayloads();
    data->ReleaseNextPayload();
    EXPECT_EQ(hwhost::vessels().size(), 1u);
    EXPECT_NE(LogText().find("vessel class \"Nowhere\" of vessel \"a\" has no class configuration"),
              std::string::npos)
        << LogText();
    // The payload stays aboard, mass and all, and is the next to go again.
    EXPECT_NE(LogText().find("payload \"a\" of class \"Nowhere\" could not become a vessel: it "
                             "stays aboard"),
              std::string::npos)
        << LogText();
    EXPECT_EQ(data->releasedCount, 0);
    EXPECT_DOUBLE_EQ(carrier->empty_mass, 2500);
    ASSERT_EQ(hwhost::refused_vessels().size(), 1u);
    EXPECT_NE(hwhost::refused_vessels()[0].find("\"Nowhere\""), std::string::npos);
}

}  // namespace
