// Helpers of the replay page's tests: the door sample run into a page, and
// the page's data read back.
#ifndef TOOLS_TESTS_REPLAY_TEST_UTIL_H
#define TOOLS_TESTS_REPLAY_TEST_UTIL_H

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "replay_page.h"
#include "tool_test_util.h"

// The door sample: the tug, K pressed before frame 1 (its cargo doors open
// over 8 s), run for this many frames of 0.05 s.
const long kDoorFrames = 170;

// Skips the test where hwsim was built without the replay page (no node or npm).
#define SKIP_WITHOUT_REPLAY_PAGE()   \
    if (!hwsim::replay_page_built()) \
    GTEST_SKIP() << "hwsim was built without the replay page (node or npm missing)"

// Runs the door sample with --replay PAGE and the extra arguments (quoted).
Outcome RunDoorSample(const Scratch &s, const std::string &page, const std::string &extra = "");

// The data a page holds; null when it has none or it is no JSON.
nlohmann::json PageData(const std::string &page);

// The floats of a base64 text in the page's data.
std::vector<float> Floats(const nlohmann::json &text);

// The positions of a group with the rest positions `rest` under a stored
// pose ({"m": map} or {"v": positions}).
std::vector<float> Posed(const nlohmann::json &pose, const std::vector<float> &rest);

// The fields of a CSV line without quotes.
std::vector<std::string> Split(const std::string &line);

#endif  // TOOLS_TESTS_REPLAY_TEST_UTIL_H
