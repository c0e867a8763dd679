// Windows: a host that installs a message-box hook runs without anyone to
// press the button (tests, headless runs under Wine), so MessageBoxA must not
// wait. Installing the hook diverts MessageBoxA of the whole process, modules
// loaded later included: the entry of user32.dll jumps to a box that records
// (through the hook), prints its text to stderr and answers IDOK, as the
// POSIX layer's box does.
#include <cstdint>
#include <cstdio>
#include <cstring>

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

// Writes "jmp quiet_message_box" over the first five bytes of the entry (the
// patch area every 32-bit user32 entry starts with). Nothing calls the
// original afterwards, so its overwritten bytes need not be kept.
bool divert(unsigned char *entry) {
    DWORD old = 0;
    if (!VirtualProtect(entry, 5, PAGE_EXECUTE_READWRITE, &old)) return false;
    const int32_t rel = int32_t(reinterpret_cast<intptr_t>(&quiet_message_box) -
                                reinterpret_cast<intptr_t>(entry + 5));
    entry[0] = 0xE9;
    std::memcpy(entry + 1, &rel, sizeof rel);
    VirtualProtect(entry, 5, old, &old);
    FlushInstructionCache(GetCurrentProcess(), entry, 5);
    return true;
}

}  // namespace

extern "C" void hw_platform_set_messagebox_hook(hw_messagebox_hook hook) {
    static bool diverted = false;
    installed_hook = hook;
    if (diverted) return;
    HMODULE user32 = LoadLibraryA("user32.dll");
    FARPROC entry = user32 ? GetProcAddress(user32, "MessageBoxA") : nullptr;
    diverted = entry && divert(reinterpret_cast<unsigned char *>(entry));
    if (!diverted) std::fprintf(stderr, "hw_platform: MessageBoxA could not be diverted\n");
}
