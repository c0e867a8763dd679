// Put in front of every module source by the syntax check against the
// simulator's SDK headers (cmake/SdkCheck.cmake), which parses them with
// clang and the C++ library of the MinGW cross compilers instead of
// Microsoft's compiler and library. It makes the difference between the two
// invisible to both editions of the headers:
//
// 1. The 2016 headers use the min and max macros of <windows.h>. MinGW's
//    <windows.h> leaves them out of C++, and the GNU C++ headers do not
//    survive them (Microsoft's library is written to). So the whole C++
//    library is read first, then the macros are defined as <windows.h> defines
//    them for Microsoft's compiler. Module code therefore meets min and max
//    as macros, as it does in the simulator build: it must write (std::min).
// 2. The headers include the interpreter's header as <lua/lua.h> (current
//    edition) or "lua\lua.h" (2016). clang reads the backslash as a folder
//    separator; lua/lua.h beside this file finds the SDK's own header.
#ifndef HULLWRIGHT_SDK_CHECK_PRELUDE_H
#define HULLWRIGHT_SDK_CHECK_PRELUDE_H

#if __has_include(<bits/stdc++.h>)
#include <bits/stdc++.h>
#endif
#include <windows.h>

// Not behind NOMINMAX: the GNU C++ library defines that for itself on MinGW.
#ifndef max
#define max(a, b) (((a) > (b)) ? (a) : (b))
#endif
#ifndef min
#define min(a, b) (((a) < (b)) ? (a) : (b))
#endif

#endif
