// Small checks shared by the module's payload and crew tests.
#ifndef MODULE_TESTS_CHECKS_H
#define MODULE_TESTS_CHECKS_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hwhost/control.h"
#include "vh3data.h"

inline void ExpectNear(const VECTOR3 &got, const VECTOR3 &want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.z, want.z, 1e-9);
}

// The scenario lines of the definition data, as the host was asked to write
// them ("\"ITEM\", \"VALUE\"").
inline std::vector<std::string> ScenarioLinesOf(VH3Data &data) {
    hwhost::clear_journal();
    data.WriteScenarioLines(nullptr);
    std::vector<std::string> lines;
    for (const auto &e : hwhost::calls_named("oapiWriteScenario_string")) lines.push_back(e.args);
    return lines;
}

#endif
