// hwsim lint's checks of the sections the vessel module reads itself
// through the profile-string call: [PAYLOAD_n] and [UMMU].
#ifndef HWSIM_LINT_PAYLOAD_H
#define HWSIM_LINT_PAYLOAD_H

#include <string>
#include <vector>

#include "definition_file.h"
#include "lint_findings.h"

namespace hwsim {

void check_payloads(const std::string &path, const FileLines &raw_lines, Findings &findings);
void check_crew(const std::string &path, const FileLines &raw_lines, Findings &findings);

// Whether Meshes\NAME.msh can be found under the simulator root.
bool mesh_file_exists(const std::string &name);

}  // namespace hwsim

#endif  // HWSIM_LINT_PAYLOAD_H
