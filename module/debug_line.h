// The host's debug line: a buffer of 256 bytes with its NUL, shared by the
// arm and the attachment mode; a longer line is cut to fit.
#ifndef HULLWRIGHT_DEBUG_LINE_H
#define HULLWRIGHT_DEBUG_LINE_H

#include <string.h>

#include <string>

#include "orbiter_api.h"

const size_t kDebugLineSize = 256;  // bytes, NUL included

inline void ShowDebugLine(const std::string &text) {
    char *line = oapiDebugString();
    const size_t n = text.size() < kDebugLineSize - 1 ? text.size() : kDebugLineSize - 1;
    memcpy(line, text.data(), n);
    line[n] = '\0';
}

#endif
