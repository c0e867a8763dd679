// Whole-file reads with a bound (see read_file.h).
#include "platform/read_file.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/paths.h"

namespace hw {

// `text` holds the file only when the result is ok; the other results leave it empty.
ReadResult read_bounded(const char *path, std::string &text) {
    text.clear();
    std::FILE *f = open_for_reading(path);
    if (!f) return ReadResult::cannot_open;
    // Chunks, not the size the entry claims: a device or pipe has none.
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Tested before the append, so `text` never grows past the bound; a file of exactly
        // kMaxInputBytes still passes.
        if (text.size() + n > kMaxInputBytes) {
            std::fclose(f);
            text.clear();
            text.shrink_to_fit();
            return ReadResult::too_large;
        }
        text.append(buf, n);
    }
    // fread returns 0 at the end and on an error alike; the stream must be asked before it is
    // closed.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        text.clear();
        return ReadResult::cannot_open;
    }
    return ReadResult::ok;
}

bool over_input_limit(const char *path) {
    if (!path || !*path) return false;
    std::string real = resolve_path(path);
    struct stat st;
    // Only a regular file's size is compared; a missing file gives false.
    return ::stat(real.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           static_cast<unsigned long long>(st.st_size) > kMaxInputBytes;
}

std::string too_large_text() {
    return "larger than " + std::to_string(kMaxInputBytes >> 20) + " MB";
}

}  // namespace hw
