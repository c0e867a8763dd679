// A vessel of the module built from hand-made records, reached as the
// Hullwright object itself, beside vessels without module that stand where a
// test puts them, with the points a test gives them.
#ifndef MODULE_TESTS_GRAPPLE_FIXTURE_H
#define MODULE_TESTS_GRAPPLE_FIXTURE_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "definition.h"
#include "hullwright.h"
#include "test_root.h"

class GrappleFixture : public ::testing::Test {
  protected:
    GrappleFixture() {
        root.AddClass("Rig");
        root.Write("Config/Vessels/Plain.cfg", "ClassName = Plain\n");
    }
    // The module's vessel "R1" at the origin, size 10 m.
    Hullwright *Build() {
        def.Install();
        rig = hwhost::create_vessel("R1", "Rig");
        EXPECT_NE(rig, nullptr) << LogText();
        rig->size = 10;
        return static_cast<Hullwright *>(rig->iface);
    }
    // A vessel without module, with points by which it hangs on a parent at
    // the given positions (direction -z, rotation reference +y).
    hwhost::Vessel *Target(const std::string &name, VECTOR3 pos, double size,
                           std::initializer_list<VECTOR3> points) {
        hwhost::Vessel *t = hwhost::create_vessel(name, "Plain");
        EXPECT_NE(t, nullptr) << LogText();
        t->pos = pos;
        t->size = size;
        for (const VECTOR3 &p : points)
            t->iface->CreateAttachment(true, p, _V(0, 0, -1), _V(0, 1, 0), "T");
        return t;
    }
    // The index among the target's to-parent points of the point that hangs
    // on a parent, or -1 when it hangs on none.
    static int HangingPoint(hwhost::Vessel *t) {
        for (DWORD j = 0; j < t->iface->AttachmentCount(true); ++j)
            if (t->iface->GetAttachmentStatus(t->iface->GetAttachmentHandle(true, j)))
                return int(j);
        return -1;
    }

    Definition def;  // outlives the vessels the root's run holds
    TestRoot root{Reader::Fake};
    hwhost::Vessel *rig = nullptr;
};

#endif
