#include "definition.h"

#include <cerrno>
#include <cstring>

#include "commands.h"
#include "platform/loader.h"
#include "platform/paths.h"
#include "platform/read_file.h"
#include "platform/win.h"

namespace hwsim {

namespace {

constexpr const char *kReaderName = "modules\\trel.dll";

// The reader is silent about files, so the file is checked first.
bool check_file(const std::string &file, std::string &error) {
    std::string path = hw::resolve_path(file.c_str());
    if (!hw::path_exists(path.c_str())) {
        error = "cannot find definition file '" + file + "'";
        return false;
    }
    if (hw::is_directory(path.c_str())) {
        error = "'" + file + "' is a directory, not a definition file";
        return false;
    }
    std::FILE *f = nullptr;
    size_t size = 0;
    errno = 0;
    const hw::ReadResult r = hw::open_bounded(path.c_str(), f, size);
    if (r == hw::ReadResult::ok) {
        std::fclose(f);
        return true;
    }
    if (r == hw::ReadResult::cannot_open)
        error = "cannot read definition file '" + file +
                "': " + (errno ? std::strerror(errno) : "cannot open");
    else
        error = "definition file '" + file + "' " + hw::read_problem_text(r);
    return false;
}

}  // namespace

Definition::Definition() {
    std::memset(&general, 0, sizeof general);
    std::memset(&data, 0, sizeof data);
}

Definition::~Definition() {
    if (reader_) FreeLibrary(static_cast<HMODULE>(reader_));
}

bool Definition::read(const std::string &path, const std::string &vessel_name, std::string &error,
                      int &code) {
    if (!check_file(path, error)) {
        code = 1;
        return false;
    }
    const std::string exe = executable_dir();
    if (!exe.empty()) hw_platform_add_search_dir((exe + "/..").c_str());
    HMODULE reader = LoadLibraryA(kReaderName);
    if (!reader) {
        error = std::string("cannot load the definition reader '") + kReaderName + "'";
        code = 3;
        return false;
    }
    auto make_vessel = reinterpret_cast<make_vessel_fn>(
        reinterpret_cast<void (*)(void)>(GetProcAddress(reader, "make_vessel")));
    if (!make_vessel) {
        error =
            std::string("the definition reader '") + kReaderName + "' has no export make_vessel";
        FreeLibrary(reader);
        code = 3;
        return false;
    }
    // Load and export lookup have both worked by now, so a later read that fails at either leaves
    // the earlier reader and records as they were.
    if (reader_) FreeLibrary(static_cast<HMODULE>(reader_));
    reader_ = reader;
    std::memset(&general, 0, sizeof general);
    std::memset(&data, 0, sizeof data);
    make_vessel(&general, &data, path.c_str(), vessel_name.c_str());
    return true;
}

}  // namespace hwsim
