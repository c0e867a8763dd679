// MessageBoxA without a window system: the box never blocks. Its text goes to
// stderr (and to the host's hook, when one is installed) and the answer is the
// one a user pressing the only button of an MB_OK box gives.
#include <cstdio>

#include "platform/hooks.h"
#include "platform/win.h"

namespace {
hw_messagebox_hook installed_hook = nullptr;
}

extern "C" void hw_platform_set_messagebox_hook(hw_messagebox_hook hook) {
    installed_hook = hook;
}

extern "C" int MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT type) {
    if (!text) text = "";
    if (!caption) caption = "Error";  // the caption Windows shows for a null one
    if (installed_hook) installed_hook(owner, text, caption, type);
    std::fprintf(stderr, "[message box] %s: %s\n", caption, text);
    return IDOK;
}
