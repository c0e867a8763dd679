// Whole-file reads with a bound. Scenarios, key scripts, definitions, meshes,
// CSV tables and configuration files are regular files of modest size; a
// larger one, or anything that is not a regular file (a device such as
// /dev/zero that never ends, a pipe that would be waited on for ever, a
// folder), is refused instead of filling the memory or blocking.
#ifndef HW_PLATFORM_READ_FILE_H
#define HW_PLATFORM_READ_FILE_H

#include <cstddef>
#include <cstdio>
#include <string>

namespace hw {

// 64 MB: far above any real input file.
constexpr size_t kMaxInputBytes = size_t(64) << 20;

enum class ReadResult { ok, cannot_open, too_large, not_regular };

// Opens the regular file that `path` names (as open_for_reading finds it) and
// gives its size; refuses one larger than kMaxInputBytes. On ok, `file` is
// open at its start and the caller reads at most `size` bytes and closes it.
ReadResult open_bounded(const char *path, std::FILE *&file, size_t &size);

// Reads the file that `path` names into text, at most kMaxInputBytes; text
// is empty unless the result is ok.
ReadResult read_bounded(const char *path, std::string &text);

// "larger than 64 MB": the words that follow a file's name when it is refused.
std::string too_large_text();

// The words that follow a file's name when it was not read: "cannot be read",
// "is larger than 64 MB", "is not a regular file".
std::string read_problem_text(ReadResult result);

}  // namespace hw

#endif  // HW_PLATFORM_READ_FILE_H
