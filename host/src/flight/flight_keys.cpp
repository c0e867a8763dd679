// The simulator's default flight key bindings (not bound yet: the keys reach
// the vessel's module only).
#include "flight/flight_keys.h"

namespace hwhost {

void apply_direct_flight_keys(Vessel &, const char *, double) {}

void apply_buffered_flight_key(Vessel &, DWORD, bool, const char *) {}

}  // namespace hwhost
