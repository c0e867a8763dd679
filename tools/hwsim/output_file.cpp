#include "output_file.h"

#include <cerrno>
#include <cstring>

namespace hwsim {

std::FILE *open_output(const std::string &path, std::string &error) {
    errno = 0;
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        error =
            "cannot write '" + path + "'" + (errno ? std::string(": ") + std::strerror(errno) : "");
    return out;
}

bool close_output(std::FILE *out, const std::string &path, std::string &error) {
    bool ok = std::ferror(out) == 0;
    ok = std::fclose(out) == 0 && ok;
    if (!ok) error = "writing '" + path + "' failed";
    return ok;
}

}  // namespace hwsim
