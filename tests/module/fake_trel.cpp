// A stand-in for the definition reader: make_vessel hands out the records a
// test set beforehand (cases the reader cannot produce from text, such as
// exhausts of form 0 or meshes with no_load), or else the reader's own start
// values, and remembers how it was called.
#include <string.h>

#include <string>

#include "export.h"
#include "kx_var.h"
#include "working_copy.h"

#define FAKE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {
kxhdll_general nextGeneral;
kxhdll_data nextData;
bool haveNext = false;
std::string lastPath, lastName;
int calls = 0;
}  // namespace

// The records the next make_vessel call delivers (the arrays stay the
// caller's); null restores the reader's start values.
FAKE_EXPORT void fake_trel_set(const kxhdll_general *general, const kxhdll_data *data) {
    haveNext = general && data;
    if (haveNext) {
        nextGeneral = *general;
        nextData = *data;
    }
}

FAKE_EXPORT const char *fake_trel_last_path() {
    return lastPath.c_str();
}
FAKE_EXPORT const char *fake_trel_last_name() {
    return lastName.c_str();
}
FAKE_EXPORT int fake_trel_calls() {
    return calls;
}

FAKE_EXPORT void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                     const char *vessel_name) {
    ++calls;
    lastPath = path ? path : "";
    lastName = vessel_name ? vessel_name : "";
    if (haveNext) {
        *general = nextGeneral;
        // The caller's own bytes at the end stay untouched, as with the reader.
        memcpy(data, &nextData, offsetof(kxhdll_data, caller));
        return;
    }
    // What the reader delivers for a file it cannot read.
    trel::begin_definition(vessel_name);
    trel::assemble_result(*general, *data);
}
