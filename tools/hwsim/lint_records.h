// hwsim lint's checks on what the reader delivered: animation components,
// the arm's tips, and the mesh group numbers against the meshes themselves.
#ifndef HWSIM_LINT_RECORDS_H
#define HWSIM_LINT_RECORDS_H

#include "kx_var.h"
#include "lint_findings.h"
#include "lint_watch.h"

namespace hwsim {

void check_components(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                      Findings &findings);
void check_arm(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
               Findings &findings);
// Reads every mesh the definition names (Meshes\NAME.msh under the current
// folder, the simulator root) and checks the group numbers that components,
// the HUD and the displays use against it.
void check_meshes(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                  Findings &findings);

}  // namespace hwsim

#endif  // HWSIM_LINT_RECORDS_H
