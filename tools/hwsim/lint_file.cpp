#include "lint_file.h"

#include <cstring>
#include <vector>

#include "definition_file.h"
#include "lint_payload.h"
#include "lint_records.h"
#include "lint_watch.h"
#include "observer.h"

namespace hwsim {

void lint_file(const std::string &file, bool with_balance, FileResult &r) {
    r.file = file;
    std::vector<std::string> raw;
    if (!definition_readable(file, r.unreadable)) return;
    if (!read_lines(file, raw)) {
        r.unreadable = "cannot read definition file '" + file + "'";
        return;
    }
    DefinitionWatch watch(raw, r.findings);
    kxhdll_general general;
    kxhdll_data data;
    std::memset(&general, 0, sizeof general);
    std::memset(&data, 0, sizeof data);
    trel::read_definition_observed(general, data, file.c_str(), base_name(file).c_str(), &watch);
    watch.finish();
    check_components(general, data, watch, r.findings);
    check_arm(general, data, watch, r.findings);
    check_meshes(general, data, watch, r.findings);
    check_payloads(file, raw, r.findings);
    check_crew(file, raw, r.findings);
    if (with_balance) {
        r.balance = balance_of(general, data);
        r.balanced = true;
    }
}

}  // namespace hwsim
