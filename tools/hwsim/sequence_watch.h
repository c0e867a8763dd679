// The animation sequences of the vessels in a run, as each vessel's saved
// scenario lines ("SEQ n state position") give them: a line whenever a
// sequence starts, stops or turns, and a listing with the sequences' keys.
#ifndef HWSIM_SEQUENCE_WATCH_H
#define HWSIM_SEQUENCE_WATCH_H

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "hwhost/state.h"
#include "kx_var.h"

namespace hwsim {

struct SequenceState {
    int number;
    int state;             // run state, as the scenario stores it
    std::string position;  // as saved: four decimals
};

// The SEQ lines among a vessel's saved lines, in their order.
std::vector<SequenceState> sequence_states(const std::vector<std::string> &saved);

class SequenceWatch {
  public:
    // Prints "WHEN VESSEL seq N: state A -> B at P" for every sequence whose
    // state changed since the last look; a vessel seen first is only noted.
    void look(const char *when, std::FILE *out);

  private:
    std::map<std::string, std::vector<SequenceState>> seen_;  // by vessel name
};

// The sequence records of the definition file of the vessel's class, read
// with the definition reader as the vessel module reads them; false when the
// class has no such file or the reader cannot be loaded.
bool read_sequences(const hwhost::Vessel &v, kxhdll_general &general, kxhdll_data &data);

// "  sequences: N" and one line per sequence: its key by name (from the
// definition file of the vessel's class), state, position and components;
// then both touchdown sets, the one in use marked, and the arm's joints,
// with the sequence and key of each and its value.
void print_sequences(hwhost::Vessel &v, std::FILE *out);

}  // namespace hwsim

#endif  // HWSIM_SEQUENCE_WATCH_H
