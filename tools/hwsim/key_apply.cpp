#include "key_apply.h"

#include "hwhost/control.h"

namespace hwsim {

namespace {

// The script's other actions, before the frame. Returns why the action
// cannot be done, or "".
std::string apply_other(const KeyAction &a) {
    switch (a.kind) {
        case KeyAction::COMMAND:
            if (!hwhost::invoke_command(a.text)) return "no command \"" + a.text + "\"";
            break;
        case KeyAction::CLICK: {
            std::vector<hwhost::Dialog *> open = hwhost::open_dialogs();
            if (open.empty()) return "no dialog open to click in";
            hwhost::press_control(open.back()->hwnd, a.id);
            break;
        }
        case KeyAction::VC:
            hwhost::load_vc(a.id);  // the vessel may refuse a position, as in the simulator
            break;
        case KeyAction::FOCUS:
            if (hwhost::Vessel *v = hwhost::find_vessel(a.text))
                hwhost::set_focus(v);
            else
                return "no vessel \"" + a.text + "\"";
            break;
        default:
            break;
    }
    return "";
}

bool is_key(const KeyAction &a) {
    return a.kind == KeyAction::PRESS || a.kind == KeyAction::HOLD || a.kind == KeyAction::RELEASE;
}

// The key events of the frame's actions: before the frame, or after it
// (where a press is released).
void apply_key(const KeyAction &a, bool before) {
    bool down_now = before && a.kind != KeyAction::RELEASE;
    bool up_now =
        (before && a.kind == KeyAction::RELEASE) || (!before && a.kind == KeyAction::PRESS);
    if (down_now) {
        for (unsigned m : a.modifiers) hwhost::key_event(m, true);
        hwhost::key_event(a.key, true);
    } else if (up_now) {
        hwhost::key_event(a.key, false);
        for (unsigned m : a.modifiers) hwhost::key_event(m, false);
    }
}

}  // namespace

bool apply_keys(const std::vector<KeyAction> &actions, const std::string &script, long frame,
                bool before, std::string &error) {
    // The actions are in frame order: the frame's own are found by halving.
    const auto range = actions_of_frame(actions, frame);
    for (ActionIt it = range.first; it != range.second; ++it) {
        const KeyAction &a = *it;
        if (is_key(a)) {
            apply_key(a, before);
            continue;
        }
        if (!before) continue;
        std::string why = apply_other(a);
        if (!why.empty()) {
            error = script + ":" + std::to_string(a.line) + ": " + why;
            return false;
        }
    }
    return true;
}

}  // namespace hwsim
