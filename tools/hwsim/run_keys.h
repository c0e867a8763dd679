// Key scripts of hwsim run: one action per line, done before that frame
// (frames count from 1); "#" or ";" starts a comment. Keys are input gathered
// before the frame: the focus vessel takes them at the frame's end.
//   FRAME press KEY      pressed for this frame, released after it
//   FRAME hold KEY       pressed until a release
//   FRAME release KEY
//   FRAME command LABEL  invokes the custom command of that label
//   FRAME click ID       presses control ID of the dialog opened last
//   FRAME vc ID          the focus vessel loads cockpit position ID (clbkLoadVC)
//   FRAME focus NAME     gives the focus to vessel NAME
// KEY is a name such as J, Space, Numpad4, or the simulator's OAPI_KEY_ name
// without the prefix (ADD, DECIMAL, NUMPAD0), in any letter case, with optional
// modifiers: Shift+Numpad4, Alt+1, Ctrl+ADD (Shift, Ctrl and Alt are the left
// keys; RShift, RCtrl, RAlt the right).
#ifndef HWSIM_RUN_KEYS_H
#define HWSIM_RUN_KEYS_H

#include <string>
#include <utility>
#include <vector>

namespace hwsim {

struct KeyAction {
    long frame;
    enum Kind { PRESS, RELEASE, HOLD, COMMAND, CLICK, VC, FOCUS } kind;
    unsigned key;                     // scan code
    std::vector<unsigned> modifiers;  // scan codes, held with it
    int line;
    std::string text;  // COMMAND: the label; FOCUS: the vessel
    int id;            // CLICK: the control; VC: the position
};

// The scan code of a key name (any letter case), or 0 when unknown.
unsigned key_code(const std::string &name);
// The name of a scan code as key scripts write it ("K", "Numpad4"), or its
// number ("0x5A") when it has none.
std::string key_name(unsigned code);

typedef std::vector<KeyAction>::const_iterator ActionIt;

// The actions of frame `frame`, in the script's order: a range of `actions`,
// which are in frame order as read_key_script gives them (found by halving,
// so that a long script costs no more per frame than a short one).
std::pair<ActionIt, ActionIt> actions_of_frame(const std::vector<KeyAction> &actions, long frame);

// The keys the script presses (press or hold) before frame `frame`, as
// "Shift+K 1", blank-separated; "" when none.
std::string keys_pressed(const std::vector<KeyAction> &actions, long frame);

// Reads a key script; on a fault returns false and sets error to "file:line: ...".
// The actions come in frame order, those of one frame in the script's order.
bool read_key_script(const std::string &path, std::vector<KeyAction> &actions, std::string &error);

}  // namespace hwsim

#endif  // HWSIM_RUN_KEYS_H
