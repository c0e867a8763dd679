#include "replay_page.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace hwsim {

namespace {

const char kDataMark[] = "__HWSIM_REPLAY_DATA__";

}  // namespace

bool replay_page_built() {
    return kReplayPageParts[0] != nullptr;
}

std::string replay_page_missing() {
    return "this hwsim was built without the replay page (node and npm were not found when it "
           "was built): install them and build again";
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
    errno = 0;
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (!out) {
        error =
            "cannot write '" + path + "'" + (errno ? std::string(": ") + std::strerror(errno) : "");
        return false;
    }
    bool ok = std::fwrite(page.data(), 1, page.size(), out) == page.size();
    ok = std::fclose(out) == 0 && ok;
    if (!ok) error = "writing '" + path + "' failed";
    return ok;
}

}  // namespace hwsim
