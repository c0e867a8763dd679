// The section scan: the parse of one definition file, the table of section
// kinds, and the steps at every header and at the end of the file.
#ifndef TREL_SCAN_H
#define TREL_SCAN_H

#include <string>
#include <vector>

#include "observer.h"
#include "parse_state.h"

namespace trel {

// Rebuilds the working copy from the file: start values first, then what the
// file adds. False when the file was not read (the start values stay).
bool read_definition(const char *path, const char *vessel_name, ParseObserver *observer = nullptr);

// `n`: the characters of the header line (next_line), not yet ended by its NUL.
void begin_section(ParseState &state, int n);
void commit_section(ParseState &state);

// Key handlers and commit steps of the section kinds (one file per kind).
// A key handler answers the row of the key in its kind's key names (the
// *_key_names lists below), -1 when no key matched.
int config_key(ParseState &state, const char *key);
void config_commit(ParseState &state);
int vc_key(ParseState &state, const char *key);
void vc_commit(ParseState &state);
int aero_key(ParseState &state, const char *key);
int exhaust_key(ParseState &state, const char *key);
void main_exhaust_commit(ParseState &state);
void retro_exhaust_commit(ParseState &state);
void hover_exhaust_commit(ParseState &state);
void attitude_exhaust_commit(ParseState &state);
int dock_key(ParseState &state, const char *key);
void dock_header(ParseState &state);
int arm_key(ParseState &state, const char *key);
int sequence_key(ParseState &state, const char *key);
void sequence_commit(ParseState &state);
int attachment_key(ParseState &state, const char *key);
void child_attachment_header(ParseState &state);
void parent_attachment_header(ParseState &state);
int component_key(ParseState &state, const char *key);
void component_commit(ParseState &state);

// The key texts of each section kind, for tools ("N" stands for a digit).
using KeyNames = std::vector<std::string>;
void config_key_names(KeyNames &out);
void vc_key_names(KeyNames &out);
void aero_key_names(KeyNames &out);
void exhaust_key_names(KeyNames &out);
void dock_key_names(KeyNames &out);
void arm_key_names(KeyNames &out);
void sequence_key_names(KeyNames &out);
void attachment_key_names(KeyNames &out);
void component_key_names(KeyNames &out);

// Tells the parse's observer, if any, what a step dropped or bent.
inline void note(const ParseState &state, Note what, int32_t value = 0) {
    if (state.observer) state.observer->on_note(what, value);
}

// Thrusters that the [CONFIG] commit creates (config_thrusters.cpp): the
// main, retro and hover thrusters and the fourteen attitude thrusters.
void create_thrusters(ParseState &state);
constexpr int32_t kConfigThrusters = 3 + 14;

// Aerodynamic surface slots of a file (section_aero.cpp), and the joints an
// arm can have: "joint_" and one character, read as a number 0 to 9.
constexpr int32_t kSurfaceSlots = 8;
constexpr int32_t kMostJoints = 10;

}  // namespace trel

#endif  // TREL_SCAN_H
