// A vessel object of the module's class on a host vessel, driven by the test
// itself: the host vessel is made from an empty definition, then the object
// takes the records of `def` and builds the parts a test asks for. Engine,
// key and scenario steps can so be called one at a time, whatever the host's
// frame order.
#ifndef MODULE_TESTS_DRIVEN_VESSEL_H
#define MODULE_TESTS_DRIVEN_VESSEL_H

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definition.h"
#include "hullwright.h"
#include "test_root.h"

class DrivenVessel : public ::testing::Test {
  public:  // a rig: the cases of a table build one each
    DrivenVessel() {
        root.AddClass("Rig");
        empty.Install();
        host = hwhost::create_vessel("R1", "Rig");
    }
    // The records of def, the modes reset, the grapple point and the animations.
    void Build() {
        ASSERT_NE(host, nullptr) << LogText();
        vessel = std::make_unique<Hullwright>(host->iface->GetHandle(), 1, nullptr);
        def.Records(vessel->data.general, vessel->data.arrays);
        vessel->ResetModes();
        vessel->SetupGrapplePoint();
        hwhost::clear_journal();
        vessel->BuildAnimations();
    }
    AnimEntry &Seq(int i) { return vessel->animTable[i]; }
    // The arguments of each SetAnimation call since the journal was cleared.
    std::vector<std::string> SetAnimationCalls() const {
        std::vector<std::string> out;
        for (const hwhost::JournalEntry &e : hwhost::calls_named("SetAnimation"))
            out.push_back(e.args);
        return out;
    }

    Definition empty, def;  // outlive the vessels the root's run holds
    TestRoot root{Reader::Fake};
    hwhost::Vessel *host = nullptr;
    std::unique_ptr<Hullwright> vessel;
};

#endif
