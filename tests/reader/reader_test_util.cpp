/*
 * Makes one uniquely named folder when it is first asked for and deletes it with its contents when
 * the static object is destroyed at exit.
 */
#include "reader_test_util.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "test_files.h"

#ifdef _WIN32
#include <direct.h>
#include <io.h>
#endif

namespace trel_test {
namespace {

#ifdef _WIN32
// The C run-time of Windows has no mkdtemp: make the unique name, then the folder.
char *mkdtemp(char *pattern) {
    return _mktemp(pattern) && _mkdir(pattern) == 0 ? pattern : nullptr;
}
#endif

struct ScratchDir {
    std::string path;
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "trel_tests_XXXXXX").string();
        std::vector<char> buffer(pattern.begin(), pattern.end());
        // mkdtemp replaces the X's in place, so it needs a writable copy that ends in a NUL.
        buffer.push_back(0);
        if (!mkdtemp(buffer.data())) std::abort();
        path = buffer.data();
    }
    ~ScratchDir() {
        // With an error code a failed removal is passed over; an exception leaving the destructor
        // would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

const std::string &scratch_dir() {
    static ScratchDir dir;
    return dir.path;
}

std::string write_file(const std::string &name, const std::string &bytes) {
    std::string path = scratch_dir() + "/" + name;
    hw_test::write_file(path, bytes);
    return path;
}

}  // namespace trel_test
