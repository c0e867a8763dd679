// Parse throughput of make_vessel on a generated definition of about 5 MB
// (thousands of sections of every kind), against the floor (one read and
// finding the line ends) and the inih INI parser on the same file, in one
// run. Also the cost of splitting one line with the token table cleared
// only as far as the previous line filled it, against clearing all of it.
#include <benchmark/benchmark.h>
#include <ini.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "kx_var.h"
#include "scan.h"
#include "text.h"

extern "C" void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                    const char *vessel_name);

namespace {

// One block of sections; `n` numbers the sequences and components.
std::string definition_block(int n) {
    const std::string s = std::to_string(n);
    return "; block " + s +
           "\n"
           "[CONFIG]\n"
           "meshname = Tug\\Hull\nsize = 6.5\nempty_mass = 4200 ; kg\nfuel_mass = 1800\n"
           "isp = 3100\nmain_thrust = 24000\nretro_thrust = 8000\nhover_thrust = 12000\n"
           "attitude_thrust = 400\npmi = (4.1, 4.6, 2.2)\ncross_section = (11.2, 12.8, 6.4)\n"
           "camera = (0, 0.9, 2.6)\nlaunch_pt1 = (0, -1.6, 2.4)\nland_pt1 = (0, -2.1, 2.4)\n"
           "[EX_MAIN_1]\noff = (0, 0, -3.4)\ndir = (0, 0, 1)\nlength = 6\nwidth = 0.8\n"
           "[EX_ATT_1]\noff = (0, -0.6, 3.2)\ndir = (0, 1, 0)\nlength = 0.6\nwidth = 0.1\n"
           "rot_axis = x\nrot_cw = 0\n"
           "[AERODYNAMICS]\nvairfoil_attack = (0, 0, -0.5)\nvairfoil_chord = 3.5\n"
           "aileron_attack = (2.4, 0, -2.8)\nelevator_area = 1.2\nspeedbrake_drag = 1.5\n"
           "[ANIM_SEQ_" +
           s +
           "]\nkey = K\nduration = 8\ninit_pos = 0\npause = 1\n"
           "[ANIM_COMP_" +
           s + "]\nseq = " + s +
           "\ntype = rotation\ngroups = 4, 5, 6, 7\nrot_pnt = (1.2, 1.1, 0)\n"
           "rot_axis = (0, 0, 1)\nangle = 150\nrange = (0, 0.7)\n"
           "[DOCK_1]\npos = (0, 0, 3.3)\ndir = (0, 0, 1)\nrot = (0, 1, 0)\n"
           "[PARENT_ATTACH_1]\npos = (0, 0.4, -0.8)\ndir = (0, 1, 0)\nrot = (0, 0, 1)\n"
           "id = 'CARGO'\nname = 'Cargo bay'\nrange = 0.5\n"
           "[ROBOTIC_ARM]\njoint_0_name = Shoulder\njoint_0_seq = 0\njoint_0_range = (-60, 60)\n"
           "grap_attach = 0\n"
           "[VC]\nmeshname = Tug\\Cockpit\nmfd_left = 3\nmfd_right = 4\nhud = 5\n"
           "hud_center = (0, 1.0, 3.0)\n\n";
}

struct Definition {
    std::string path;
    size_t bytes = 0;
    Definition() {
        std::string text;
        for (int n = 0; text.size() < 5u * 1024 * 1024; ++n) text += definition_block(n);
        path = (std::filesystem::temp_directory_path() /
                ("hw_reader_bench_" + std::to_string(getpid()) + ".cfg"))
                   .string();
        std::FILE *f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) std::abort();
        std::fclose(f);
        bytes = text.size();
    }
    ~Definition() { std::remove(path.c_str()); }
};

const Definition &definition() {
    static Definition d;
    return d;
}

void BM_MakeVessel(benchmark::State &state) {
    const Definition &d = definition();
    kxhdll_general g;
    kxhdll_data data;
    for (auto _ : state) {
        make_vessel(&g, &data, d.path.c_str(), "Bench");
        benchmark::DoNotOptimize(g.anim_count);
    }
    // Result blocks are never freed by design; the run is short enough.
    state.counters["sequences"] = double(g.anim_count);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(d.bytes));
}

// The parse alone, without the copy into fresh caller blocks: how much of
// make_vessel the result assembly takes.
void BM_ReadDefinitionOnly(benchmark::State &state) {
    const Definition &d = definition();
    for (auto _ : state) benchmark::DoNotOptimize(trel::read_definition(d.path.c_str(), "Bench"));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(d.bytes));
}

// The floor: one read of the file and every line end found.
void BM_LineSplitFloor(benchmark::State &state) {
    const Definition &d = definition();
    std::vector<char> buffer(d.bytes);
    for (auto _ : state) {
        std::FILE *f = std::fopen(d.path.c_str(), "rb");
        size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
        std::fclose(f);
        size_t lines = 0;
        const char *p = buffer.data(), *end = p + n;
        while (p < end) {
            const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            ++lines;
            p = lf ? lf + 1 : end;
        }
        benchmark::DoNotOptimize(lines);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(d.bytes));
}

int count_pair(void *user, const char *, const char *, const char *) {
    ++*static_cast<size_t *>(user);
    return 1;
}

void BM_Inih(benchmark::State &state) {
    const Definition &d = definition();
    size_t pairs = 0;
    for (auto _ : state) {
        pairs = 0;
        if (ini_parse(d.path.c_str(), count_pair, &pairs) < 0) state.SkipWithError("inih failed");
        benchmark::DoNotOptimize(pairs);
    }
    state.counters["pairs"] = double(pairs);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(d.bytes));
}

// Splitting one ordinary line: the reader clears only the positions the
// previous line filled; clearing the whole table (about 250 KB) is the
// alternative it avoids.
const char *kLine = "rot_pnt = (1.2, 1.1, 0)";

void BM_SplitLineClearingTouched(benchmark::State &state) {
    std::unique_ptr<trel::LineText> text(new trel::LineText());
    const int n = int(std::strlen(kLine));
    std::memcpy(text->line, kLine, size_t(n) + 1);
    for (auto _ : state) {
        trel::split_tokens(*text, n);
        benchmark::DoNotOptimize(text->token_len[3]);
    }
    state.counters["bytes_cleared_per_line"] =
        double(text->touched) * double(sizeof text->token_len[0] + 1);
}

void BM_SplitLineClearingAll(benchmark::State &state) {
    std::unique_ptr<trel::LineText> text(new trel::LineText());
    const int n = int(std::strlen(kLine));
    std::memcpy(text->line, kLine, size_t(n) + 1);
    for (auto _ : state) {
        std::memset(text->tokens, 0, sizeof text->tokens);
        std::memset(text->token_len, 0, sizeof text->token_len);
        trel::split_tokens(*text, n);
        benchmark::DoNotOptimize(text->token_len[3]);
    }
    state.counters["bytes_cleared_per_line"] = double(sizeof text->tokens + sizeof text->token_len);
}

BENCHMARK(BM_MakeVessel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDefinitionOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineSplitFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Inih)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitLineClearingTouched);
BENCHMARK(BM_SplitLineClearingAll);

}  // namespace

BENCHMARK_MAIN();
