// What the host holds for a vessel once its module has built it: mass, size,
// thrusters by group, meshes, docks, attachments and aerodynamic elements.
#ifndef HWSIM_VESSEL_SUMMARY_H
#define HWSIM_VESSEL_SUMMARY_H

#include <cstdio>

#include "hwhost/state.h"

namespace hwsim {

void print_vessel_summary(const hwhost::Vessel &v, std::FILE *out);

}  // namespace hwsim

#endif  // HWSIM_VESSEL_SUMMARY_H
