#include "platform/paths.h"

#include <sys/stat.h>

#include "platform/ascii.h"

#ifndef _WIN32
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hw {
namespace {

#ifndef _WIN32
bool entry_exists(const std::string &path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool file_entry(const std::string &real) {
    struct stat st;
    return ::stat(real.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The name of the entry of `dir` that equals `name` without regard to letter
// case; `name` itself when there is none (the caller then gives up matching).
std::string find_in_folder(const std::string &dir, const std::string &name) {
    DIR *d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return name;
    std::string found = name;
    while (const dirent *e = ::readdir(d)) {
        // Where several entries differ only in case, the first one readdir returns wins, and that
        // order is not sorted.
        if (ascii_same(e->d_name, name)) {
            found = e->d_name;
            break;
        }
    }
    ::closedir(d);
    return found;
}
#endif

}  // namespace

#ifdef _WIN32

std::string resolve_path(const char *path) {
    return path ? path : "";
}

bool path_exists(const char *path) {
    struct _stat st;
    return path && *path && ::_stat(path, &st) == 0;
}

bool is_directory(const char *path) {
    struct _stat st;
    return path && *path && ::_stat(path, &st) == 0 && (st.st_mode & _S_IFDIR);
}

bool is_file(const char *path) {
    struct _stat st;
    return path && *path && ::_stat(path, &st) == 0 && !(st.st_mode & _S_IFDIR);
}

bool is_regular_file(const char *path) {
    struct _stat st;
    return path && *path && ::_stat(path, &st) == 0 && (st.st_mode & _S_IFREG);
}

std::FILE *open_for_reading(const char *path) {
    if (!is_regular_file(path)) return nullptr;
    return std::fopen(path, "rb");
}

#else

std::string resolve_path(const char *path) {
    if (!path) return std::string();
    std::string text(path);
    for (char &c : text)
        if (c == '\\') c = '/';

    // Walk the components; once one cannot be found, the rest is appended
    // unchanged (nothing below a missing folder can exist).
    std::string done;
    size_t pos = 0;
    if (!text.empty() && text[0] == '/') {
        done = "/";
        pos = 1;
    }
    // With data/ship.cfg on disk, "Data\Ship.CFG" becomes "Data/Ship.CFG"; "Data" is corrected to
    // "data", then "Ship.CFG" is looked up inside "data/".
    bool matching = true;
    while (pos <= text.size()) {
        size_t end = text.find('/', pos);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(pos, end - pos);
        if (!part.empty()) {
            std::string candidate = done + part;
            // The exact spelling is tried first, so a folder is listed only when that fails.
            if (matching && part != "." && part != ".." && !entry_exists(candidate)) {
                part = find_in_folder(done, part);
                candidate = done + part;
                matching = entry_exists(candidate);
            }
            done = candidate;
        }
        // One slash at most is added, so "a//b" gives "a/b", while a trailing slash stays.
        if (end < text.size()) {
            if (!done.empty() && done.back() != '/') done += '/';
        }
        pos = end + 1;
    }
    return done;
}

bool path_exists(const char *path) {
    if (!path || !*path) return false;
    return entry_exists(resolve_path(path));
}

bool is_directory(const char *path) {
    if (!path || !*path) return false;
    struct stat st;
    return ::stat(resolve_path(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool is_file(const char *path) {
    return path && *path && file_entry(resolve_path(path));
}

bool is_regular_file(const char *path) {
    struct stat st;
    return path && *path && ::stat(resolve_path(path).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::FILE *open_for_reading(const char *path) {
    if (!path || !*path) return nullptr;
    std::string real = resolve_path(path);
    // Opened without waiting, so that a pipe put where a file should be is
    // refused at once rather than waited on; the entry opened is the one checked.
    const int fd = ::open(real.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return nullptr;
    }
    std::FILE *f = ::fdopen(fd, "rb");
    if (!f) ::close(fd);
    return f;
}

#endif

bool stays_inside(const std::string &name) {
    if (name.empty() || name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos)
        return false;
    long depth = 0;
    for (size_t pos = 0; pos <= name.size();) {
        size_t end = name.find_first_of("/\\", pos);
        if (end == std::string::npos) end = name.size();
        const std::string part = name.substr(pos, end - pos);
        if (part == "..") {
            if (--depth < 0) return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        pos = end + 1;
    }
    return true;
}

const char *strip_leading_slash(const char *path) {
    if (!path || path[0] != '/') return path;
#ifndef _WIN32
    // An absolute path that has no counterpart under the current folder keeps its slash. The
    // result points into the caller's string.
    if (!is_file(path + 1)) return path;
#endif
    return path + 1;
}

}  // namespace hw
