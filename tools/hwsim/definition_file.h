// A definition file named on the command line: whether it can be read (the
// reader itself is silent about files), and its base name.
#ifndef HWSIM_DEFINITION_FILE_H
#define HWSIM_DEFINITION_FILE_H

#include <string>
#include <string_view>
#include <vector>

namespace hwsim {

// True when `file` can be read; otherwise `why` says what is wrong.
bool definition_readable(const std::string &file, std::string &why);

// "Config/Vessels/Tug.cfg" -> "Tug": the vessel name the tools hand the reader.
std::string base_name(const std::string &path);

// The file's lines as stored, line feeds removed (carriage returns kept),
// held in one block.
class FileLines {
  public:
    // False when the file cannot be read.
    bool read(const std::string &file);
    size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    // Line i, counted from 0.
    std::string_view operator[](size_t i) const {
        size_t begin = starts_[i], end = starts_[i + 1];
        if (end > begin && text_[end - 1] == '\n') --end;
        return std::string_view(text_).substr(begin, end - begin);
    }

  private:
    std::string text_;
    std::vector<size_t> starts_;  // where each line begins, and the end
};

}  // namespace hwsim

#endif  // HWSIM_DEFINITION_FILE_H
