// What hwsim run --replay adds to a run: the tug opening its cargo doors for
// 200 frames, with a hull the size of the simulator's large meshes (the
// tug's 23 groups and 36 generated ones: 59 groups, about 1.2 MB), run bare
// and run with the page recorded and written. The last page written is kept
// as replay-bench.html in the build tree, to time its opening in a browser.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hwhost/control.h"
#include "oapi_keys.h"
#include "platform/loader.h"
#include "replay_page.h"
#include "replay_record.h"

namespace {

namespace fs = std::filesystem;

const long kFrames = 200;
const double kDt = 0.05;  // s

// The tug's hull with 36 groups of scattered triangles added before its materials.
std::string big_hull(const std::string &hull) {
    const int kAdded = 36, kVertices = 500, kTriangles = 400;
    std::string groups;
    char line[160];
    unsigned seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65536.0;
    };
    for (int g = 0; g < kAdded; ++g) {
        std::snprintf(line, sizeof line, "LABEL Added%02d\nMATERIAL 1\nGEOM %d %d\n", g, kVertices,
                      kTriangles);
        groups += line;
        for (int v = 0; v < kVertices; ++v) {
            std::snprintf(line, sizeof line, "%.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f\n",
                          next() * 2.4 - 1.2, next() * 2.2 - 1.1, next() * 6 - 3, next(), next(),
                          next(), next(), next());
            groups += line;
        }
        for (int k = 0; k < kTriangles; ++k) {
            std::snprintf(line, sizeof line, "%d %d %d\n", k % kVertices, (k + 1) % kVertices,
                          (k + 7) % kVertices);
            groups += line;
        }
    }
    std::string out = hull;
    size_t count = out.find("GROUPS 23"), materials = out.find("\nMATERIALS ");
    if (count == std::string::npos || materials == std::string::npos) return "";
    out.insert(materials + 1, groups);
    out.replace(count, 9, "GROUPS 59");
    return out;
}

// A copy of the sample root with the big hull, entered once.
bool enter_root(std::string &error) {
    static std::string failed = "unset";
    if (failed != "unset") return (error = failed).empty();
    fs::path root = fs::temp_directory_path() / "hw_replay_bench";
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::copy(HW_BENCH_EXAMPLES_DIR, root, fs::copy_options::recursive, ec);
    std::stringstream hull;
    hull << std::ifstream(root / "Meshes/Tug/Hull.msh").rdbuf();
    std::string big = big_hull(hull.str());
    failed = ec ? "cannot copy the sample root" : big.empty() ? "the tug's hull has changed" : "";
    if (failed.empty()) {
        std::ofstream(root / "Meshes/Tug/Hull.msh", std::ios::binary) << big;
        hw_platform_add_search_dir(HW_BENCH_BUILD_DIR);
        if (!hwhost::set_root(root.string())) failed = "cannot enter " + root.string();
    }
    return (error = failed).empty();
}

// The door run: K pressed before the first frame; with `record`, the page
// is recorded each frame and written at the end. Its size, or 0 on a fault.
size_t door_run(bool record, std::string &error) {
    hwhost::ScenarioError err;
    if (!hwhost::load_scenario("Scenarios/Tug.scn", &err)) {
        error = err.text();
        return 0;
    }
    hwsim::ReplayRecord replay;
    if (record) replay.look(0, hwhost::sim_time(), "");
    hwhost::key_event(OAPI_KEY_K, true);
    for (long f = 1; f <= kFrames; ++f) {
        hwhost::step(kDt);
        if (f == 1) hwhost::key_event(OAPI_KEY_K, false);
        if (record) replay.look(f, hwhost::sim_time(), f == 1 ? "K" : "");
    }
    size_t size = 1;
    if (record) {
        std::string data = replay.json("Tug", "");
        size = data.size();
        if (!hwsim::write_replay_page(HW_BENCH_BUILD_DIR "/replay-bench.html", data, error))
            size = 0;
    }
    hwhost::reset();
    return size;
}

void BM_DoorRun(benchmark::State &state) {
    std::string error;
    if (!enter_root(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    if (state.range(0) && !hwsim::replay_page_built()) {
        state.SkipWithError(hwsim::replay_page_missing().c_str());
        return;
    }
    size_t data = 0;
    for (auto _ : state) {
        data = door_run(state.range(0) != 0, error);
        if (!data) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.SetLabel(state.range(0) ? "with the page" : "bare");
    if (state.range(0)) state.counters["data_MB"] = double(data) / 1e6;
}
BENCHMARK(BM_DoorRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
