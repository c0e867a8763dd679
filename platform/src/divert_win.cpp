#include "divert_win.h"

#include <cstdint>
#include <cstring>

#include "platform/win.h"

namespace hw {

bool divert_entry(void *entry, const void *target) {
    unsigned char *code = static_cast<unsigned char *>(entry);
    DWORD old = 0;
    if (!VirtualProtect(code, 5, PAGE_EXECUTE_READWRITE, &old)) return false;
    const int32_t rel =
        int32_t(reinterpret_cast<intptr_t>(target) - reinterpret_cast<intptr_t>(code + 5));
    code[0] = 0xE9;  // jmp rel32
    std::memcpy(code + 1, &rel, sizeof rel);
    VirtualProtect(code, 5, old, &old);
    FlushInstructionCache(GetCurrentProcess(), code, 5);
    return true;
}

}  // namespace hw
