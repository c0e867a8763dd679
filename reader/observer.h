// What the parse drops or bends, reported to an observer. The export never
// installs one: only tools that link the reader's objects (hwsim lint) do,
// through read_definition_observed. Every call happens during the parse, in
// file order; the observer only watches and changes nothing of the result.
#ifndef TREL_OBSERVER_H
#define TREL_OBSERVER_H

#include <cstdint>
#include <string>
#include <vector>

#include "kx_var.h"

namespace trel {

struct LineText;

// Something a section's key or commit step dropped or bent. `value` says
// more where the note names it.
enum class Note {
    sequence_out_of_order,   // the sequence is dropped; value: the number it needed
    component_no_sequence,   // the component is dropped; value: its seq
    component_unknown_type,  // the component is dropped
    component_added,         // value: the component's index within its sequence
    key_not_in_table,        // the sequence has no key
    flame_no_thruster,       // an exhaust found no thruster: the flame is dropped
    attitude_bad_axis,       // an attitude flame has no usable axis
    attitude_bad_sense,      // an attitude flame's sense is neither 0 nor 1
    arm_key_before_joint,    // a tip or grapple key before any joint: ignored
    joint_added,             // value: the joint's index
};

class ParseObserver {
  public:
    virtual ~ParseObserver() = default;
    // Every line as the reader cut it (carriage returns dropped, at most
    // 255 characters), before it is classified; lines count from 1.
    virtual void on_line(const char *text, int length) = 0;
    // A header: the lower-cased section name and the row of its kind in the
    // section kind table, -1 for none.
    virtual void on_header(const char *section_name, int kind) = 0;
    // A key line of a known section kind, split into tokens; `row` is the
    // key's place in section_kind_keys of the kind, -1 when none matched.
    virtual void on_key(const char *key, const LineText &text, int row) = 0;
    virtual void on_note(Note note, int32_t value) = 0;
};

// The parse and delivery of make_vessel with an observer watching.
void read_definition_observed(kxhdll_general &general, kxhdll_data &data, const char *path,
                              const char *vessel_name, ParseObserver *observer);

// The section kinds in dispatch order and the keys each knows: "N" in a
// key stands for one digit ("joint_N_seq").
int section_kind_count();
const char *section_kind_name(int kind);
bool section_kind_is_prefix(int kind);
std::vector<std::string> section_kind_keys(int kind);

// The key texts a sequence's `key` may give, and their scan codes.
int key_code_count();
const char *key_code_text(int i);
int32_t key_code_value(int i);

}  // namespace trel

#endif  // TREL_OBSERVER_H
