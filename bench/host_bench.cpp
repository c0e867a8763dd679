// The host against the number of vessels of the test vessel module, at 1,
// 100, 3 000, 10 000 and 30 000: the cost of creating them and of looking each
// up by name and by handle, per vessel, and of one frame, per vessel (all
// should stay flat as the count grows), with the allocations per frame (0 in
// steady state; the journal is off, as in a long hwsim run without --trace).
// And the cost of the mesh update with 10 to 100 000 sequences.
//
//   host_bench --scale [ROUNDS]   one frame per vessel at 100 to 30 000
//                                 vessels, the counts in turn in each round
//                                 (default 15, as the reader's), and each against 100
//   host_bench --drift [ORBITS]   the orbit's energy drift at frames of 1/60, 1
//                                 and 10 s (default 3 orbits)
//   host_bench [benchmark options]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "allocation_count.h"
#include "hwhost/control.h"
#include "orbiter_api.h"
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
    fs::copy(HW_BENCH_TEST_ROOT "/Config/Plain.cfg", root / "Config" / "Plain.cfg");
    fs::create_directories(root / "Meshes");
    fs::copy(HW_BENCH_TEST_ROOT "/Meshes/testbox.msh", root / "Meshes" / "testbox.msh");
    hw_platform_add_search_dir(HW_BENCH_BUILD_DIR);
    hwhost::set_root(root.string());
}

// Where the vessels of a world fly: in a 100 km lunar orbit (free flight),
// through Earth's air at 10 km with an airfoil, or on the Moon's ground on
// their touchdown points with the hover engine at a tenth of the weight
// (firing, so they never turn Landed and stay in contact).
enum class Flight { orbit, air, ground };
const char *const kFlightNames[] = {"orbit", "air", "ground"};

void drag_only(VESSEL *, double aoa, double, double, void *, double *cl, double *cm, double *cd) {
    *cl = 0.1 * aoa;
    *cm = -0.01 * aoa;
    *cd = 0.05;
}

// The unit vector of a body's spin axis.
VECTOR3 pole_of(const char *body) {
    MATRIX3 m;
    oapiGetRotationMatrix(oapiGetGbodyByName(const_cast<char *>(body)), &m);
    return VECTOR3{m.m12, m.m22, m.m32};
}
MATRIX3 facing_up(const VECTOR3 &y) {
    VECTOR3 z = unit(crossp(VECTOR3{1, 0, 0}, y)), x = crossp(y, z);
    return _M(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

void place(hwhost::Vessel &v, Flight f, long i) {
    const double moon_gm = GGRAV * 7.347673176382784e22, moon_r = 1.738e6;
    double phase = 1e-4 * static_cast<double>(i);  // apart, so that no two share a place
    if (f == Flight::orbit) {
        v.ref_body = "Moon";
        double r = moon_r + 100e3;
        v.pos = VECTOR3{std::cos(phase), 0, std::sin(phase)} * r;
        v.vel = VECTOR3{-std::sin(phase), 0, std::cos(phase)} * std::sqrt(moon_gm / r);
    } else if (f == Flight::air) {
        v.ref_body = "Earth";
        VECTOR3 up = unit(pole_of("Earth") + VECTOR3{phase, 0, 0});
        v.pos = up * (6.37101e6 + 10e3);
        v.rot = facing_up(up);
        v.vel = mul(v.rot, VECTOR3{0, 0, 200});
        v.iface->SetEmptyMass(1000);
        v.iface->SetPMI(_V(2, 2, 2));
        v.iface->CreateAirfoil3(LIFT_VERTICAL, _V(0, 0, -1), drag_only, nullptr, 2, 10, 4);
    } else {
        v.ref_body = "Moon";
        VECTOR3 up = unit(pole_of("Moon") + VECTOR3{phase, 0, 0});
        v.iface->SetEmptyMass(1000);
        v.iface->SetTouchdownPoints(_V(0, -2, 4), _V(-2, -2, -2), _V(2, -2, -2));
        v.pos = up * (moon_r + 1.99);
        v.rot = facing_up(up);
        PROPELLANT_HANDLE p = v.iface->CreatePropellantResource(10);  // Isp 1e12: it lasts
        THRUSTER_HANDLE th = v.iface->CreateThruster(_V(0, 0, 0), _V(0, 1, 0), 1e4, p, 1e12);
        v.iface->SetThrusterLevel(th, 0.1 * 1000 * 1.62 / 1e4);
    }
    v.flight.body = nullptr;
}

// A fresh world of n test vessels, V0 to V(n-1), flying as f says, with the
// journal off; false when the test vessel module did not load.
bool fill_world(long n, Flight f = Flight::orbit) {
    hwhost::reset();
    hwhost::set_journal_enabled(false);
    for (long i = 0; i < n; ++i)
        if (hwhost::Vessel *v = hwhost::create_vessel("V" + std::to_string(i), "TestVessel"))
            place(*v, f, i);
    return static_cast<long>(hwhost::vessels().size()) == n;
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
    const Flight flight = static_cast<Flight>(state.range(1));
    state.SetLabel(kFlightNames[state.range(1)]);
    if (!fill_world(n, flight)) {
        state.SkipWithError("the test vessel module did not load");
        return;
    }
    for (int i = 0; i < 10; ++i) hwhost::step(0.02);  // warm up: buffers reach their size
    long before = g_allocations.load();
    for (auto _ : state) hwhost::step(0.02);
    long allocations = g_allocations.load() - before;
    per_vessel(state, "time/vessel/frame", n);
    double touching = 0;  // what share of them stands on the ground at the end
    for (hwhost::Vessel *v : hwhost::vessels()) touching += v->iface->GroundContact() ? 1 : 0;
    state.counters["in contact"] = touching / static_cast<double>(n);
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
    if (!fill_world(n)) {
        state.SkipWithError("the test vessel module did not load");
        return;
    }
    std::vector<std::string> names;
    for (long i = 0; i < n; ++i) names.push_back("V" + std::to_string(i));
    for (auto _ : state)
        for (std::string &name : names) {  // the simulator's call takes char *
            OBJHANDLE h = oapiGetVesselByName(&name[0]);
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
    ->ArgNames({"vessels", "flight"})
    ->ArgsProduct({{1, 100, 3000, 10000, 30000}, {0}})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HostFrame)
    ->ArgNames({"vessels", "flight"})
    ->Args({100, 1})    // in air with an airfoil
    ->Args({100, 2})    // in ground contact
    ->Iterations(2000)  // 40 s of flight: those in the air are still in it at the end
    ->Unit(benchmark::kMicrosecond);

// The host's mesh update at the end of a frame, for one vessel with n
// sequences, each turning its own group of k vertices: every sequence moving
// (its state changes every frame, through SetAnimation) or all resting.
void BM_MeshUpdate(benchmark::State &state) {
    enter_root();
    const long n = state.range(0);
    const bool moving = state.range(1) != 0;
    const long k = state.range(2);
    hwhost::reset();
    hwhost::set_journal_enabled(false);
    std::string group = "GEOM " + std::to_string(k) + " 1\n";
    for (long i = 0; i < k; ++i)
        group += std::to_string(i % 7) + " 1 " + std::to_string(i % 5) + " 0 1 0\n";
    group += "0 1 2\n";
    std::string text = "MSHX1\nGROUPS " + std::to_string(n) + "\n";
    for (long g = 0; g < n; ++g) text += group;
    {
        std::ofstream out("Meshes/bench_anim.msh", std::ios::binary);
        out << text;
    }
    hwhost::Vessel *v = hwhost::create_vessel("P", "Plain");
    if (!v) {
        state.SkipWithError("no vessel of class Plain");
        return;
    }
    v->iface->AddMesh(oapiLoadMeshGlobal("bench_anim"));
    std::vector<UINT> groups(static_cast<size_t>(n));
    std::vector<std::unique_ptr<MGROUP_ROTATE>> turns;
    for (long i = 0; i < n; ++i) {
        groups[static_cast<size_t>(i)] = static_cast<UINT>(i);
        turns.push_back(std::make_unique<MGROUP_ROTATE>(0, &groups[static_cast<size_t>(i)], 1,
                                                        _V(0, 0, 0), _V(0, 1, 0), 1.0f));
        unsigned a = v->iface->CreateAnimation(0.0);
        v->iface->AddAnimationComponent(a, 0.0, 1.0, turns.back().get());
    }
    long frame = 0;
    auto set_states = [&] {
        double s = ++frame % 2 ? 0.6 : 0.4;
        for (unsigned a = 0; a < static_cast<unsigned>(n); ++a) v->iface->SetAnimation(a, s);
    };
    for (int i = 0; i < 4; ++i) set_states(), hwhost::step(0.02);  // warm up
    long before = g_allocations.load();
    for (auto _ : state) {
        if (moving) set_states();
        hwhost::step(0.02);
    }
    long allocations = g_allocations.load() - before;
    double frames = static_cast<double>(state.iterations());
    state.counters["sequences"] = static_cast<double>(n);
    state.counters["time/seq/frame"] = benchmark::Counter(
        frames * static_cast<double>(n), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (moving)
        state.counters["time/vertex"] =
            benchmark::Counter(frames * static_cast<double>(n * k),
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
    hwhost::reset();
}

BENCHMARK(BM_MeshUpdate)
    ->ArgNames({"sequences", "moving", "vertices"})
    ->ArgsProduct({{10, 1000, 100000}, {1, 0}, {8}})
    ->Args({1, 1, 65536})  // the cost per moved vertex
    ->Unit(benchmark::kMicrosecond);

// The frame at every count, the counts in turn in each round, so that what
// the machine does meanwhile falls on all of them alike: in each round the
// best of five batches of about 300 000 vessel-frames (3 000 frames of 100
// vessels, 10 of 30 000), as ns per vessel-frame.
int scale(int rounds) {
    enter_root();
    const long counts[] = {100, 3000, 10000, 30000};
    const size_t kinds = sizeof counts / sizeof counts[0];
    std::vector<std::vector<double>> best(kinds);  // by count, a figure a round
    for (int r = 0; r < rounds; ++r)
        for (size_t c = 0; c < kinds; ++c) {
            const long n = counts[c];
            if (!fill_world(n)) {
                std::fprintf(stderr, "host_bench: the test vessel module did not load\n");
                return 1;
            }
            for (int i = 0; i < 10; ++i) hwhost::step(0.02);
            const long frames = std::max(1L, 300000 / n);
            double round_best = 1e300;
            for (int batch = 0; batch < 5; ++batch) {
                auto start = std::chrono::steady_clock::now();
                for (long f = 0; f < frames; ++f) hwhost::step(0.02);
                std::chrono::duration<double, std::nano> took =
                    std::chrono::steady_clock::now() - start;
                round_best = std::min(round_best, took.count() / double(frames * n));
            }
            best[c].push_back(round_best);
        }
    hwhost::reset();
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("one frame per vessel, %d interleaved rounds (ns; ratios against 100 vessels)\n",
                rounds);
    std::printf("%8s %8s %8s %10s %14s\n", "vessels", "best", "median", "best/best",
                "round ratios");
    for (size_t c = 0; c < kinds; ++c) {
        std::vector<double> ratios;
        for (int r = 0; r < rounds; ++r) ratios.push_back(best[c][size_t(r)] / best[0][size_t(r)]);
        std::printf("%8ld %8.1f %8.1f %10.2f %6.2f to %.2f\n", counts[c],
                    *std::min_element(best[c].begin(), best[c].end()), median(best[c]),
                    *std::min_element(best[c].begin(), best[c].end()) /
                        *std::min_element(best[0].begin(), best[0].end()),
                    *std::min_element(ratios.begin(), ratios.end()),
                    *std::max_element(ratios.begin(), ratios.end()));
    }
    return 0;
}

// The orbit's energy drift: one vessel in the 100 km lunar orbit flown for
// `orbits` periods in frames of 1/60, 1 and 10 s; the change of its specific
// orbital energy per orbit, and of the semi-major axis it means.
int drift(int orbits) {
    enter_root();
    const double gm = GGRAV * 7.347673176382784e22;
    const double period = 2 * 3.14159265358979323846 * std::sqrt(std::pow(1.838e6, 3) / gm);
    std::printf("energy drift in a 100 km lunar orbit over %d orbits\n", orbits);
    std::printf("%10s %22s %18s\n", "frame (s)", "energy/orbit (J/kg)", "a/orbit (m)");
    for (double dt : {1.0 / 60, 1.0, 10.0}) {
        if (!fill_world(1)) return 1;
        hwhost::Vessel &v = *hwhost::vessels()[0];
        auto energy = [&] { return 0.5 * dotp(v.vel, v.vel) - gm / length(v.pos); };
        const double e0 = energy();
        const long frames = std::lround(orbits * period / dt);
        for (long f = 0; f < frames; ++f) hwhost::step(dt);
        const double de = (energy() - e0) / orbits;
        // a = -gm / (2 e): da = gm / (2 e^2) de
        std::printf("%10.4f %22.3e %18.3e\n", dt, de, gm / (2 * e0 * e0) * de);
    }
    hwhost::reset();
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--scale") == 0)
        return scale(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 15);
    if (argc >= 2 && std::strcmp(argv[1], "--drift") == 0)
        return drift(argc >= 3 ? std::max(1, std::atoi(argv[2])) : 3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
