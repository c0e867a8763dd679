// Whole-file reads with a bound. Scenarios, key scripts, definitions and
// configuration files are small text files; a larger one (or a device such as
// /dev/zero that never ends) is refused instead of filling the memory.
#ifndef HW_PLATFORM_READ_FILE_H
#define HW_PLATFORM_READ_FILE_H

#include <cstddef>
#include <string>

namespace hw {

// 64 MB: far above any real input file.
constexpr size_t kMaxInputBytes = size_t(64) << 20;

enum class ReadResult { ok, cannot_open, too_large };

// Reads the file that `path` names (as open_for_reading finds it) into text,
// at most kMaxInputBytes; text is empty unless the result is ok.
ReadResult read_bounded(const char *path, std::string &text);

// True when `path` names a regular file larger than kMaxInputBytes.
bool over_input_limit(const char *path);

// "larger than 64 MB": the words that follow a file's name when it is refused.
std::string too_large_text();

}  // namespace hw

#endif  // HW_PLATFORM_READ_FILE_H
