// The section scan: the parse of one definition file, the table of section
// kinds, and the steps at every header and at the end of the file.
#ifndef TREL_SCAN_H
#define TREL_SCAN_H

#include "parse_state.h"

namespace trel {

// Rebuilds the working copy from the file: start values first, then what the
// file adds. False when the file was not read (the start values stay).
bool read_definition(const char *path, const char *vessel_name);

void begin_section(ParseState &state);
void commit_section(ParseState &state);

// Key handlers and commit steps of the section kinds (one file per kind).
void config_key(ParseState &state, const char *key);
void config_commit(ParseState &state);
void vc_key(ParseState &state, const char *key);
void vc_commit(ParseState &state);
void aero_key(ParseState &state, const char *key);
void exhaust_key(ParseState &state, const char *key);
void main_exhaust_commit(ParseState &state);
void retro_exhaust_commit(ParseState &state);
void hover_exhaust_commit(ParseState &state);
void attitude_exhaust_commit(ParseState &state);
void dock_key(ParseState &state, const char *key);
void dock_header(ParseState &state);
void arm_key(ParseState &state, const char *key);
void sequence_key(ParseState &state, const char *key);
void sequence_commit(ParseState &state);
void attachment_key(ParseState &state, const char *key);
void child_attachment_header(ParseState &state);
void parent_attachment_header(ParseState &state);
void component_key(ParseState &state, const char *key);
void component_commit(ParseState &state);

// Thrusters that the [CONFIG] commit creates (section_exhaust.cpp).
void create_thrusters(ParseState &state);

}  // namespace trel

#endif  // TREL_SCAN_H
