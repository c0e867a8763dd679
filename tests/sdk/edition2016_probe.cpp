// Parsed through the check's prelude against the 2016 stand-in: the SDK
// headers see <windows.h>'s min and max macros and find the interpreter's
// header, and C++ library headers included after the macros still parse.
#include <algorithm>
#include <string>

#include "orbiter_api.h"

static_assert(sizeof(lua_State *) == sizeof(void *), "the interpreter's state is declared");

int LargerOfMixed(int a, unsigned b) {
    return int(max(a, b));  // the macro: std::max would refuse the mixed types
}

int LargestSorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return (std::max)(v.front(), v.back());
}

void LogThroughArray() {
    char line[] = "probe";
    oapiWriteLog(line);
}
