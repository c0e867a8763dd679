/*
 * Gives the fuzz targets a scratch folder per process, a simulator root inside it, and a fixed
 * routine that exercises a loaded world. The folder is created on first request and removed by an
 * exit handler, while the root is set up once and reused for later inputs. Failed checks and the
 * host's fatal errors both end in abort, which libFuzzer reports together with the input that
 * caused it.
 */
#include "fuzz_support.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "hwhost/control.h"
#include "orbiter_api.h"
#include "platform/loader.h"
#include "resource.h"  // the editor dialog of the vessel module

namespace fs = std::filesystem;

namespace fuzz {

namespace {
// Declared early because scratch_dir registers it as the exit handler, while its body calls
// scratch_dir in turn.
void remove_scratch();
}  // namespace

const std::string &scratch_dir() {
    // Never destroyed: the exit handler that removes the folder runs after
    // the destructors of statics.
    static const std::string &dir = *new std::string([] {
        fs::path p = fs::temp_directory_path() / ("hwfuzz-" + std::to_string(::getpid()));
        // Process ids are reused, so a folder of the same name may remain from a run that aborted
        // and skipped its exit handlers.
        fs::remove_all(p);
        fs::create_directories(p);
        std::atexit(remove_scratch);
        return p.string();
    }());
    return dir;
}

namespace {

void remove_scratch() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing; an exception leaving an
    // exit handler would terminate the process.
    fs::remove_all(scratch_dir(), ec);
}

void abort_on_fatal(const std::string &message) {
    std::fprintf(stderr, "hwhost critical error: %s\n", message.c_str());
    std::abort();
}

}  // namespace

void enter_root() {
    static bool entered = false;
    if (entered) return;
    entered = true;
    const std::string root = scratch_dir() + "/root";
    fs::create_directories(root);
    // Inputs are written under the copy, which keeps the examples themselves unchanged.
    fs::copy(HW_EXAMPLES, root, fs::copy_options::recursive);
    hw_platform_add_search_dir(HW_BUILD_DIR);
    // Every module a sample vessel loads stays loaded (the crew add-on too):
    // libFuzzer reads their coverage counters after each input.
    for (const char *module : {"trel.so", "hullwright.so", "UMmu.so"})
        if (!::dlopen((std::string(HW_BUILD_DIR) + "/modules/" + module).c_str(),
                      RTLD_NOW | RTLD_NODELETE))
            broken(::dlerror());
    hwhost::set_fatal_handler(abort_on_fatal);
    hwhost::set_journal_enabled(false);
    if (!hwhost::set_root(root)) broken("cannot enter the fuzz root");
}

void write_file(const std::string &path, const uint8_t *data, size_t size) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char *>(data), static_cast<std::streamsize>(size));
    if (!out) broken("cannot write a fuzz input file");
}

void write_file(const std::string &path, const std::string &text) {
    write_file(path, reinterpret_cast<const uint8_t *>(text.data()), text.size());
}

void drive_world() {
    const DWORD modifiers[] = {0, OAPI_KEY_LSHIFT, OAPI_KEY_LCONTROL, OAPI_KEY_LALT};
    for (DWORD m : modifiers) {
        // The first pass has m = 0 and holds no modifier.
        if (m) hwhost::key_event(m, true);
        for (DWORD k = 1; k < 256; ++k) {
            // Sending the modifier's own code here would release it and leave the remaining keys
            // of the pass without it.
            if (k == m) continue;
            hwhost::key_event(k, true);
            hwhost::key_event(k, false);
        }
        hwhost::step(0.05);
        if (m) hwhost::key_event(m, false);
    }
    for (int id = 0; id < 4; ++id) hwhost::load_vc(id);
    hwhost::step(0.05);
    if (hwhost::invoke_command("Hullwright editor")) {
        std::vector<hwhost::Dialog *> open = hwhost::open_dialogs();
        if (!open.empty()) hwhost::press_control(open.back()->hwnd, IDC_RELOAD);
    }
    for (int f = 0; f < 3; ++f) hwhost::step(0.5);
    // The text is discarded; the call is made to run the code that writes it.
    hwhost::scenario_text();
}

bool holds(const uint8_t *data, size_t size, char c) {
    // The size is tested first because memchr must not be given a null pointer, even for zero
    // bytes.
    return size && std::memchr(data, c, size) != nullptr;
}

void broken(const char *what) {
    std::fprintf(stderr, "fuzz property broken: %s\n", what);
    std::abort();
}

}  // namespace fuzz
