// Key names and key scripts of hwsim run.
#include "run_keys.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "orbiter_api.h"
#include "platform/ascii.h"
#include "platform/read_file.h"

namespace hwsim {

namespace {

// Names are stored in lower case because key_code lowers its input before comparing. Where several
// names share a code, the first in the table is the one key_name gives back.
struct KeyName {
    const char *name;
    unsigned code;
};

// The names key scripts have had beside the simulator's (and beside the
// letters and digits, which map by themselves). key_name prints these where
// a key has one, so Escape stays "Escape", not "Esc".
const KeyName kKeyNames[] = {
    {"enter", OAPI_KEY_RETURN},   {"escape", OAPI_KEY_ESCAPE}, {"esc", OAPI_KEY_ESCAPE},
    {"backspace", OAPI_KEY_BACK}, {"pageup", OAPI_KEY_PRIOR},  {"pagedown", OAPI_KEY_NEXT},
    {"shift", OAPI_KEY_LSHIFT},   {"ctrl", OAPI_KEY_LCONTROL}, {"lctrl", OAPI_KEY_LCONTROL},
    {"rctrl", OAPI_KEY_RCONTROL}, {"alt", OAPI_KEY_LALT},
};

// The simulator's own key names: every OAPI_KEY_ name but the letters and
// digits, without the prefix. Three codes the host headers do not name are
// given as numbers.
const KeyName kSdkKeyNames[] = {
    {"escape", OAPI_KEY_ESCAPE},
    {"minus", OAPI_KEY_MINUS},
    {"equals", OAPI_KEY_EQUALS},
    {"back", OAPI_KEY_BACK},
    {"tab", OAPI_KEY_TAB},
    {"lbracket", OAPI_KEY_LBRACKET},
    {"rbracket", OAPI_KEY_RBRACKET},
    {"return", OAPI_KEY_RETURN},
    {"lcontrol", OAPI_KEY_LCONTROL},
    {"semicolon", OAPI_KEY_SEMICOLON},
    {"apostrophe", OAPI_KEY_APOSTROPHE},
    {"grave", OAPI_KEY_GRAVE},
    {"lshift", OAPI_KEY_LSHIFT},
    {"backslash", OAPI_KEY_BACKSLASH},
    {"comma", OAPI_KEY_COMMA},
    {"period", OAPI_KEY_PERIOD},
    {"slash", OAPI_KEY_SLASH},
    {"rshift", OAPI_KEY_RSHIFT},
    {"multiply", OAPI_KEY_MULTIPLY},
    {"lalt", OAPI_KEY_LALT},
    {"space", OAPI_KEY_SPACE},
    {"capital", OAPI_KEY_CAPITAL},
    {"f1", OAPI_KEY_F1},
    {"f2", OAPI_KEY_F2},
    {"f3", OAPI_KEY_F3},
    {"f4", OAPI_KEY_F4},
    {"f5", OAPI_KEY_F5},
    {"f6", OAPI_KEY_F6},
    {"f7", OAPI_KEY_F7},
    {"f8", OAPI_KEY_F8},
    {"f9", OAPI_KEY_F9},
    {"f10", OAPI_KEY_F10},
    {"numlock", OAPI_KEY_NUMLOCK},
    {"scroll", OAPI_KEY_SCROLL},
    {"numpad7", OAPI_KEY_NUMPAD7},
    {"numpad8", OAPI_KEY_NUMPAD8},
    {"numpad9", OAPI_KEY_NUMPAD9},
    {"subtract", OAPI_KEY_SUBTRACT},
    {"numpad4", OAPI_KEY_NUMPAD4},
    {"numpad5", OAPI_KEY_NUMPAD5},
    {"numpad6", OAPI_KEY_NUMPAD6},
    {"add", OAPI_KEY_ADD},
    {"numpad1", OAPI_KEY_NUMPAD1},
    {"numpad2", OAPI_KEY_NUMPAD2},
    {"numpad3", OAPI_KEY_NUMPAD3},
    {"numpad0", OAPI_KEY_NUMPAD0},
    {"decimal", OAPI_KEY_DECIMAL},
    {"oem_102", 0x56},
    {"f11", OAPI_KEY_F11},
    {"f12", OAPI_KEY_F12},
    {"numpadenter", OAPI_KEY_NUMPADENTER},
    {"rcontrol", OAPI_KEY_RCONTROL},
    {"divide", OAPI_KEY_DIVIDE},
    {"sysrq", 0xB7},
    {"ralt", OAPI_KEY_RALT},
    {"pause", 0xC5},
    {"home", OAPI_KEY_HOME},
    {"up", OAPI_KEY_UP},
    {"prior", OAPI_KEY_PRIOR},
    {"left", OAPI_KEY_LEFT},
    {"right", OAPI_KEY_RIGHT},
    {"end", OAPI_KEY_END},
    {"down", OAPI_KEY_DOWN},
    {"next", OAPI_KEY_NEXT},
    {"insert", OAPI_KEY_INSERT},
    {"delete", OAPI_KEY_DELETE},
};

template <size_t N>
const KeyName *by_name(const KeyName (&table)[N], const std::string &lowered) {
    for (const KeyName &k : table)
        if (lowered == k.name) return &k;
    return nullptr;
}

template <size_t N>
const KeyName *by_code(const KeyName (&table)[N], unsigned code) {
    for (const KeyName &k : table)
        if (k.code == code) return &k;
    return nullptr;
}

// Letters and top-row digits in scan-code order.
const char kLetters[] = "qwertyuiopasdfghjklzxcvbnm";
// Runs parallel to kLetters: the code at an index belongs to the letter at that index, so both
// must change together.
const unsigned kLetterCodes[] = {
    OAPI_KEY_Q, OAPI_KEY_W, OAPI_KEY_E, OAPI_KEY_R, OAPI_KEY_T, OAPI_KEY_Y, OAPI_KEY_U,
    OAPI_KEY_I, OAPI_KEY_O, OAPI_KEY_P, OAPI_KEY_A, OAPI_KEY_S, OAPI_KEY_D, OAPI_KEY_F,
    OAPI_KEY_G, OAPI_KEY_H, OAPI_KEY_J, OAPI_KEY_K, OAPI_KEY_L, OAPI_KEY_Z, OAPI_KEY_X,
    OAPI_KEY_C, OAPI_KEY_V, OAPI_KEY_B, OAPI_KEY_N, OAPI_KEY_M};

struct ActionName {
    const char *name;
    KeyAction::Kind kind;
    bool free_text;  // the rest of the line is one argument (a label, a vessel name)
};

// Names are in lower case to match the lowered word in find_action.
const ActionName kActions[] = {
    {"press", KeyAction::PRESS, false}, {"release", KeyAction::RELEASE, false},
    {"hold", KeyAction::HOLD, false},   {"command", KeyAction::COMMAND, true},
    {"click", KeyAction::CLICK, false}, {"vc", KeyAction::VC, false},
    {"focus", KeyAction::FOCUS, true}};

const ActionName *find_action(const std::string &name) {
    std::string n = hw::ascii_lowered(name);
    for (const ActionName &a : kActions)
        if (n == a.name) return &a;
    return nullptr;
}

// The text after the first two words of a line (a label may hold blanks).
std::string rest_after_two_words(const std::string &line) {
    // Reading words skips the blanks between them, while getline then takes the remainder as it
    // stands: "12 focus My Ship" gives "My Ship", inner blank included.
    std::istringstream in(line);
    std::string w;
    in >> w >> w;
    std::string rest;
    std::getline(in, rest);
    return hw::ascii_trim(rest);
}

// FRAME: a whole number from 1 up.
bool read_frame(const std::string &text, long &frame, std::string &error) {
    char *end = nullptr;
    frame = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so "12x" leaves end on the x and is
    // refused; "0" parses fully but fails the range test.
    if (*end || frame < 1) {
        error = "frame \"" + text + "\" is not a number from 1 up";
        return false;
    }
    return true;
}

// The ID of click and vc.
bool read_id(const std::string &text, int &id, std::string &error) {
    char *end = nullptr;
    id = static_cast<int>(std::strtol(text.c_str(), &end, 10));
    // Unlike a frame, an ID has no lower bound here, so 0 is accepted.
    if (*end) {
        error = "\"" + text + "\" is not a number";
        return false;
    }
    return true;
}

// KEY with its modifiers: "Shift+Numpad4".
bool read_chord(const std::string &text, KeyAction &a, std::string &error) {
    std::string rest = text;
    for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
        std::string mod = rest.substr(0, plus);
        unsigned code = key_code(mod);
        if (!code) {
            error = "unknown modifier \"" + mod + "\"";
            return false;
        }
        a.modifiers.push_back(code);
        rest = rest.substr(plus + 1);
    }
    a.key = key_code(rest);
    if (!a.key) {
        error = "unknown key \"" + rest +
                "\" (names are J, 1, Space, Numpad4... or the simulator's OAPI_KEY_ names without "
                "the prefix: ADD, SUBTRACT, NUMPAD0...)";
        return false;
    }
    return true;
}

// One line of a script, its comment cut off. Sets `empty` for a line
// without action; on a fault returns false with the error (without the line).
bool read_action(const std::string &line, int number, KeyAction &a, bool &empty,
                 std::string &error) {
    std::istringstream words(line);
    std::string frame, action, key, extra;
    // A line that was blank or held nothing but a comment has no first word; it succeeds with
    // empty set, and the caller then adds no action.
    empty = !(words >> frame);
    if (empty) return true;
    words >> action >> key;
    const ActionName *kind = find_action(action);
    bool free_text = kind && kind->free_text;
    // A fourth word is an error except after command and focus, whose argument may hold blanks. An
    // unknown action counts as not free text, so with extra words it gets this message rather than
    // the one naming the action.
    if (key.empty() || (!free_text && (words >> extra))) {
        error = "expected FRAME ACTION ARGUMENT (press, hold, release, command, click, vc, focus)";
        return false;
    }
    // Resets every field, so kinds that use no key, text or ID leave them at zero or empty; the
    // script line number is kept with the action.
    a = KeyAction{0, KeyAction::PRESS, 0, {}, number, "", 0};
    if (!read_frame(frame, a.frame, error)) return false;
    if (!kind) {
        error =
            "unknown action \"" + action + "\" (press, hold, release, command, click, vc or focus)";
        return false;
    }
    a.kind = kind->kind;
    if (free_text) {
        // Taken from the whole line again, since key holds just the first word of the label or
        // vessel name.
        a.text = rest_after_two_words(line);
        return true;
    }
    if (a.kind == KeyAction::CLICK || a.kind == KeyAction::VC) return read_id(key, a.id, error);
    return read_chord(key, a, error);
}

}  // namespace

unsigned key_code(const std::string &name) {
    std::string n = hw::ascii_lowered(name);
    if (n.size() == 1) {
        if (n[0] >= '1' && n[0] <= '9') return OAPI_KEY_1 + static_cast<unsigned>(n[0] - '1');
        if (n[0] == '0') return OAPI_KEY_0;
        for (size_t i = 0; kLetters[i]; ++i)
            if (kLetters[i] == n[0]) return kLetterCodes[i];
    }
    const KeyName *k = by_name(kKeyNames, n);
    if (!k) k = by_name(kSdkKeyNames, n);
    return k ? k->code : 0;
}

std::string key_name(unsigned code) {
    if (code >= OAPI_KEY_1 && code <= OAPI_KEY_1 + 8)
        return std::string(1, static_cast<char>('1' + (code - OAPI_KEY_1)));
    if (code == OAPI_KEY_0) return "0";
    for (size_t i = 0; kLetters[i]; ++i)
        if (kLetterCodes[i] == code) return std::string(1, hw::ascii_upper(kLetters[i]));
    const KeyName *k = by_code(kKeyNames, code);
    if (!k) k = by_code(kSdkKeyNames, code);
    if (k) {
        std::string n = k->name;
        n[0] = hw::ascii_upper(n[0]);
        return n;
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%02X", code);
    return buf;
}

std::pair<ActionIt, ActionIt> actions_of_frame(const std::vector<KeyAction> &actions, long frame) {
    auto before = [](const KeyAction &a, long f) { return a.frame < f; };
    auto after = [](long f, const KeyAction &a) { return f < a.frame; };
    ActionIt first = std::lower_bound(actions.begin(), actions.end(), frame, before);
    return {first, std::upper_bound(first, actions.end(), frame, after)};
}

std::string keys_pressed(const std::vector<KeyAction> &actions, long frame) {
    std::string out;
    const auto range = actions_of_frame(actions, frame);
    for (ActionIt it = range.first; it != range.second; ++it) {
        const KeyAction &a = *it;
        if (a.kind != KeyAction::PRESS && a.kind != KeyAction::HOLD) continue;
        std::string k;
        for (unsigned m : a.modifiers) k += key_name(m) + "+";
        out += (out.empty() ? "" : " ") + k + key_name(a.key);
    }
    return out;
}

bool read_key_script(const std::string &path, std::vector<KeyAction> &actions, std::string &error) {
    std::string text;
    hw::ReadResult read = hw::read_bounded(path.c_str(), text);
    if (read != hw::ReadResult::ok) {
        error = path + (read == hw::ReadResult::cannot_open
                            ? std::string(": cannot open the key script")
                            : ": the key script " + hw::read_problem_text(read));
        return false;
    }
    int number = 0;
    for (size_t pos = 0; pos < text.size();) {
        const std::string line(hw::next_text_line(text, pos));  // LF, CR LF or CR
        ++number;
        KeyAction a;
        bool empty = false;
        if (!read_action(line.substr(0, line.find_first_of("#;")), number, a, empty, error)) {
            error = path + ":" + std::to_string(number) + ": " + error;
            return false;
        }
        if (!empty) actions.push_back(a);
    }
    std::stable_sort(actions.begin(), actions.end(),
                     [](const KeyAction &x, const KeyAction &y) { return x.frame < y.frame; });
    return true;
}

}  // namespace hwsim
