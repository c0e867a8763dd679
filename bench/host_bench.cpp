// Per-frame cost of the host loop with 1, 100 and 10 000 vessels of the test
// vessel module: time per vessel per frame (should stay flat as the count
// grows) and allocations per frame (should be 0 in steady state; the journal
// is off, as in a long hwsim run without --trace).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "allocation_count.h"
#include "hwhost/control.h"
#include "platform/loader.h"

namespace {

namespace fs = std::filesystem;

// A simulator root with the test vessel class, in a temporary folder.
void enter_root() {
    static bool done = false;
    if (done) return;
    done = true;
    fs::path root = fs::temp_directory_path() / "hwhost-bench-root";
    fs::remove_all(root);
    fs::create_directories(root / "Config");
    fs::copy(HW_BENCH_TEST_ROOT "/Config/TestVessel.cfg", root / "Config" / "TestVessel.cfg");
    fs::create_directories(root / "Meshes");
    fs::copy(HW_BENCH_TEST_ROOT "/Meshes/testbox.msh", root / "Meshes" / "testbox.msh");
    hw_platform_add_search_dir(HW_BENCH_BUILD_DIR);
    hwhost::set_root(root.string());
}

void BM_HostFrame(benchmark::State &state) {
    enter_root();
    const long n = state.range(0);
    hwhost::reset();
    hwhost::set_journal_enabled(false);
    for (long i = 0; i < n; ++i) hwhost::create_vessel("V" + std::to_string(i), "TestVessel");
    if (static_cast<long>(hwhost::vessels().size()) != n) {
        state.SkipWithError("the test vessel module did not load");
        return;
    }
    for (int i = 0; i < 10; ++i) hwhost::step(0.02);  // warm up: buffers reach their size
    long before = g_allocations.load();
    for (auto _ : state) hwhost::step(0.02);
    long allocations = g_allocations.load() - before;
    state.counters["vessels"] = static_cast<double>(n);
    state.counters["time/vessel/frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    hwhost::reset();
}

BENCHMARK(BM_HostFrame)->Arg(1)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
