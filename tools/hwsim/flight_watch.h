// What hwsim run shows of the vessels' flight: the flight state of each vessel
// as its module would read it (the VESSEL flight queries), the lines printed
// when a vessel touches down, comes to rest, lifts off or empties a tank, and
// the flight part of --show.
#ifndef HWSIM_FLIGHT_WATCH_H
#define HWSIM_FLIGHT_WATCH_H

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "hwhost/state.h"

namespace hwsim {

struct FlightReading {
    bool known = false;  // false: a vessel without module, of which the host knows no flight
    double mass = 0;     // kg
    double alt = 0;      // m above the reference body's mean radius
    double airspeed = 0, groundspeed = 0;   // m/s
    double mach = 0, dynp = 0;              // -, Pa
    double aoa = 0;                         // deg
    double w[3] = {0, 0, 0};                // deg/s about the vessel's axes
    double main = 0, retro = 0, hover = 0;  // group levels now (acting in the next frame), 0..1
    bool landed = false, contact = false;
};

// The vessel's flight state now. The host's journal of module calls does not
// record these queries.
FlightReading read_flight(hwhost::Vessel &v);

// The flight columns of hwsim run --csv, after NAME.: "mass", "alt", ...
extern const char *const kFlightColumns[];
extern const size_t kFlightColumnCount;
// A reading as those columns' cells, each with a leading comma; empty cells
// for a vessel of unknown flight.
std::string flight_cells(const FlightReading &r);

class FlightWatch {
  public:
    // Prints "WHEN VESSEL touchdown at S m/s" (S: its speed over the ground
    // in the frame before the contact), "... landed", "... lifted off" and
    // "... tank N empty" for what changed since the last look; a vessel seen
    // first is only noted.
    void look(const char *when, std::FILE *out);

  private:
    struct Seen {
        FlightReading flight;
        std::vector<double> tanks;  // kg
    };
    std::map<std::string, Seen> seen_;  // by vessel name
};

// "  flight: ..." lines: the status line as the scenario would save it, mass,
// altitude, speeds, angular velocity, the group levels and the RCS and
// surface-control modes.
void print_flight_state(hwhost::Vessel &v, std::FILE *out);

}  // namespace hwsim

#endif  // HWSIM_FLIGHT_WATCH_H
