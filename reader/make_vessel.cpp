// make_vessel, the library's one export.
#include <type_traits>

#include "export.h"
#include "observer.h"
#include "scan.h"
#include "working_copy.h"

#if defined(_MSC_VER)
#define TREL_EXPORT  // exported by its plain name through cmake/sdk/trel.def
#elif defined(_WIN32)
#define TREL_EXPORT __declspec(dllexport)
#else
#define TREL_EXPORT __attribute__((visibility("default")))
#endif

// No exception leaves the library (read_definition_observed catches all).
// The export installs no observer.
extern "C" TREL_EXPORT void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data,
                                                const char *path, const char *vessel_name) {
    if (!general || !data) return;
    trel::read_definition_observed(*general, *data, path, vessel_name, nullptr);
}

// The export has the type the vessel module binds it as.
static_assert(std::is_same<decltype(&make_vessel), make_vessel_fn>::value,
              "make_vessel must have the type make_vessel_fn");
