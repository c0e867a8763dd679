// hwsim run --csv: one row per frame (and one at loading): the time, the key
// presses of the frame, then for every vessel of the loaded scenario its
// position, velocity, empty mass and propellant, its flight state (mass,
// altitude, airspeed, Mach, dynamic pressure, angle of attack, angular
// velocity, main, retro and hover levels, landed), for every sequence its run
// state and position (from the vessel's saved SEQ lines), and for every
// attachment point whether it holds or hangs on another vessel.
#ifndef HWSIM_RUN_CSV_H
#define HWSIM_RUN_CSV_H

#include <cstdio>
#include <string>
#include <vector>

#include "platform/write_file.h"

namespace hwsim {

class RunCsv {
  public:
    // Opens the file (a temporary one beside it, which takes its place at
    // close: a run that fails or is killed leaves an earlier file whole) and
    // writes the header row for the vessels there are now. With `copy`, every
    // line also goes there; with it an empty path writes no file.
    bool open(const std::string &path, std::string &error, std::string *copy = nullptr);
    // keys: what the key script pressed before this frame ("K", "Shift+1"),
    // blank-separated.
    void row(double time, const std::string &keys);
    bool close(std::string &error);
    // Drops the rows: the file keeps what it held before the run.
    void abandon();

  private:
    void put(const std::string &line);
    hw::SafeWrite file_;
    std::FILE *out_ = nullptr;
    std::string *copy_ = nullptr;
    std::vector<std::string> vessels_;                          // by name: a vessel may go
    std::vector<size_t> sequences_, attachments_, animations_;  // counts at the header
};

// A CSV field, quoted when it holds a comma, a quote or a line end.
std::string csv_field(const std::string &text);
// The fields of one CSV line (quotes undone).
std::vector<std::string> csv_split(const std::string &line);

}  // namespace hwsim

#endif  // HWSIM_RUN_CSV_H
