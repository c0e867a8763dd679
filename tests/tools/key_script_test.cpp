// hwsim run's key scripts: names to scan codes, actions, and faults with their line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "orbiter_api.h"
#include "run_keys.h"
#include "test_files.h"

namespace {

using hwsim::KeyAction;

// Puts the text in a temporary file, as read_key_script takes a path. The result is kept until the
// file is removed, so a refused script leaves no file behind either.
bool read_script(const std::string &text, std::vector<KeyAction> &actions, std::string &error) {
    // The process id keeps test processes that run at the same time from writing over each other's
    // file.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("hw_keys_" + std::to_string(::getpid()) + ".keys"))
                           .string();
    hw_test::write_file(path, text);
    bool ok = hwsim::read_key_script(path, actions, error);
    std::remove(path.c_str());
    return ok;
}

TEST(KeyScript, NamesMapToScanCodes) {
    struct {
        const char *name;
        unsigned code;
    } rows[] = {{"J", OAPI_KEY_J},
                {"j", OAPI_KEY_J},
                {"1", OAPI_KEY_1},
                {"0", OAPI_KEY_0},
                {"Space", OAPI_KEY_SPACE},
                {"NUMPAD4", OAPI_KEY_NUMPAD4},
                {"Shift", OAPI_KEY_LSHIFT},
                {"RAlt", OAPI_KEY_RALT},
                {"Ctrl", OAPI_KEY_LCONTROL},
                {"M", OAPI_KEY_M},
                {"Q", OAPI_KEY_Q},
                {"F12", OAPI_KEY_F12},
                {"Enter", OAPI_KEY_RETURN},
                {"esc", OAPI_KEY_ESCAPE},
                {"Backspace", OAPI_KEY_BACK},
                {"PageDown", OAPI_KEY_NEXT},
                {"RCtrl", OAPI_KEY_RCONTROL},
                // the simulator's names, without OAPI_KEY_, in any case
                {"ADD", OAPI_KEY_ADD},
                {"add", OAPI_KEY_ADD},
                {"Subtract", OAPI_KEY_SUBTRACT},
                {"MULTIPLY", OAPI_KEY_MULTIPLY},
                {"divide", OAPI_KEY_DIVIDE},
                {"DECIMAL", OAPI_KEY_DECIMAL},
                {"numpad0", OAPI_KEY_NUMPAD0},
                {"NUMPAD9", OAPI_KEY_NUMPAD9},
                {"DELETE", OAPI_KEY_DELETE},
                {"INSERT", OAPI_KEY_INSERT},
                {"COMMA", OAPI_KEY_COMMA},
                {"PERIOD", OAPI_KEY_PERIOD},
                {"LCONTROL", OAPI_KEY_LCONTROL},
                {"RCONTROL", OAPI_KEY_RCONTROL},
                {"LALT", OAPI_KEY_LALT},
                {"APOSTROPHE", OAPI_KEY_APOSTROPHE},
                {"Back", OAPI_KEY_BACK},
                {"PRIOR", OAPI_KEY_PRIOR},
                {"Next", OAPI_KEY_NEXT},
                {"CAPITAL", OAPI_KEY_CAPITAL},
                {"OEM_102", 0x56},
                {"SYSRQ", 0xB7},
                {"PAUSE", 0xC5},
                {"NUMPADENTER", OAPI_KEY_NUMPADENTER},
                {"OAPI_KEY_ADD", 0},
                {"NumpadPlus", 0},
                {"Hyper", 0},
                {"", 0},
                {"JJ", 0}};
    for (const auto &r : rows) EXPECT_EQ(hwsim::key_code(r.name), r.code) << r.name;
}

// Every name key_name prints reads back as its code, so a line that hwsim
// prints can be pasted into a script.
TEST(KeyScript, PrintedNamesReadBack) {
    for (unsigned code = 1; code < 256; ++code) {
        std::string name = hwsim::key_name(code);
        if (name.rfind("0x", 0) == 0) continue;
        EXPECT_EQ(hwsim::key_code(name), code) << name;
    }
    EXPECT_EQ(hwsim::key_name(OAPI_KEY_NUMPAD4), "Numpad4");
    EXPECT_EQ(hwsim::key_name(OAPI_KEY_ADD), "Add");
    EXPECT_EQ(hwsim::key_name(OAPI_KEY_RETURN), "Enter");
    EXPECT_EQ(hwsim::key_name(OAPI_KEY_ESCAPE), "Escape");
    EXPECT_EQ(hwsim::key_name(OAPI_KEY_LSHIFT), "Shift");
    EXPECT_EQ(hwsim::key_name(OAPI_KEY_PRIOR), "Pageup");
    EXPECT_EQ(hwsim::key_name(0x54), "0x54");
}

TEST(KeyScript, ReadsActionsWithModifiersAndFreeText) {
    std::vector<KeyAction> a;
    std::string error;
    ASSERT_TRUE(
        read_script("# a comment\n\n2 press Shift+Numpad4\n3 hold Alt+1 ; held\n"
                    "4 release Alt+1\n5 command Hullwright editor\n6 click 1003\n7 vc 0\n"
                    "8 hold rctrl+NUMPAD0\n",
                    a, error))
        << error;
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(a[0].frame, 2);
    EXPECT_EQ(a[0].kind, KeyAction::PRESS);
    EXPECT_EQ(a[0].key, unsigned(OAPI_KEY_NUMPAD4));
    EXPECT_EQ(a[0].modifiers, std::vector<unsigned>{OAPI_KEY_LSHIFT});
    EXPECT_EQ(a[0].line, 3);
    EXPECT_EQ(a[1].kind, KeyAction::HOLD);
    EXPECT_EQ(a[1].modifiers, std::vector<unsigned>{OAPI_KEY_LALT});
    EXPECT_EQ(a[3].kind, KeyAction::COMMAND);
    EXPECT_EQ(a[3].text, "Hullwright editor");
    EXPECT_EQ(a[4].id, 1003);
    EXPECT_EQ(a[5].kind, KeyAction::VC);
    EXPECT_EQ(a[6].key, unsigned(OAPI_KEY_NUMPAD0));
    EXPECT_EQ(a[6].modifiers, std::vector<unsigned>{OAPI_KEY_RCONTROL});
}

TEST(KeyScript, FaultsNameTheirLine) {
    struct {
        const char *text, *message;
    } rows[] = {{"1 press J\nx press J\n", ":2: frame \"x\""},
                {"0 press J\n", ":1: frame \"0\""},
                {"1 smash J\n", ":1: unknown action \"smash\""},
                {"1 press Hyper+J\n", ":1: unknown modifier \"Hyper\""},
                {"1 press Foo\n", ":1: unknown key \"Foo\""},
                {"1 press\n", ":1: expected FRAME ACTION ARGUMENT"},
                {"1 press J K\n", ":1: expected FRAME ACTION ARGUMENT"},
                {"1 click abc\n", ":1: \"abc\" is not a number"}};
    for (const auto &r : rows) {
        std::vector<KeyAction> a;
        std::string error;
        EXPECT_FALSE(read_script(r.text, a, error)) << r.text;
        EXPECT_NE(error.find(r.message), std::string::npos) << error;
    }
}

// LF, CR LF and a lone CR end a script's lines alike.
TEST(KeyScript, LineEndsOfEveryKindAreReadAlike) {
    for (const char *end : {"\n", "\r\n", "\r"}) {
        const std::string e = end;
        std::vector<KeyAction> a;
        std::string error;
        ASSERT_TRUE(read_script("# note" + e + "2 press J" + e + e + "3 focus Tug" + e, a, error))
            << error;
        ASSERT_EQ(a.size(), 2u) << int(end[0]);
        EXPECT_EQ(a[0].line, 2);
        EXPECT_EQ(a[1].line, 4);
        EXPECT_EQ(a[1].text, "Tug");
    }
}

// Actions come in frame order, those of one frame in the script's order, so
// that each frame finds its own without a walk over the whole script.
TEST(KeyScript, ActionsComeInFrameOrderAndAreFoundByFrame) {
    std::vector<KeyAction> a;
    std::string error;
    ASSERT_TRUE(
        read_script("5 press K\n2 press J\n5 press Shift+1\n2 hold Space\n9 press M\n", a, error))
        << error;
    std::vector<std::pair<long, int>> order;
    for (const KeyAction &k : a) order.push_back({k.frame, k.line});
    EXPECT_EQ(order, (std::vector<std::pair<long, int>>{{2, 2}, {2, 4}, {5, 1}, {5, 3}, {9, 5}}));
    const std::pair<long, const char *> frames[] = {{1, ""},          {2, "J Space"}, {3, ""},
                                                    {5, "K Shift+1"}, {9, "M"},       {10, ""}};
    for (const auto &[frame, keys] : frames) {
        EXPECT_EQ(hwsim::keys_pressed(a, frame), keys) << frame;
        const auto range = hwsim::actions_of_frame(a, frame);
        for (auto it = range.first; it != range.second; ++it) EXPECT_EQ(it->frame, frame);
    }
}

#ifndef _WIN32
// A key script over the input limit, or a device that never ends, is refused
// with its reason, not read until the memory runs out.
TEST(KeyScript, ScriptsOverTheLimitAreRefused) {
    std::string huge = (std::filesystem::temp_directory_path() /
                        ("hw_huge_" + std::to_string(::getpid()) + ".keys"))
                           .string();
    hw_test::write_file(huge, "1 press K\n");
    std::filesystem::resize_file(huge, (64u << 20) + 1);  // sparse: no disk space taken
    const std::pair<std::string, const char *> rows[] = {
        {huge, ": the key script is larger than 64 MB"},
        {"/dev/zero", ": the key script is not a regular file"}};
    for (const auto &[path, reason] : rows) {
        std::vector<KeyAction> actions;
        std::string error;
        EXPECT_FALSE(hwsim::read_key_script(path, actions, error)) << path;
        EXPECT_EQ(error, path + reason);
        EXPECT_TRUE(actions.empty());
    }
    std::remove(huge.c_str());
}
#endif

}  // namespace
