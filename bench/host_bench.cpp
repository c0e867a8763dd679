// The host against the number of vessels of the test vessel module, at 1,
// 100, 3 000, 10 000 and 30 000: the cost of creating them and of looking each
// up by name and by handle, per vessel, and of one frame, per vessel (all
// should stay flat as the count grows), with the allocations per frame (0 in
// steady state; the journal is off, as in a long hwsim run without --trace).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "hwhost/control.h"
#include "orbiter_api.h"
#include "platform/loader.h"

namespace {
std::atomic<long> g_allocations{0};
}

// Every allocation of the process, the host library's included, goes through these.
void *operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void *p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
// GCC flags free() of memory from "new" once these are inlined, not knowing
// that this new is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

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

void per_vessel(benchmark::State &state, const char *name, long n) {
    state.counters["vessels"] = static_cast<double>(n);
    state.counters[name] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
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
    per_vessel(state, "time/vessel/frame", n);
    state.counters["allocs/frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    hwhost::reset();
}

// Creating n vessels in a fresh world (the world's end is not timed).
void BM_HostCreate(benchmark::State &state) {
    enter_root();
    const long n = state.range(0);
    hwhost::set_journal_enabled(false);
    for (auto _ : state) {
        state.PauseTiming();
        hwhost::reset();
        hwhost::set_journal_enabled(false);
        state.ResumeTiming();
        for (long i = 0; i < n; ++i) hwhost::create_vessel("V" + std::to_string(i), "TestVessel");
    }
    if (static_cast<long>(hwhost::vessels().size()) != n)
        state.SkipWithError("the test vessel module did not load");
    per_vessel(state, "time/vessel", n);
    hwhost::reset();
}

// Each of n vessels found by name (as the module's API does, in any letter
// case) and its handle checked, as every call on a handle does.
void BM_HostLookup(benchmark::State &state) {
    enter_root();
    const long n = state.range(0);
    hwhost::reset();
    hwhost::set_journal_enabled(false);
    std::vector<std::string> names;
    for (long i = 0; i < n; ++i) {
        names.push_back("V" + std::to_string(i));
        hwhost::create_vessel(names.back(), "TestVessel");
    }
    for (auto _ : state)
        for (const std::string &name : names) {
            OBJHANDLE h = oapiGetVesselByName(name.c_str());
            benchmark::DoNotOptimize(oapiGetSize(h));
        }
    per_vessel(state, "time/vessel", n);
    hwhost::reset();
}

BENCHMARK(BM_HostCreate)
    ->Arg(100)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_HostLookup)
    ->Arg(100)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostFrame)
    ->Arg(1)
    ->Arg(100)
    ->Arg(3000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
