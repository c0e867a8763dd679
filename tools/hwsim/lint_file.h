// hwsim lint's work on one definition file: the watched parse, the checks
// on the delivered records, the meshes, the sections the module reads
// itself and, when asked, the thruster balance.
#ifndef HWSIM_LINT_FILE_H
#define HWSIM_LINT_FILE_H

#include <string>

#include "lint_balance.h"
#include "lint_findings.h"

namespace hwsim {

struct FileResult {
    std::string file;
    std::string unreadable;  // why, "" when read
    Findings findings;
    bool balanced = false;
    Balance balance;
};

void lint_file(const std::string &file, bool with_balance, FileResult &r);

}  // namespace hwsim

#endif  // HWSIM_LINT_FILE_H
