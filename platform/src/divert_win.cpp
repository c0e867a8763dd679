#include "divert_win.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/win.h"

namespace hw {

namespace {

bool divert_entry(void *entry, const void *target) {
    unsigned char *code = static_cast<unsigned char *>(entry);
    // The jump's offset counts modulo the address size: in a 32-bit process
    // every address is in reach, in a 64-bit one only those within 2 GB.
    const uintptr_t gap =
        reinterpret_cast<uintptr_t>(target) - reinterpret_cast<uintptr_t>(code + 5);
    const int32_t rel = int32_t(uint32_t(gap));
    if (uintptr_t(intptr_t(rel)) != gap) return false;
    DWORD old = 0;
    if (!VirtualProtect(code, 5, PAGE_EXECUTE_READWRITE, &old)) return false;
    code[0] = 0xE9;  // jmp rel32
    std::memcpy(code + 1, &rel, sizeof rel);
    VirtualProtect(code, 5, old, &old);
    FlushInstructionCache(GetCurrentProcess(), code, 5);
    return true;
}

}  // namespace

bool divert_export(const char *dll, const char *name, const void *target) {
    HMODULE library = LoadLibraryA(dll);
    FARPROC entry = library ? GetProcAddress(library, name) : nullptr;
    if (entry && divert_entry(reinterpret_cast<void *>(entry), target)) return true;
    std::fprintf(stderr, "hw_platform: %s could not be diverted\n", name);
    return false;
}

}  // namespace hw
