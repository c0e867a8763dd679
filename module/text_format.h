// Small text helpers of the module: record text fields and bounded
// formatting into fixed buffers. ASCII case folding is the platform's
// (platform/ascii.h).
#ifndef HULLWRIGHT_TEXT_FORMAT_H
#define HULLWRIGHT_TEXT_FORMAT_H

#include <stddef.h>
#include <string.h>

#include <string>

#include "platform/ascii.h"

// A text field of a record, which need not hold its NUL: its text up to the
// NUL or the end of the field.
template <size_t N>
std::string FieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

// printf-style formatting into a string of exactly the needed length: the
// text is never cut and never overruns a buffer.
#if defined(__GNUC__) || defined(__clang__)
#define HW_PRINTF_FORMAT(f, a) __attribute__((format(printf, f, a)))
#else
#define HW_PRINTF_FORMAT(f, a)  // Microsoft's compiler checks no user formats
#endif
std::string FormatText(const char *format, ...) HW_PRINTF_FORMAT(1, 2);

#endif
