// Writes through a temporary file beside the target (see write_file.h).
#include "platform/write_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <random>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace hw {
namespace {

std::string reason(int err) {
    return err ? std::string(": ") + std::strerror(err) : std::string();
}

// Whether an entry exists at `path` that is not a regular file. A link is
// looked at itself, not followed: a save must not go through it.
bool other_than_regular(const std::string &path) {
#ifdef _WIN32
    struct _stat st;
    return ::_stat(path.c_str(), &st) == 0 && !(st.st_mode & _S_IFREG);
#else
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
#endif
}

// A new file at `path`, made here and now: an entry of that name already
// there (a file, a planted link) makes the call fail, never opens it.
int create_new(const std::string &path) {
#ifdef _WIN32
    return ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
#endif
}

bool replace(const std::string &from, const std::string &to) {
#ifdef _WIN32
    return MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

}  // namespace

SafeWrite::~SafeWrite() {
    abandon();
}

bool SafeWrite::open(const std::string &target, std::string &error) {
    abandon();
    if (target.empty()) {
        error = "no file name to write to";
        return false;
    }
    if (other_than_regular(target)) {
        error = "'" + target +
                "' is not a regular file (a link, a device, a pipe or a folder): it is not "
                "written over";
        return false;
    }
    std::random_device seed;
    std::mt19937 pick(seed());
    int fd = -1, err = 0;
    // A name taken (by an earlier run's leftover or by a planted entry) is
    // passed over for another.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".part%08x", static_cast<unsigned>(pick()));
        temp_ = target + suffix;
        errno = 0;
        fd = create_new(temp_);
        err = errno;
        if (fd < 0 && err != EEXIST) break;
    }
    if (fd < 0) {
        temp_.clear();
        error = "cannot write '" + target + "'" + reason(err);
        return false;
    }
#ifdef _WIN32
    file_ = ::_fdopen(fd, "wb");
#else
    file_ = ::fdopen(fd, "wb");
#endif
    if (!file_) {
#ifdef _WIN32
        ::_close(fd);
#else
        ::close(fd);
#endif
        std::remove(temp_.c_str());
        temp_.clear();
        error = "cannot write '" + target + "'";
        return false;
    }
    target_ = target;
    return true;
}

bool SafeWrite::commit(std::string &error) {
    if (!file_) {
        error = "cannot write '" + target_ + "'";
        return false;
    }
    const bool written = std::ferror(file_) == 0;
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    int err = errno;
    file_ = nullptr;
    // Checked again: an entry put at the target meanwhile is not replaced.
    const bool ok = written && closed && !other_than_regular(target_) && replace(temp_, target_);
    if (!ok) {
        if (!err) err = errno;
        std::remove(temp_.c_str());
        error = "cannot write '" + target_ + "'" + reason(err);
    }
    temp_.clear();
    return ok;
}

void SafeWrite::abandon() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    if (!temp_.empty()) std::remove(temp_.c_str());
    temp_.clear();
}

bool write_whole_file(const std::string &target, const std::string &text, std::string &error) {
    SafeWrite out;
    if (!out.open(target, error)) return false;
    if (std::fwrite(text.data(), 1, text.size(), out.file()) != text.size()) {
        out.abandon();
        error = "cannot write '" + target + "'";
        return false;
    }
    return out.commit(error);
}

}  // namespace hw
