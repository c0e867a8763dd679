// A file hwsim writes: opened with the reason when it cannot be, and closed
// with a check that everything reached it.
#ifndef HWSIM_OUTPUT_FILE_H
#define HWSIM_OUTPUT_FILE_H

#include <cstdio>
#include <string>

namespace hwsim {

// Opens `path` for writing; null with "cannot write 'PATH': why" in error.
std::FILE *open_output(const std::string &path, std::string &error);
// Closes it; false with "writing 'PATH' failed" when anything went wrong.
bool close_output(std::FILE *out, const std::string &path, std::string &error);

}  // namespace hwsim

#endif  // HWSIM_OUTPUT_FILE_H
