// Per-frame cost of the sequence engine against the number of sequences, all
// moving (wrap-around, so none ever stops) or all at rest, with the host's
// SetAnimation per moving sequence included (sequences without components:
// the host's mesh work is measured on its own). Allocations made during the
// timed frames are counted; the engine must make none.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "allocation_count.h"
#include "hullwright.h"
#include "hwhost/control.h"
#include "platform/loader.h"
#include "run_state.h"

namespace {

// A host vessel of the sample's class to hang the driven vessels on.
OBJHANDLE HostVessel() {
    static OBJHANDLE handle = [] {
        hw_platform_add_search_dir(HW_BENCH_BUILD_DIR);
        hwhost::set_root(HW_BENCH_EXAMPLES_DIR);
        hwhost::set_journal_enabled(false);
        hwhost::Vessel *v = hwhost::create_vessel("Bench", "Tug");
        return v ? v->iface->GetHandle() : nullptr;
    }();
    return handle;
}

void StepSequences(benchmark::State &state, bool moving) {
    const OBJHANDLE host = HostVessel();
    if (!host) {
        state.SkipWithError("the sample's module or reader is not built");
        return;
    }
    const int n = int(state.range(0));
    std::vector<kxhdll_animinfo> records(static_cast<size_t>(n));
    for (kxhdll_animinfo &r : records) {
        std::memset(&r, 0, sizeof r);
        r.repeat = 1;
        r.speed = 0.1;  // per second
    }
    Hullwright vessel(host, 1, nullptr);
    vessel.data.general.anim_count = n;
    vessel.data.arrays.anim = records.data();
    vessel.data.general.gear_anim = -1;
    vessel.BuildAnimations();
    for (int i = 0; i < n; ++i)
        vessel.animTable[i].state = moving ? RunState::Rising : RunState::AtZero;

    vessel.StepSequences(0.02);  // the first frame outside the count
    const long before = g_allocations.load();
    for (auto _ : state) vessel.StepSequences(0.02);
    const long made = g_allocations.load() - before;
    state.counters["allocs_per_frame"] = double(made) / double(state.iterations());
    state.counters["per_sequence"] =
        benchmark::Counter(double(n) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (made != 0) state.SkipWithError("the engine allocated during frames");
}

void BM_StepSequencesMoving(benchmark::State &state) {
    StepSequences(state, true);
}
void BM_StepSequencesResting(benchmark::State &state) {
    StepSequences(state, false);
}
BENCHMARK(BM_StepSequencesMoving)->Arg(10)->Arg(1000)->Arg(100000);
BENCHMARK(BM_StepSequencesResting)->Arg(10)->Arg(1000)->Arg(100000);

}  // namespace

BENCHMARK_MAIN();
