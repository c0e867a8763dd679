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

#include "generated_definition.h"
#include "kx_var.h"
#include "scan.h"
#include "text.h"

extern "C" void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                    const char *vessel_name);

namespace {

// The generated definition every benchmark of the reader parses.
using Definition = bench::GeneratedDefinition;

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
