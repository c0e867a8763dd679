// Hooks through which the host sees platform calls that have no window system
// to go to. MessageBoxA prints its text to stderr and answers IDOK at once; a
// host that wants to record the boxes installs a hook, which is called first.
#ifndef HW_PLATFORM_HOOKS_H
#define HW_PLATFORM_HOOKS_H

#include "platform/win.h"

typedef void (*hw_messagebox_hook)(HWND owner, const char *text, const char *caption, UINT type);

#ifdef _WIN32
// On Windows the first call also diverts the real MessageBoxA of the process
// (modules loaded later included), so that no box waits for a user.
#define HW_PLATFORM_API
#endif
#ifdef __cplusplus
extern "C" {
#endif
// Installs hook (null removes it).
HW_PLATFORM_API void hw_platform_set_messagebox_hook(hw_messagebox_hook hook);
#ifdef __cplusplus
}
#endif

#endif  // HW_PLATFORM_HOOKS_H
