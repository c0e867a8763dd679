// What the host holds for a vessel once its module has built it: mass, size,
// thrusters by group, meshes, docks, attachments and aerodynamic elements.
#ifndef HWSIM_VESSEL_SUMMARY_H
#define HWSIM_VESSEL_SUMMARY_H

#include <cstdio>
#include <string>

#include "hwhost/state.h"

namespace hwsim {

void print_vessel_summary(const hwhost::Vessel &v, std::FILE *out);

// "main", "retro", ... "back" for the standard thruster groups, else "user".
std::string thruster_group_name(THGROUP_TYPE t);

}  // namespace hwsim

#endif  // HWSIM_VESSEL_SUMMARY_H
