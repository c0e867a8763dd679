// Custom commands: registered by modules, invoked by name.
#include <algorithm>

#include "handles.h"
#include "hwhost/exports.h"

namespace hwhost {

// With duplicate labels the earliest command still registered runs. A command whose func is null
// does nothing but still counts as found.
bool invoke_command(const std::string &label) {
    for (const Command &c : world().commands)
        if (c.label == label) {
            Command copy = c;  // the callback may unregister it
            During d("custom command");
            if (copy.func) copy.func(copy.context);
            // Returning here ends the loop before it could step on through a vector the callback
            // may have changed.
            return true;
        }
    return false;
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC DWORD oapiRegisterCustomCmd(char *label, char *desc, CustomFunc func, void *context) {
    World &w = world();
    // The counter only moves forward here, and unregistering does not hand an id back.
    DWORD id = w.next_command_id++;
    w.commands.push_back(
        Command{id, label ? label : "", desc ? desc : "", func, context, w.initialising});
    HW_NOTE(nullptr, "oapiRegisterCustomCmd", "\"%s\", \"%s\", %s, %s -> %u", label ? label : "",
            desc ? desc : "", func ? "func" : "null", context ? "context" : "null",
            static_cast<unsigned>(id));
    return id;
}

OAPIFUNC bool oapiUnregisterCustomCmd(int cmdId) {
    HW_NOTE(nullptr, "oapiUnregisterCustomCmd", "%d", cmdId);
    auto &cs = world().commands;
    for (auto it = cs.begin(); it != cs.end(); ++it)
        if (static_cast<int>(it->id) == cmdId) {
            // erase invalidates the iterator, so the function returns at once instead of
            // continuing the loop.
            cs.erase(it);
            return true;
        }
    return false;
}
