// Writes that never leave a file half written and never write through a
// link. The text goes into a temporary file made exclusively beside the
// target (a link or file already at that name is never opened) and is put in
// the target's place only when it is complete: a failed or killed write
// leaves the earlier file whole. A target that exists and is not a regular
// file (a link, a device such as /dev/null, a pipe, a folder) is refused.
#ifndef HW_PLATFORM_WRITE_FILE_H
#define HW_PLATFORM_WRITE_FILE_H

#include <cstdio>
#include <string>

namespace hw {

class SafeWrite {
  public:
    SafeWrite() = default;
    SafeWrite(const SafeWrite &) = delete;
    SafeWrite &operator=(const SafeWrite &) = delete;
    // An output not committed is abandoned: the target stays as it was.
    ~SafeWrite();

    // Checks the target and makes the temporary file; on failure `error`
    // says why, naming the target.
    bool open(const std::string &target, std::string &error);
    bool is_open() const { return file_ != nullptr; }
    // The temporary file to write to (null when not open).
    std::FILE *file() const { return file_; }
    // Closes the temporary file and puts it in the target's place.
    bool commit(std::string &error);
    // Removes the temporary file; the target is left as it was.
    void abandon();

  private:
    std::FILE *file_ = nullptr;
    std::string target_, temp_;
};

// The whole of `text` as the file `target`, through a SafeWrite.
bool write_whole_file(const std::string &target, const std::string &text, std::string &error);

}  // namespace hw

#endif  // HW_PLATFORM_WRITE_FILE_H
