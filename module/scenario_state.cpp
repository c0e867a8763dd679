// The vessel's lines in a scenario: after the host's own, one "SEQ n" line
// per sequence (run state and position), then the payload count and the
// crew. Reading takes the sequence lines, offers the rest to the definition
// data and hands what neither takes to the host.
#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "hullwright.h"
#include "run_state.h"
#include "text_format.h"

namespace {

const char kSequenceItem[] = "SEQ";

// Where the value of "SEQ n" starts: after "SEQ", one blank, the digits of
// n and one more character.
size_t ValueOffset(long n) {
    const size_t head = sizeof kSequenceItem - 1 + 1;
    if (n < 10) return head + 1 + 1;
    if (n < 100) return head + 2 + 1;
    if (n < 1000) return head + 3 + 1;
    return head + 4 + 1;
}

// A decimal integer at text (leading blanks and a sign as "%d" takes them);
// false when there is none or it does not fit 32 bits.
bool ReadInt(const char *text, char **end, long &out) {
    errno = 0;
    const long v = strtol(text, end, 10);
    if (*end == text || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
    out = v;
    return true;
}

}  // namespace

void Hullwright::clbkSaveState(FILEHANDLE scn) {
    SaveDefaultState(scn);
    char item[256], value[256];
    for (int i = 0; i < animTable.Count(); ++i) {
        snprintf(item, sizeof item, "%s %d", kSequenceItem, i);
        snprintf(value, sizeof value, "%d %0.4f", animTable[i].state, animTable[i].position);
        oapiWriteScenario_string(scn, item, value);
    }
    data.WriteScenarioLines(scn);
}

void Hullwright::clbkLoadStateEx(FILEHANDLE scn, void *status) {
    char *line;
    while (oapiReadScenario_nextline(scn, line)) {
        if (hw::ascii_starts_with(line, kSequenceItem))
            ReadSequenceLine(line);  // applied, or dropped: never the host's
        else if (!data.ReadScenarioLine(line))
            ParseScenarioLineEx(line, status);
    }
}

// "SEQ n state position". A bad or out-of-range n drops the line. The value
// is read only where the line has one: a line that ends before the value's
// place (as "SEQ 3" does) is never read past its end, and a field that is
// missing or unreadable leaves the sequence's value as it was. A position
// outside 0 to 1 is taken as the nearer end.
void Hullwright::ReadSequenceLine(const char *line) {
    const size_t length = strlen(line);
    const size_t numberAt = sizeof kSequenceItem - 1 + 1;  // after "SEQ" and one character
    if (length <= numberAt) return;
    char *end;
    long n;
    if (!ReadInt(line + numberAt, &end, n) || n < 0 || n >= animTable.Count()) return;
    AnimEntry &e = animTable[int(n)];
    const size_t valueAt = ValueOffset(n);
    if (valueAt <= length) {
        long state;
        if (ReadInt(line + valueAt, &end, state)) {
            // A state outside the five is no state at all: the entry keeps its own.
            if (IsRunState(int32_t(state))) e.state = int32_t(state);
            const char *field = end;
            const double position = strtod(field, &end);
            // A position that is no finite number would reach the meshes as NaN;
            // one outside 0 to 1 would turn a part past its range.
            if (end != field && isfinite(position))
                e.position = position < 0 ? 0 : position > 1 ? 1 : position;
        }
    }
    SetAnimation(UINT(e.handle), e.position);
    ApplyGearTouchdown(int(n));
}
