// A definition file read once for many GetPrivateProfileStringA questions.
//
// hw_profile_open reads the file at path (null when it cannot be read: every
// answer is then the default, as the call gives for a missing file);
// hw_profile_string answers exactly as GetPrivateProfileStringA(section, key,
// fallback, out, size, path) would have at the time of the open;
// hw_profile_close frees it. On Windows the questions go to the system's own
// call, which keeps recently read profile files itself.
#ifndef HW_PLATFORM_PROFILE_H
#define HW_PLATFORM_PROFILE_H

#include "platform/win.h"

#ifdef _WIN32

#include <string>

struct hw_profile {
    std::string path;
};
inline hw_profile *hw_profile_open(LPCSTR path) {
    return path ? new hw_profile{path} : nullptr;
}
inline DWORD hw_profile_string(const hw_profile *profile, LPCSTR section, LPCSTR key,
                               LPCSTR fallback, LPSTR out, DWORD size) {
    return GetPrivateProfileStringA(section, key, fallback, out, size,
                                    profile ? profile->path.c_str() : nullptr);
}
inline void hw_profile_close(hw_profile *profile) {
    delete profile;
}

#else

typedef struct hw_profile hw_profile;

#ifdef __cplusplus
extern "C" {
#endif

HW_PLATFORM_API hw_profile *hw_profile_open(LPCSTR path);
HW_PLATFORM_API DWORD hw_profile_string(const hw_profile *profile, LPCSTR section, LPCSTR key,
                                        LPCSTR fallback, LPSTR out, DWORD size);
HW_PLATFORM_API void hw_profile_close(hw_profile *profile);

#ifdef __cplusplus
}
#endif

#endif  // _WIN32
#endif  // HW_PLATFORM_PROFILE_H
