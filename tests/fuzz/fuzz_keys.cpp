// Key scripts of hwsim run on arbitrary bytes: a script that reads is
// applied to the sample tug for up to 30 frames.
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "hwhost/control.h"
#include "run_keys.h"

namespace {

// Runs twice per frame for an action, with `before` true ahead of the step and false after it. A
// PRESS goes down before the step and up after it, so the host sees the key held for that one
// frame. A HOLD sends only the down event and a RELEASE only the up event, both before the step.
void apply(const hwsim::KeyAction &a, bool before) {
    using K = hwsim::KeyAction;
    switch (a.kind) {
        case K::PRESS:
        case K::HOLD:
        case K::RELEASE: {
            bool down = before && a.kind != K::RELEASE;
            bool up = (before && a.kind == K::RELEASE) || (!before && a.kind == K::PRESS);
            // True for a HOLD or a RELEASE on the call after the step, which has nothing left to
            // send.
            if (!down && !up) break;
            for (unsigned m : a.modifiers) hwhost::key_event(m, down);
            hwhost::key_event(a.key, down);
            break;
        }
        case K::COMMAND:
            if (before) hwhost::invoke_command(a.text);
            break;
        case K::CLICK:
            if (before) {
                std::vector<hwhost::Dialog *> open = hwhost::open_dialogs();
                if (!open.empty()) hwhost::press_control(open.back()->hwnd, a.id);
            }
            break;
        case K::VC:
            if (before) hwhost::load_vc(a.id);
            break;
        case K::FOCUS:
            if (before)
                if (hwhost::Vessel *v = hwhost::find_vessel(a.text)) hwhost::set_focus(v);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::enter_root();
    const std::string path = fuzz::scratch_dir() + "/fuzz.keys";
    fuzz::write_file(path, data, size);
    std::vector<hwsim::KeyAction> actions;
    std::string error;
    // A rejected script returns before the scenario is loaded, so there is nothing to reset.
    if (!hwsim::read_key_script(path, actions, error)) return 0;
    hwhost::ScenarioError err;
    if (!hwhost::load_scenario("Scenarios/Tug.scn", &err)) fuzz::broken("the sample does not load");
    for (long frame = 1; frame <= 30; ++frame) {
        // Actions of one frame are applied in the order of the script; one whose frame lies
        // outside 1 to 30 matches no pass.
        for (const hwsim::KeyAction &a : actions)
            if (a.frame == frame) apply(a, true);
        hwhost::step(0.05);
        for (const hwsim::KeyAction &a : actions)
            if (a.frame == frame) apply(a, false);
    }
    hwhost::reset();
    return 0;
}
