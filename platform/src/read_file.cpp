// Whole-file reads with a bound (see read_file.h).
#include "platform/read_file.h"

#include <sys/stat.h>

#include "platform/paths.h"

namespace hw {

ReadResult open_bounded(const char *path, std::FILE *&file, size_t &size) {
    file = nullptr;
    size = 0;
    if (!path || !*path) return ReadResult::cannot_open;
    std::FILE *f = open_for_reading(path);
    if (!f)
        return path_exists(path) && !is_regular_file(path) ? ReadResult::not_regular
                                                           : ReadResult::cannot_open;
    long end = std::fseek(f, 0, SEEK_END) == 0 ? std::ftell(f) : -1;
    if (end < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        std::fclose(f);
        return ReadResult::cannot_open;
    }
    if (static_cast<unsigned long long>(end) > kMaxInputBytes) {
        std::fclose(f);
        return ReadResult::too_large;
    }
    file = f;
    size = static_cast<size_t>(end);
    return ReadResult::ok;
}

ReadResult read_bounded(const char *path, std::string &text) {
    text.clear();
    std::FILE *f = nullptr;
    size_t size = 0;
    ReadResult r = open_bounded(path, f, size);
    if (r != ReadResult::ok) return r;
    // Read to the end, not to the size the open saw: a file of the system's
    // (/proc) tells a size of 0; the bound holds whatever the file does meanwhile.
    text.reserve(size);
    char buf[65536];
    bool over = false;
    for (size_t n; !over && (n = std::fread(buf, 1, sizeof buf, f)) > 0;) {
        over = text.size() + n > kMaxInputBytes;
        if (!over) text.append(buf, n);
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed || over) {
        text.clear();
        text.shrink_to_fit();
        return over ? ReadResult::too_large : ReadResult::cannot_open;
    }
    return ReadResult::ok;
}

std::string too_large_text() {
    return "larger than " + std::to_string(kMaxInputBytes >> 20) + " MB";
}

std::string read_problem_text(ReadResult result) {
    switch (result) {
        case ReadResult::ok:
            return "";
        case ReadResult::too_large:
            return "is " + too_large_text();
        case ReadResult::not_regular:
            return "is not a regular file";
        case ReadResult::cannot_open:
            break;
    }
    return "cannot be read";
}

}  // namespace hw
