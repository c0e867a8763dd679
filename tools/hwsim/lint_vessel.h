// hwsim lint's checks on the vessel as a whole: its touchdown sets and the
// sequence that switches them, its flames against their thrusters, and its
// sequence keys against the keys the module and the host also take.
#ifndef HWSIM_LINT_VESSEL_H
#define HWSIM_LINT_VESSEL_H

#include "kx_var.h"
#include "lint_findings.h"
#include "lint_watch.h"

namespace hwsim {

void check_touchdown(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                     Findings &findings);
void check_flames(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                  Findings &findings);
void check_sequence_keys(const kxhdll_general &g, const DefinitionWatch &w, Findings &findings);

}  // namespace hwsim

#endif  // HWSIM_LINT_VESSEL_H
