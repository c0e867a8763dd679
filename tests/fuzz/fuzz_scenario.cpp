// Scenario loading on arbitrary bytes, in the root of the examples: a file
// that loads runs a few frames (keys, cockpit, Reload) and is saved; the
// saved scenario loads again.
#include <string>

#include "fuzz_support.h"
#include "hwhost/control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::enter_root();
    // A class named by a path ("Vessels\Tug") finds a class configuration but
    // no definition, and the vessel module then ends the process as it does in
    // the simulator: such files are left out.
    if (fuzz::holds(data, size, '\\') || fuzz::holds(data, size, '/')) return 0;
    fuzz::write_file("Scenarios/fuzz.scn", data, size);
    hwhost::ScenarioError err;
    if (hwhost::load_scenario("Scenarios/fuzz.scn", &err)) {
        fuzz::drive_world();
        // What the host saves, it reads: a save whose line would be over the
        // reader's limit is refused, and any other loads again.
        std::string error;
        if (!hwhost::save_scenario(fuzz::scratch_dir() + "/saved.scn", &error)) {
            if (error.find("a scenario line may have") == std::string::npos)
                fuzz::broken("a loaded scenario could not be saved");
        } else {
            hwhost::reset();
            if (!hwhost::load_scenario(fuzz::scratch_dir() + "/saved.scn", &err))
                fuzz::broken("a saved scenario does not load again");
        }
    }
    hwhost::reset();
    return 0;
}
