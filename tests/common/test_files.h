// Whole files of the tests, read and written as bytes.
#ifndef HW_TEST_FILES_H
#define HW_TEST_FILES_H

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace hw_test {

// The bytes of the file at `path`; "" when it cannot be read.
inline std::string read_file(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of the file at `path`, without their line ends.
inline std::vector<std::string> read_lines(const std::filesystem::path &path) {
    std::vector<std::string> lines;
    std::istringstream in(read_file(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Writes `bytes` to `path`, making the folders above it; false when the
// file cannot be written.
inline bool write_file(const std::filesystem::path &path, std::string_view bytes) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// A copy of the simulator root `from` at `to`, without its logs: another
// test's run may be writing one there (a temporary file that vanishes mid-copy).
inline void copy_root(const std::filesystem::path &from, const std::filesystem::path &to) {
    namespace fs = std::filesystem;
    fs::create_directories(to);
    for (const fs::directory_entry &e : fs::directory_iterator(from))
        if (e.path().filename().string().rfind("Orbiter.log", 0) != 0)
            fs::copy(e.path(), to / e.path().filename(), fs::copy_options::recursive);
}

}  // namespace hw_test

#endif  // HW_TEST_FILES_H
