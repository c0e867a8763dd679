#include "replay_page.h"

#include <cstdio>

#include "platform/write_file.h"

namespace hwsim {

namespace {

const char kDataMark[] = "__HWSIM_REPLAY_DATA__";

}  // namespace

bool replay_page_built() {
    return kReplayPageParts[0] != nullptr;
}

std::string replay_page_missing() {
    return "this hwsim was built without the replay page (node or npm was not found when it "
           "was built, or HWSIM_REPLAY_PAGE was off): install them and build again";
}

bool write_replay_page(const std::string &path, const std::string &data, std::string &error) {
    if (!replay_page_built()) {
        error = replay_page_missing();
        return false;
    }
    std::string page;
    for (const char *const *p = kReplayPageParts; *p; ++p) page += *p;
    size_t mark = page.find(kDataMark);
    if (mark == std::string::npos) {
        error = "the replay page template has no place for the data";
        return false;
    }
    page.replace(mark, sizeof kDataMark - 1, data);
    return hw::write_whole_file(path, page, error);
}

}  // namespace hwsim
