// Attachments: the grapple search of a sample tug among N vessels of four
// free points each, all within reach of the size test and none within the
// capture range (so every point is examined and nothing is attached), and the
// host's per-frame cost of 1 000 attached children (on one parent, and as a
// chain 1 000 deep) against 1 000 free vessels; and a teardown that deletes
// N points first to last, whose cost per point stays the same.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "hullwright.h"
#include "hwhost/control.h"
#include "orbiter_api.h"
#include "platform/loader.h"

namespace {

namespace fs = std::filesystem;

// A root with the sample tug and a class without module, in a temporary folder.
void EnterRoot() {
    static bool done = false;
    if (done) return;
    done = true;
    const fs::path root = fs::temp_directory_path() / "hw-attach-bench-root";
    const fs::path examples = HW_BENCH_EXAMPLES_DIR;
    fs::remove_all(root);
    fs::create_directories(root / "Config" / "Vessels");
    fs::copy(examples / "Config" / "Vessels" / "Tug.cfg", root / "Config" / "Vessels" / "Tug.cfg");
    fs::copy(examples / "Meshes", root / "Meshes", fs::copy_options::recursive);
    std::FILE *plain =
        std::fopen((root / "Config" / "Vessels" / "Plain.cfg").string().c_str(), "w");
    std::fputs("ClassName = Plain\n", plain);
    std::fclose(plain);
    hw_platform_add_search_dir(HW_BENCH_BUILD_DIR);
    hwhost::set_root(root.string());
}

hwhost::Vessel *Plain(const std::string &name, VECTOR3 pos, double size) {
    hwhost::Vessel *v = hwhost::create_vessel(name, "Plain");
    if (v) {
        v->pos = pos;
        v->size = size;
    }
    return v;
}

void BM_GrappleSearch(benchmark::State &state) {
    EnterRoot();
    hwhost::reset();
    hwhost::set_journal_enabled(false);
    hwhost::Vessel *tug = hwhost::create_vessel("Tug1", "Tug");
    const long n = state.range(0);
    for (long i = 0; i < n; ++i) {
        // On a ring 20 m out, large enough to pass the size test.
        const double a = 6.283185307 * double(i) / double(n);
        hwhost::Vessel *v =
            Plain("V" + std::to_string(i), _V(20 * std::cos(a), 0, 20 * std::sin(a)), 30);
        if (!v) break;
        for (int j = 0; j < 4; ++j)
            v->iface->CreateAttachment(true, _V(0, 0.5 * j, 0), _V(0, -1, 0), _V(0, 0, 1), "X");
    }
    if (!tug || static_cast<long>(hwhost::vessels().size()) != n + 1) {
        state.SkipWithError("the vessels could not be made");
        return;
    }
    Hullwright *hw = static_cast<Hullwright *>(tug->iface);
    for (auto _ : state) hw->GrappleOrRelease(1);  // the cargo bay, 0.5 m range
    if (hw->GetAttachmentStatus(hw->attachmentHandles[1])) state.SkipWithError("grappled");
    state.counters["points"] = static_cast<double>(4 * n);
    state.counters["time/vessel"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    hwhost::reset();
}
BENCHMARK(BM_GrappleSearch)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Shape 0: free vessels; 1: every child on its own point of one parent; 2: a chain.
void BM_FrameWithChildren(benchmark::State &state) {
    EnterRoot();
    hwhost::reset();
    hwhost::set_journal_enabled(false);
    const long n = 1000;
    const long shape = state.range(0);
    hwhost::Vessel *root = Plain("Root", _V(0, 0, 0), 10);
    root->vel = _V(1, 0, 0);
    root->vrot = _V(0, 0.01, 0);
    hwhost::Vessel *parent = root;
    for (long i = 0; i < n; ++i) {
        hwhost::Vessel *c = Plain("C" + std::to_string(i), _V(0, 0, double(i)), 1);
        if (!c) break;
        ATTACHMENTHANDLE cp =
            c->iface->CreateAttachment(true, _V(0, 0, -1), _V(0, 0, -1), _V(0, 1, 0), "X");
        if (shape == 0) continue;
        ATTACHMENTHANDLE pp =
            parent->iface->CreateAttachment(false, _V(0, 0, 1), _V(0, 0, 1), _V(0, 1, 0), "X");
        parent->iface->AttachChild(c->iface->GetHandle(), pp, cp);
        if (shape == 2) parent = c;
    }
    if (static_cast<long>(hwhost::vessels().size()) != n + 1) {
        state.SkipWithError("the vessels could not be made");
        return;
    }
    for (int i = 0; i < 10; ++i) hwhost::step(0.02);
    for (auto _ : state) hwhost::step(0.02);
    state.counters["time/child/frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    hwhost::reset();
}
BENCHMARK(BM_FrameWithChildren)
    ->ArgName("shape")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond);

void BM_DeletePointsFirstToLast(benchmark::State &state) {
    EnterRoot();
    hwhost::reset();
    hwhost::set_journal_enabled(false);
    const long n = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        hwhost::Vessel *v = Plain("P", _V(0, 0, 0), 1);
        std::vector<ATTACHMENTHANDLE> points;
        for (long i = 0; i < n; ++i)
            points.push_back(
                v->iface->CreateAttachment(true, _V(0, 0, 0), _V(0, 0, 1), _V(0, 1, 0), "X"));
        state.ResumeTiming();
        for (ATTACHMENTHANDLE p : points) v->iface->DelAttachment(p);  // as the module's teardown
        state.PauseTiming();
        hwhost::reset();
        hwhost::set_journal_enabled(false);
        state.ResumeTiming();
    }
    state.counters["time/point"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(n),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DeletePointsFirstToLast)
    ->Arg(1000)
    ->Arg(100000)
    ->Arg(600000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
