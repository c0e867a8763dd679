// Windows: a host that installs a message-box hook runs without anyone to
// press the button (tests, headless runs under Wine), so MessageBoxA must not
// wait. Installing the hook diverts MessageBoxA of the whole process, modules
// loaded later included: the entry of user32.dll jumps (divert_win.h) to a box
// that records (through the hook), prints its text to stderr and answers IDOK,
// as the POSIX layer's box does.
#include <cstdio>

#include "divert_win.h"
#include "platform/hooks.h"

namespace {

hw_messagebox_hook installed_hook = nullptr;

int WINAPI quiet_message_box(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (!text) text = "";
    if (!caption) caption = "Error";  // the caption Windows shows for a null one
    if (installed_hook) installed_hook(owner, text, caption, type);
    std::fprintf(stderr, "[message box] %s: %s\n", caption, text);
    return IDOK;
}

}  // namespace

extern "C" void hw_platform_set_messagebox_hook(hw_messagebox_hook hook) {
    static bool diverted = false;
    installed_hook = hook;
    if (diverted) return;
    diverted = hw::divert_export("user32.dll", "MessageBoxA",
                                 reinterpret_cast<const void *>(&quiet_message_box));
}
