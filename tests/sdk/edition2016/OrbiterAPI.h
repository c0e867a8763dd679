// A stand-in, written here, for the one thing the check needs to know of the
// 2016 edition's OrbiterAPI.h (which is not available on these machines): how
// it differs from the current edition. It includes the interpreter's header
// with a backslash and has no Lua folder beside it, and its inline code
// calls min and max with mixed argument types, which only the macros of
// <windows.h> accept.
#ifndef STANDIN_2016_ORBITERAPI_H
#define STANDIN_2016_ORBITERAPI_H

#include <windows.h>

#include <fstream>
#include <vector>

extern "C" {
#include "lua\lua.h"
}

#define OAPIFUNC __declspec(dllimport)

inline DWORD StandInClampedCount(int wanted, DWORD available) {
    return min(max(wanted, 0), available);
}

OAPIFUNC lua_State *oapiGetLua(void *hInterp);
OAPIFUNC void oapiWriteLog(char *line);

#endif
