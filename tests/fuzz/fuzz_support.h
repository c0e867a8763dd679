// What the fuzz targets share: a private simulator root (a copy of the
// examples in a temporary folder) with the build tree's modules, and files
// written from the fuzzer's bytes.
#ifndef HW_TESTS_FUZZ_SUPPORT_H
#define HW_TESTS_FUZZ_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The folder of this process's files (created on first use).
const std::string &scratch_dir();

// Enters the private root once per process: a copy of examples/, the
// modules of the build tree on the library search path (kept loaded for the
// whole run, as libFuzzer cannot follow code that is unloaded), and a fatal
// handler that aborts, so that a critical error of the host is a finding.
void enter_root();

void write_file(const std::string &path, const uint8_t *data, size_t size);
void write_file(const std::string &path, const std::string &text);

// Runs the world: every key code pressed and released in one frame, then
// the same with each modifier held, each cockpit position the module
// accepts, the editor's Reload, further frames, and the scenario text.
void drive_world();

// True when the bytes hold c.
bool holds(const uint8_t *data, size_t size, char c);

// Stops the run with a message: the property a target checks does not hold.
[[noreturn]] void broken(const char *what);

}  // namespace fuzz

#endif  // HW_TESTS_FUZZ_SUPPORT_H
