#include "text_format.h"

#include <stdarg.h>
#include <stdio.h>

std::string FormatText(const char *format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out;
    if (n > 0) {
        out.resize(static_cast<size_t>(n));
        vsnprintf(&out[0], out.size() + 1, format, again);
    }
    va_end(again);
    return out;
}
