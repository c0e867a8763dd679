// More of what --show prints for a vessel: its camera and touchdown points,
// and the virtual cockpit the host has registered (HUD and displays).
#ifndef HWSIM_VESSEL_EXTRAS_H
#define HWSIM_VESSEL_EXTRAS_H

#include <cstdio>

#include "hwhost/state.h"

namespace hwsim {

void print_vessel_extras(const hwhost::Vessel &v, std::FILE *out);
// The cockpit is the host's, not a vessel's: printed once.
void print_cockpit(const hwhost::Cockpit &c, std::FILE *out);

}  // namespace hwsim

#endif  // HWSIM_VESSEL_EXTRAS_H
