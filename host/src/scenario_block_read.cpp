// The block reader handed to clbkLoadStateEx: a vessel's lines of a scenario
// up to its END, without blanks at either end and without comments.
#include <string>

#include "handles.h"
#include "trim_case.h"

using namespace hwhost;

OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line) {
    HostFile *f = host_file(scn);
    bool got = false;
    while (f && f->kind == HostFile::SCENARIO_IN && f->next < f->lines.size()) {
        const std::string &raw = f->lines[f->next++];
        size_t b = 0;
        while (b < raw.size() && hw::is_line_blank(raw[b])) ++b;
        std::string text = raw.substr(b, raw.find(';', b) - b);
        while (!text.empty() && hw::is_line_blank(text.back())) text.pop_back();
        if (text.empty()) continue;
        if (upper(text) == "END") {
            f->next = f->lines.size();  // the block ends here
            break;
        }
        f->current = text;
        line = &f->current[0];
        got = true;
        break;
    }
    HW_NOTE(nullptr, "oapiReadScenario_nextline", "-> %s",
            got ? ("\"" + f->current + "\"").c_str() : "end");
    return got;
}
