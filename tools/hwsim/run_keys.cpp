// Key names and key scripts of hwsim run.
#include "run_keys.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "orbiter_api.h"
#include "platform/read_file.h"

namespace hwsim {

namespace {

struct KeyName {
    const char *name;
    unsigned code;
};

// Names beside the single letters and digits, which map by themselves.
const KeyName kKeyNames[] = {
    {"space", OAPI_KEY_SPACE},
    {"enter", OAPI_KEY_RETURN},
    {"return", OAPI_KEY_RETURN},
    {"escape", OAPI_KEY_ESCAPE},
    {"esc", OAPI_KEY_ESCAPE},
    {"tab", OAPI_KEY_TAB},
    {"backspace", OAPI_KEY_BACK},
    {"minus", OAPI_KEY_MINUS},
    {"equals", OAPI_KEY_EQUALS},
    {"comma", OAPI_KEY_COMMA},
    {"period", OAPI_KEY_PERIOD},
    {"slash", OAPI_KEY_SLASH},
    {"semicolon", OAPI_KEY_SEMICOLON},
    {"lbracket", OAPI_KEY_LBRACKET},
    {"rbracket", OAPI_KEY_RBRACKET},
    {"up", OAPI_KEY_UP},
    {"down", OAPI_KEY_DOWN},
    {"left", OAPI_KEY_LEFT},
    {"right", OAPI_KEY_RIGHT},
    {"home", OAPI_KEY_HOME},
    {"end", OAPI_KEY_END},
    {"pageup", OAPI_KEY_PRIOR},
    {"pagedown", OAPI_KEY_NEXT},
    {"insert", OAPI_KEY_INSERT},
    {"delete", OAPI_KEY_DELETE},
    {"numpad0", OAPI_KEY_NUMPAD0},
    {"numpad1", OAPI_KEY_NUMPAD1},
    {"numpad2", OAPI_KEY_NUMPAD2},
    {"numpad3", OAPI_KEY_NUMPAD3},
    {"numpad4", OAPI_KEY_NUMPAD4},
    {"numpad5", OAPI_KEY_NUMPAD5},
    {"numpad6", OAPI_KEY_NUMPAD6},
    {"numpad7", OAPI_KEY_NUMPAD7},
    {"numpad8", OAPI_KEY_NUMPAD8},
    {"numpad9", OAPI_KEY_NUMPAD9},
    {"numpadenter", OAPI_KEY_NUMPADENTER},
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
    {"f11", OAPI_KEY_F11},
    {"f12", OAPI_KEY_F12},
    {"shift", OAPI_KEY_LSHIFT},
    {"lshift", OAPI_KEY_LSHIFT},
    {"rshift", OAPI_KEY_RSHIFT},
    {"ctrl", OAPI_KEY_LCONTROL},
    {"lctrl", OAPI_KEY_LCONTROL},
    {"rctrl", OAPI_KEY_RCONTROL},
    {"alt", OAPI_KEY_LALT},
    {"lalt", OAPI_KEY_LALT},
    {"ralt", OAPI_KEY_RALT},
};

// Letters and top-row digits in scan-code order.
const char kLetters[] = "qwertyuiopasdfghjklzxcvbnm";
const unsigned kLetterCodes[] = {
    OAPI_KEY_Q, OAPI_KEY_W, OAPI_KEY_E, OAPI_KEY_R, OAPI_KEY_T, OAPI_KEY_Y, OAPI_KEY_U,
    OAPI_KEY_I, OAPI_KEY_O, OAPI_KEY_P, OAPI_KEY_A, OAPI_KEY_S, OAPI_KEY_D, OAPI_KEY_F,
    OAPI_KEY_G, OAPI_KEY_H, OAPI_KEY_J, OAPI_KEY_K, OAPI_KEY_L, OAPI_KEY_Z, OAPI_KEY_X,
    OAPI_KEY_C, OAPI_KEY_V, OAPI_KEY_B, OAPI_KEY_N, OAPI_KEY_M};

std::string lower(std::string s) {
    for (char &c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

const KeyName kActions[] = {{"press", KeyAction::PRESS}, {"release", KeyAction::RELEASE},
                            {"hold", KeyAction::HOLD},   {"command", KeyAction::COMMAND},
                            {"click", KeyAction::CLICK}, {"vc", KeyAction::VC},
                            {"focus", KeyAction::FOCUS}};

std::string trim(const std::string &s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The text after the first two words of a line (a label may hold blanks).
std::string rest_after_two_words(const std::string &line) {
    std::istringstream in(line);
    std::string w;
    in >> w >> w;
    std::string rest;
    std::getline(in, rest);
    return trim(rest);
}

}  // namespace

unsigned key_code(const std::string &name) {
    std::string n = lower(name);
    if (n.size() == 1) {
        if (n[0] >= '1' && n[0] <= '9') return OAPI_KEY_1 + static_cast<unsigned>(n[0] - '1');
        if (n[0] == '0') return OAPI_KEY_0;
        for (size_t i = 0; kLetters[i]; ++i)
            if (kLetters[i] == n[0]) return kLetterCodes[i];
    }
    for (const KeyName &k : kKeyNames)
        if (n == k.name) return k.code;
    return 0;
}

bool read_key_script(const std::string &path, std::vector<KeyAction> &actions, std::string &error) {
    std::string text;
    hw::ReadResult read = hw::read_bounded(path.c_str(), text);
    if (read != hw::ReadResult::ok) {
        error = path + (read == hw::ReadResult::too_large
                            ? ": the key script is " + hw::too_large_text()
                            : std::string(": cannot open the key script"));
        return false;
    }
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::string where = path + ":" + std::to_string(number) + ": ";
        size_t comment = line.find_first_of("#;");
        std::istringstream words(line.substr(0, comment));
        std::string frame, action, key, extra;
        if (!(words >> frame)) continue;  // blank or comment
        words >> action >> key;
        std::string tail = rest_after_two_words(line.substr(0, comment));
        std::string act = lower(action);
        bool free_text = act == "command" || act == "focus";
        if (key.empty() || (!free_text && (words >> extra))) {
            error =
                where +
                "expected FRAME ACTION ARGUMENT (press, hold, release, command, click, vc, focus)";
            return false;
        }
        char *end = nullptr;
        long f = std::strtol(frame.c_str(), &end, 10);
        if (*end || f < 1) {
            error = where + "frame \"" + frame + "\" is not a number from 1 up";
            return false;
        }
        KeyAction a{f, KeyAction::PRESS, 0, {}, number, "", 0};
        bool known = false;
        for (const KeyName &k : kActions)
            if (act == k.name) a.kind = static_cast<KeyAction::Kind>(k.code), known = true;
        if (!known) {
            error = where + "unknown action \"" + action +
                    "\" (press, hold, release, command, click, vc or focus)";
            return false;
        }
        if (free_text) {
            a.text = tail;
            actions.push_back(a);
            continue;
        }
        if (a.kind == KeyAction::CLICK || a.kind == KeyAction::VC) {
            char *idend = nullptr;
            a.id = static_cast<int>(std::strtol(key.c_str(), &idend, 10));
            if (*idend) {
                error = where + "\"" + key + "\" is not a number";
                return false;
            }
            actions.push_back(a);
            continue;
        }
        std::string rest = key;
        for (size_t plus; (plus = rest.find('+')) != std::string::npos && plus + 1 < rest.size();) {
            std::string mod = rest.substr(0, plus);
            unsigned code = key_code(mod);
            if (!code) {
                error = where + "unknown modifier \"" + mod + "\"";
                return false;
            }
            a.modifiers.push_back(code);
            rest = rest.substr(plus + 1);
        }
        a.key = key_code(rest);
        if (!a.key) {
            error = where + "unknown key \"" + rest + "\"";
            return false;
        }
        actions.push_back(a);
    }
    return true;
}

}  // namespace hwsim
