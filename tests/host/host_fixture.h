// A fresh simulator root per test: a copy of tests/host/root in a temporary
// folder (so that logs and saved scenarios never land in the source tree),
// the build tree's modules/ on the library search path, an empty world.
#ifndef HW_TESTS_HOST_FIXTURE_H
#define HW_TESTS_HOST_FIXTURE_H

#include <gtest/gtest.h>

#include <string>

#include "hwhost/control.h"

class HostTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes text to a file below the root; returns its path.
    std::string write(const std::string &relative, const std::string &text);
    std::string read(const std::string &relative);
    // Loads a scenario from text (written to Scenarios/<name>); fails the test on error.
    void load_text(const std::string &text, const std::string &name = "t.scn");
    std::vector<std::string> log_since(size_t first);

    std::string root_;
    std::string previous_dir_;
};

// A host test with one vessel "P" of the class without module.
class PlainVesselTest : public HostTest {
  protected:
    void SetUp() override {
        HostTest::SetUp();
        v_ = hwhost::create_vessel("P", "Plain");
        ASSERT_NE(v_, nullptr);
        vi_ = v_->iface;
    }
    hwhost::Vessel *v_ = nullptr;
    VESSEL *vi_ = nullptr;
};

#endif  // HW_TESTS_HOST_FIXTURE_H
