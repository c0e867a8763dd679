// make_vessel, the library's one export.
#include <string>
#include <type_traits>

#include "export.h"
#include "scan.h"
#include "working_copy.h"

#if defined(_WIN32)
#define TREL_EXPORT __declspec(dllexport)
#else
#define TREL_EXPORT __attribute__((visibility("default")))
#endif

// No exception leaves the library: the caller is built separately and has
// no error channel. A file that cannot be read gives the start values.
extern "C" TREL_EXPORT void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data,
                                                const char *path, const char *vessel_name) {
    if (!general || !data) return;
    try {
        const std::string path_copy = path ? path : "";
        const std::string name_copy = vessel_name ? vessel_name : "";
        trel::read_definition(path_copy.c_str(), name_copy.c_str());
        trel::assemble_result(*general, *data);
    } catch (...) {
        try {
            trel::begin_definition(vessel_name);
            trel::assemble_result(*general, *data);
        } catch (...) {
            trel::deliver_nothing(*general, *data);
        }
    }
}

// The export has the type the vessel module binds it as.
static_assert(std::is_same<decltype(&make_vessel), make_vessel_fn>::value,
              "make_vessel must have the type make_vessel_fn");
