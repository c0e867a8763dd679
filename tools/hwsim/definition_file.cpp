#include "definition_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/paths.h"
#include "platform/read_file.h"

namespace hwsim {
namespace {

// The file the reader opens for `file`.
const char *reader_path(const std::string &file) {
    return hw::strip_leading_slash(file.c_str());
}

}  // namespace

bool definition_readable(const std::string &file, std::string &why) {
    const char *path = reader_path(file);
    if (!hw::path_exists(path)) {
        why = "cannot find definition file '" + file + "'";
        return false;
    }
    if (hw::is_directory(path)) {
        why = "'" + file + "' is a directory, not a definition file";
        return false;
    }
    // The reader delivers its start values for such a file, silently.
    std::FILE *f = nullptr;
    size_t size = 0;
    errno = 0;
    const hw::ReadResult r = hw::open_bounded(path, f, size);
    if (r == hw::ReadResult::ok) {
        std::fclose(f);
        return true;
    }
    if (r == hw::ReadResult::cannot_open)
        why = "cannot read definition file '" + file +
              "': " + (errno ? std::strerror(errno) : "cannot open");
    else
        why = "definition file '" + file + "' " + hw::read_problem_text(r) +
              ": the reader does not read it";
    return false;
}

std::string base_name(const std::string &path) {
    size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A dot in first place is part of the name, so ".cfg" stays whole, while "Tug.v2.cfg" loses
    // its last extension and gives "Tug.v2".
    size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

bool FileLines::read(const std::string &file) {
    if (hw::read_bounded(reader_path(file), text_) != hw::ReadResult::ok) return false;
    starts_.clear();
    for (size_t start = 0; start < text_.size();) {
        starts_.push_back(start);
        const size_t lf = text_.find('\n', start);
        start = lf == std::string::npos ? text_.size() : lf + 1;
    }
    starts_.push_back(text_.size());
    return true;
}

}  // namespace hwsim
