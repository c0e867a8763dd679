// hwsim lint --balance: every thruster group's net force and its torque
// about the centre of mass (the vessel frame's origin), flags for attitude
// groups that also push and for translation groups that also turn, and the
// main and hover thrust against the vessel's weight at 1 g.
#ifndef HWSIM_LINT_BALANCE_H
#define HWSIM_LINT_BALANCE_H

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "kx_var.h"

namespace hwsim {

struct GroupBalance {
    int group;         // THGROUP_TYPE number
    const char *name;  // "ATT_PITCHUP"
    int thrusters;
    double thrust;     // N, the sum of the thrusters' maxima
    double force[3];   // N
    double torque[3];  // N m
    std::vector<std::string> flags;
};

struct Balance {
    std::vector<GroupBalance> groups;
    double mass;    // kg: empty mass and full tanks
    double weight;  // N at 1 g
    std::vector<std::string> flags;
};

// The name of a host thruster group number ("MAIN", "ATT_YAWLEFT"), "" none.
const char *thruster_group_name(int group);

Balance balance_of(const kxhdll_general &g, const kxhdll_data &d);
void print_balance(const Balance &b, std::FILE *out);
nlohmann::ordered_json balance_json(const Balance &b);

}  // namespace hwsim

#endif  // HWSIM_LINT_BALANCE_H
