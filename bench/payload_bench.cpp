// Reading the payload and crew sections of definitions of 100, 1 000 and
// 30 000 payloads, the file read once for all its questions: the cost per
// payload stays the same (each section is found by name, not by a walk over
// all of them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hwhost/control.h"
#include "vh3data.h"

namespace {

namespace fs = std::filesystem;

// A root in the temporary folder with one carrier of a class without module
// and a definition of `count` payload sections of seven keys each.
std::string MakeRoot(int count) {
    const fs::path root =
        fs::temp_directory_path() / ("hullwright-payload-bench-" + std::to_string(count));
    fs::create_directories(root / "Config" / "Vessels");
    std::ofstream(root / "Config" / "Vessels" / "Carrier.cfg") << "ClassName = Carrier\n";
    std::ofstream def(root / "Config" / "Payloads.ini");
    def << "[CONFIG]\nempty_mass = 2000\n";
    for (int n = 0; n < count; ++n)
        def << "[PAYLOAD_" << n << "]\nMESHNAME = Cargo\\Box;Cargo\\Lid\nOFF = (0," << n
            << ",1);(0,0,0)\nNAME = Box" << n << "\nMODULE = Crate\nMASS = 250\n"
            << "SPEED = (0,0,0.5)\nROT_SPEED = (0,0.01,0)\n";
    def << "[UMMU]\nMAXSEATS = 0\n";
    return root.string();
}

void BM_LoadDefinitionPayloads(benchmark::State &state) {
    const int count = static_cast<int>(state.range(0));
    const std::string root = MakeRoot(count);
    hwhost::set_root(root);
    hwhost::set_journal_enabled(false);
    hwhost::Vessel *carrier = hwhost::create_vessel("C1", "Carrier");
    for (auto _ : state) {
        VH3Data data;
        data.LoadDefinition(carrier->iface, ".\\Config\\Payloads.ini", nullptr);
        if (data.payloads.size() != static_cast<size_t>(count)) state.SkipWithError("payloads");
    }
    state.counters["time/payload"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    hwhost::reset();
}
BENCHMARK(BM_LoadDefinitionPayloads)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
