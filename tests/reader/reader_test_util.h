// Helpers of the reader tests: definition texts written to a scratch folder
// and parsed through make_vessel.
#ifndef TREL_TEST_READER_TEST_UTIL_H
#define TREL_TEST_READER_TEST_UTIL_H

#include <string>

#include "kx_var.h"

// Address sanitizer builds: gcc says so by a macro, clang by its feature test.
#if defined(__SANITIZE_ADDRESS__)
#define TREL_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TREL_TEST_ASAN 1
#endif
#endif

extern "C" void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                    const char *vessel_name);

namespace trel_test {

// A folder of its own for this test process, removed at exit.
const std::string &scratch_dir();

// Writes `bytes` to a file in the scratch folder and returns its path.
std::string write_file(const std::string &name, const std::string &bytes);

struct Parsed {
    kxhdll_general g;
    kxhdll_data d;
};

// Parses `text` (written to a scratch file) as vessel `name`.
Parsed parse_text(const std::string &text, const char *name = "Test");
Parsed parse_path(const char *path, const char *name = "Test");

}  // namespace trel_test

#endif  // TREL_TEST_READER_TEST_UTIL_H
