// hwsim draw on the generated 5 MB definition (thousands of sequences,
// components, thrusters, docks and attachment points): the reader's parse,
// posing the meshes, and the views and animation sheets, each alone and all
// together as the command runs them. Run from examples/ (the tug's meshes).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstring>

#include "draw.h"
#include "generated_definition.h"
#include "kx_var.h"

extern "C" void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                    const char *vessel_name);

namespace {

const bench::GeneratedDefinition &file() {
    static bench::GeneratedDefinition f;
    return f;
}

struct Parsed {
    kxhdll_general g;
    kxhdll_data d;
    Parsed() {
        if (chdir(HW_BENCH_EXAMPLES_DIR) != 0) std::abort();
        std::memset(&g, 0, sizeof g);
        std::memset(&d, 0, sizeof d);
        make_vessel(&g, &d, file().path.c_str(), "Bench");
    }
};

const Parsed &parsed() {
    static Parsed p;
    return p;
}

void Counters(benchmark::State &state, const kxhdll_general &g) {
    state.counters["sequences"] = double(g.anim_count);
    state.counters["thrusters"] = double(g.th_count);
    state.counters["attachments"] = double(g.attach_count);
    state.counters["docks"] = double(g.dock_count);
}

// Everything hwsim draw does after its arguments: parse, pose, both sheets.
void BM_DrawWhole(benchmark::State &state) {
    const Parsed &p = parsed();
    size_t bytes = 0;
    for (auto _ : state) {
        kxhdll_general g;
        kxhdll_data d;
        make_vessel(&g, &d, file().path.c_str(), "Bench");
        hwsim::PosedVessel pose;
        hwsim::pose_vessel(g, d, {}, pose);
        hwsim::DrawInput in{"Bench", &g, &d, &pose, false};
        bytes = hwsim::draw_views(in).size() + hwsim::draw_anim_tree(in).size();
        benchmark::DoNotOptimize(bytes);
    }
    Counters(state, p.g);
    state.counters["svg_bytes"] = double(bytes);
}

// The reader's part (the result blocks are never freed, by design).
void BM_Read(benchmark::State &state) {
    parsed();
    for (auto _ : state) {
        kxhdll_general g;
        kxhdll_data d;
        make_vessel(&g, &d, file().path.c_str(), "Bench");
        benchmark::DoNotOptimize(g.anim_count);
    }
}

void BM_Pose(benchmark::State &state) {
    const Parsed &p = parsed();
    for (auto _ : state) {
        hwsim::PosedVessel pose;
        hwsim::pose_vessel(p.g, p.d, {}, pose);
        benchmark::DoNotOptimize(pose.meshes.size());
    }
}

void BM_Views(benchmark::State &state) {
    const Parsed &p = parsed();
    hwsim::PosedVessel pose;
    hwsim::pose_vessel(p.g, p.d, {}, pose);
    hwsim::DrawInput in{"Bench", &p.g, &p.d, &pose, false};
    for (auto _ : state) benchmark::DoNotOptimize(hwsim::draw_views(in).size());
}

void BM_AnimationSheet(benchmark::State &state) {
    const Parsed &p = parsed();
    hwsim::PosedVessel pose;
    hwsim::pose_vessel(p.g, p.d, {}, pose);
    hwsim::DrawInput in{"Bench", &p.g, &p.d, &pose, false};
    for (auto _ : state) benchmark::DoNotOptimize(hwsim::draw_anim_tree(in).size());
}

}  // namespace

BENCHMARK(BM_DrawWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Pose)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Views)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationSheet)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
