// The crew member record of a scenario line: one word of five fields joined
// by "-" (function code, name, age, pulse, weight in kg), every blank written
// as "_". The vessel's "UMMUCREW" lines and the walking member's own line
// use it.
#ifndef HULLWRIGHT_CREW_LINE_H
#define HULLWRIGHT_CREW_LINE_H

#include <stddef.h>

#include "ummu/ummu_api.h"

// Reads the first blank-delimited word of text (leading blanks skipped) into
// out; false, and out unspecified, when it is no valid member: an empty name,
// or age outside 1..140, pulse outside 1..180, weight outside 5..300 kg.
// Over-long fields are cut to the record's bounds.
bool ParseCrewValue(const char *text, ummu_member &out);

// Writes the member's word into out (size bytes, always NUL-terminated).
void FormatCrewValue(const ummu_member &m, char *out, size_t size);

#endif
