// A vessel's scenario lines as its clbkSaveState writes them, captured in
// memory: no file is written and nothing is journalled, so a tool can look
// at a module's saved state (hwsim run watches the sequence lines) as often
// as every frame without changing what a test or a trace sees.
#include "handles.h"

namespace hwhost {

namespace {

// One capture file, reused: closing a file retires it for good (see
// World::retired), which every frame of a long run would pile up.
std::unique_ptr<HostFile> &spare_file() {
    static std::unique_ptr<HostFile> f;
    return f;
}

std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        size_t b = text.find_first_not_of(' ', at);
        if (b < end) lines.push_back(text.substr(b, end - b));
        at = end + 1;
    }
    return lines;
}

}  // namespace

std::vector<std::string> saved_state_lines(Vessel *v) {
    if (!v || !v->iface) return {};
    World &w = world();
    std::string text;
    std::unique_ptr<HostFile> &spare = spare_file();
    if (!spare) spare = std::make_unique<HostFile>();
    spare->kind = HostFile::SCENARIO_OUT;
    spare->out = &text;
    w.files.push_back(std::move(spare));
    HostFile *f = w.files.back().get();
    const bool journal = w.journal_on;
    w.journal_on = false;
    if (v->iface->Version() >= 1) {
        During d("clbkSaveState");
        static_cast<VESSEL2 *>(v->iface)->clbkSaveState(file_handle(f));
    } else {
        v->iface->SaveDefaultState(file_handle(f));
    }
    w.journal_on = journal;
    for (auto it = w.files.begin(); it != w.files.end(); ++it)
        if (it->get() == f) {
            spare = std::move(*it);
            w.files.erase(it);
            break;
        }
    if (spare) spare->out = nullptr;
    return split_lines(text);
}

}  // namespace hwhost
