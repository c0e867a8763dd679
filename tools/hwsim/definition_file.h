// A definition file named on the command line: whether it can be read (the
// reader itself is silent about files), and its base name.
#ifndef HWSIM_DEFINITION_FILE_H
#define HWSIM_DEFINITION_FILE_H

#include <string>
#include <vector>

namespace hwsim {

// True when `file` can be read; otherwise `why` says what is wrong.
bool definition_readable(const std::string &file, std::string &why);

// "Config/Vessels/Tug.cfg" -> "Tug": the vessel name the tools hand the reader.
std::string base_name(const std::string &path);

// The file's lines as stored, line feeds removed (carriage returns kept).
// False when it cannot be read.
bool read_lines(const std::string &file, std::vector<std::string> &lines);

}  // namespace hwsim

#endif  // HWSIM_DEFINITION_FILE_H
