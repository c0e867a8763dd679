// Key scripts of hwsim run: one action per line, "FRAME press|release|hold KEY",
// KEY a name such as J, Space, Numpad4 with optional modifiers: Shift+Numpad4,
// Alt+1, Ctrl+K. "#" or ";" starts a comment. Frames count from 1.
#ifndef HWSIM_RUN_KEYS_H
#define HWSIM_RUN_KEYS_H

#include <string>
#include <vector>

namespace hwsim {

struct KeyAction {
    long frame;
    enum Kind { PRESS, RELEASE, HOLD } kind;
    unsigned key;                     // scan code
    std::vector<unsigned> modifiers;  // scan codes, held with it
    int line;
};

// The scan code of a key name (any letter case), or 0 when unknown.
unsigned key_code(const std::string &name);

// Reads a key script; on a fault returns false and sets error to "file:line: ...".
bool read_key_script(const std::string &path, std::vector<KeyAction> &actions, std::string &error);

}  // namespace hwsim

#endif  // HWSIM_RUN_KEYS_H
