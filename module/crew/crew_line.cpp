#include "crew/crew_line.h"

#include <stdio.h>
#include <string.h>

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Copies at most `limit` characters of text up to the next "-" (or the end
// of the word) into out, which holds limit + 1; returns the end of the field
// in text, wherever the copy stopped.
const char *CopyField(const char *text, const char *end, char *out, size_t limit) {
    size_t n = 0;
    const char *p = text;
    for (; p < end && *p != '-'; ++p)
        if (n < limit) out[n++] = *p;
    out[n] = '\0';
    return p;
}

}  // namespace

bool ParseCrewValue(const char *text, ummu_member &out) {
    memset(&out, 0, sizeof out);
    while (IsBlank(*text)) ++text;
    const char *end = text;
    while (*end && !IsBlank(*end) && *end != '\r' && *end != '\n') ++end;

    const char *p = text;
    if (*p != '-') p = CopyField(p, end, out.function, UMMU_FUNCTION_MAX);
    if (p >= end) return false;
    p = CopyField(p + 1, end, out.name, UMMU_NAME_MAX);  // after the "-"
    for (char *c = out.name; *c; ++c)
        if (!IsLetterOrDigit(*c)) *c = ' ';  // "_" and every other sign read as a blank
    if (out.name[0] == '\0' || p >= end) return false;

    // The three numbers follow within the word.
    char numbers[64];
    const size_t n = static_cast<size_t>(end - p) < sizeof numbers - 1
                         ? static_cast<size_t>(end - p)
                         : sizeof numbers - 1;
    memcpy(numbers, p, n);
    numbers[n] = '\0';
    int weight = 0;
    if (sscanf(numbers, "-%d-%d-%d", &out.age, &out.pulse, &weight) != 3) return false;
    out.weight = weight;
    return out.age >= 1 && out.age <= 140 && out.pulse >= 1 && out.pulse <= 180 && weight >= 5 &&
           weight <= 300;
}

void FormatCrewValue(const ummu_member &m, char *out, size_t size) {
    if (size == 0) return;
    snprintf(out, size, "%.*s-%.*s-%i-%i-%i", UMMU_FUNCTION_MAX, m.function, UMMU_NAME_MAX, m.name,
             m.age, m.pulse, static_cast<int>(m.weight));
    for (char *c = out; *c; ++c)
        if (*c == ' ') *c = '_';
}
