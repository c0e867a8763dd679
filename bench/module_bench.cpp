// Creating one vessel from the sample definition: the whole path through the
// host and the module (ovcInit, clbkSetClassCaps with the reader's parse and
// the assembly, ovcExit), the reader's parse alone, and the module's part
// alone (locating the definition, the assembly from records parsed once, and
// the teardown).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "hullwright.h"
#include "hwhost/control.h"
#include "kx_var.h"
#include "orbiter_api.h"
#include "platform/loader.h"
#include "platform/win.h"

namespace {

// The sample root (examples/), with the build tree's modules found through
// the loader's search folder.
void EnterSampleRoot() {
    static bool entered = [] {
        hw_platform_add_search_dir(HW_BENCH_BUILD_DIR);
        hwhost::set_root(HW_BENCH_EXAMPLES_DIR);
        hwhost::set_journal_enabled(false);
        return true;
    }();
    (void)entered;
}

void BM_ReaderParseTug(benchmark::State &state) {
    EnterSampleRoot();
    HMODULE trel = LoadLibraryA("modules\\trel.dll");
    auto make = reinterpret_cast<make_vessel_fn>(
        reinterpret_cast<void *>(GetProcAddress(trel, "make_vessel")));
    if (!make) {
        state.SkipWithError("trel not found");
        return;
    }
    kxhdll_general general;
    kxhdll_data data;
    for (auto _ : state) {
        make(&general, &data, ".\\Config\\Vessels\\tug.cfg", "Tug1");
        benchmark::DoNotOptimize(general.th_count);
    }
    // The result blocks of each call stay the reader's (never freed); the
    // library is kept loaded for the same reason.
}
BENCHMARK(BM_ReaderParseTug);

void BM_CreateVesselTug(benchmark::State &state) {
    EnterSampleRoot();
    for (auto _ : state) {
        hwhost::Vessel *v = hwhost::create_vessel("Tug1", "Tug");
        if (!v) {
            state.SkipWithError("the module refused the vessel");
            return;
        }
        oapiDeleteVessel(v->iface->GetHandle());
        hwhost::step(0.0);  // deletion happens at the end of the frame
    }
}
BENCHMARK(BM_CreateVesselTug);

// The tug's records as the reader delivered them once; the replaying entry
// hands out copies, so that only the module's own work is timed.
kxhdll_general parsedGeneral;
kxhdll_data parsedData;

void KX_CALL ReplayTug(kxhdll_general *general, kxhdll_data *data, const char *, const char *) {
    *general = parsedGeneral;
    *data = parsedData;
}

void BM_AssemblyTug(benchmark::State &state) {
    EnterSampleRoot();
    HMODULE trel = LoadLibraryA("modules\\trel.dll");
    auto make = reinterpret_cast<make_vessel_fn>(
        reinterpret_cast<void *>(GetProcAddress(trel, "make_vessel")));
    hwhost::Vessel *host = hwhost::find_vessel("Base");
    if (!host) host = hwhost::create_vessel("Base", "Tug");
    if (!make || !host) {
        state.SkipWithError("trel or the module not found");
        return;
    }
    make(&parsedGeneral, &parsedData, ".\\Config\\Vessels\\tug.cfg", "Base");
    const OBJHANDLE handle = host->iface->GetHandle();
    // The module gives back what it made when its vessel goes, but the host
    // vessel lives on: what it keeps is cleared after each round, or every
    // round would add its two airfoils (and its surfaces, drag elements and
    // dock) to it.
    auto size_of_base = [host] {
        return host->airfoils.size() + host->control_surfaces.size() + host->drag_elements.size() +
               host->thrusters.size() + host->meshes.size() + host->animations.size() +
               host->attachments.size() + host->docks.size();
    };
    VESSEL *base = host->iface;
    auto round = [&] {
        {
            Hullwright vessel(handle, 1, ReplayTug);
            vessel.clbkSetClassCaps(nullptr);
            benchmark::DoNotOptimize(vessel.thrusterHandles.Count());
        }
        base->ClearAirfoilDefinitions();
        base->ClearControlSurfaceDefinitions();
        base->ClearVariableDragElements();
        host->docks.clear();  // the host has no call that deletes a dock
    };
    round();  // the base's own parts are replaced by the first round's
    const size_t before = size_of_base();
    for (auto _ : state) round();
    if (size_of_base() != before) state.SkipWithError("the base vessel grew with the rounds");
}
BENCHMARK(BM_AssemblyTug);

}  // namespace

BENCHMARK_MAIN();
