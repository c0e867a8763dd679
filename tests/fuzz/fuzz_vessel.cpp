// A vessel of the module built from a fuzzed definition: the class
// configuration names the module, the fuzzer's bytes follow as the
// definition; the vessel is driven through frames, every key, the cockpit,
// the editor's Reload and a save.
#include <string>

#include "fuzz_support.h"
#include "hwhost/control.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz::enter_root();
    std::string cfg = "ClassName = Fuzz\nModule = hullwright\n";
    cfg.append(reinterpret_cast<const char *>(data), size);
    fuzz::write_file("Config/Vessels/Fuzz.cfg", cfg);
    if (hwhost::create_vessel("F", "Fuzz", nullptr)) {
        fuzz::drive_world();
        std::string error;
        if (!hwhost::save_scenario(fuzz::scratch_dir() + "/saved.scn", &error))
            fuzz::broken("the vessel's scenario could not be saved");
    }
    hwhost::reset();
    return 0;
}
