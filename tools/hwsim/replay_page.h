// The replay page: a template built with hwsim (the 3D library and our
// script inlined), into which a run's data is written.
#ifndef HWSIM_REPLAY_PAGE_H
#define HWSIM_REPLAY_PAGE_H

#include <string>

namespace hwsim {

// The template in parts (null-terminated); none when hwsim was built without
// node and npm.
extern const char *const kReplayPageParts[];

// Whether this hwsim can write the page.
bool replay_page_built();
// The message for a build without the page.
std::string replay_page_missing();

// Writes the page with `data` (the JSON of a ReplayRecord) to `path`; on a
// fault returns false with the error.
bool write_replay_page(const std::string &path, const std::string &data, std::string &error);

}  // namespace hwsim

#endif  // HWSIM_REPLAY_PAGE_H
