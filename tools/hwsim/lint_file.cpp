#include "lint_file.h"

#include <cstring>
#include <vector>

#include "definition_file.h"
#include "lint_payload.h"
#include "lint_records.h"
#include "lint_vessel.h"
#include "lint_watch.h"
#include "observer.h"

namespace hwsim {

void lint_file(const std::string &file, bool with_balance, FileResult &r) {
    r.file = file;
    if (!definition_readable(file, r.unreadable)) return;
    DefinitionWatch watch(r.findings);
    kxhdll_general general;
    kxhdll_data data;
    std::memset(&general, 0, sizeof general);
    std::memset(&data, 0, sizeof data);
    trel::read_definition_observed(general, data, file.c_str(), base_name(file).c_str(), &watch);
    watch.finish();
    check_components(general, data, watch, r.findings);
    check_arm(general, data, watch, r.findings);
    check_meshes(general, data, watch, r.findings);
    check_touchdown(general, data, watch, r.findings);
    check_flames(general, data, watch, r.findings);
    check_sequence_keys(general, watch, r.findings);
    // The file's own lines, only when a check needs what the reader's parse
    // does not show.
    if (watch.needs_raw_lines()) {
        FileLines raw;
        if (!raw.read(file)) {
            r.unreadable = "cannot read definition file '" + file + "'";
            return;
        }
        watch.check_cut_lines(raw);
        check_payloads(file, raw, r.findings);
        check_crew(file, raw, r.findings);
    }
    if (with_balance) {
        r.balance = balance_of(general, data);
        r.balanced = true;
    }
}

}  // namespace hwsim
