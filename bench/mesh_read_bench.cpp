// The mesh reader on a generated mesh the size of the simulator's own large
// ones (about 1.2 MB, 59 labelled groups, about 30 000 lines, with comments
// and the GEOM lines' trailing text), from memory and from its file, against
// the floor of finding the line ends.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "hwhost/mesh.h"

namespace {

// Builds the whole text in memory: 3 head lines, 504 for each of the 59 groups and 21 of materials
// and textures, 29760 in all. The counts written into the GROUPS, MATERIALS and TEXTURES lines are
// literals, so a change of kGroups or of the lists must be made there too.
std::string make_mesh() {
    const int kGroups = 59, kVertices = 300, kTriangles = 200;
    std::string t = "MSHX1\n; generated for the benchmark\nGROUPS 59\n";
    char line[160];
    unsigned seed = 12345;
    // Unsigned overflow wraps, and 16 of the seed's bits divided by 65536 give a value from 0 up
    // to but not including 1.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<double>((seed >> 8) & 0xFFFF) / 65536.0;
    };
    for (int g = 0; g < kGroups; ++g) {
        std::snprintf(line, sizeof line, "LABEL Part%02d\nMATERIAL %d\nTEXTURE %d\n", g, g % 3 + 1,
                      g % 2);
        t += line;
        std::snprintf(line, sizeof line, "GEOM %d %d ; %02d Part%02d\n", kVertices, kTriangles, g,
                      g);
        t += line;
        for (int v = 0; v < kVertices; ++v) {
            std::snprintf(line, sizeof line, "%.4f %.4f %.4f %.4f %.4f %.4f %.4f %.4f\n",
                          next() * 40 - 20, next() * 10 - 5, next() * 60 - 30, next(), next(),
                          next(), next(), next());
            t += line;
        }
        for (int k = 0; k < kTriangles; ++k) {
            // With 200 triangles on 300 vertices the remainder changes nothing (k = 199 gives 199
            // 200 206); it keeps the indices below kVertices if kTriangles is raised.
            std::snprintf(line, sizeof line, "%d %d %d\n", k % kVertices, (k + 1) % kVertices,
                          (k + 7) % kVertices);
            t += line;
        }
    }
    t += "MATERIALS 3\nhull\nglass\nmetal\n";
    for (int m = 0; m < 3; ++m)
        t += "MATERIAL x\n0.8 0.8 0.8 1\n0.8 0.8 0.8 1\n0.2 0.2 0.2 1 10\n0 0 0 1\n";
    t += "TEXTURES 1\nhull.dds D\n";
    return t;
}

const std::string &mesh_text() {
    // Built on the first call, which each benchmark makes before its timed loop, so generation is
    // never timed.
    static const std::string text = make_mesh();
    return text;
}

void set_bytes(benchmark::State &state) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(mesh_text().size()));
    state.counters["MB"] = static_cast<double>(mesh_text().size()) / 1e6;
}

void BM_ParseMesh(benchmark::State &state) {
    const std::string &t = mesh_text();
    // Kept outside the loop: each pass parses into the object the last one filled, and its
    // construction is not timed.
    hwhost::MeshData m;
    hwhost::MeshError err;
    for (auto _ : state) {
        if (!hwhost::parse_mesh(t.data(), t.size(), "bench.msh", m, &err)) {
            state.SkipWithError(err.text().c_str());
            return;
        }
        benchmark::DoNotOptimize(m.groups.data());
    }
    set_bytes(state);
}

void BM_ReadMeshFile(benchmark::State &state) {
    std::string path = (std::filesystem::temp_directory_path() / "hw_mesh_bench.msh").string();
    // The unnamed stream closes at the end of this statement, so the file is complete before the
    // first read; binary mode keeps its size equal to the text's, which set_bytes counts.
    std::ofstream(path, std::ios::binary) << mesh_text();
    hwhost::MeshData m;
    hwhost::MeshError err;
    for (auto _ : state) {
        if (!hwhost::read_mesh(path, m, &err)) {
            state.SkipWithError(err.text().c_str());
            return;
        }
        benchmark::DoNotOptimize(m.groups.data());
    }
    set_bytes(state);
    std::remove(path.c_str());
}

// The floor: one pass that finds every line end.
void BM_FindLineEnds(benchmark::State &state) {
    const std::string &t = mesh_text();
    for (auto _ : state) {
        size_t lines = 0;
        // The text ends in a newline, so after the last match p equals e, and memchr over zero
        // bytes returns null and ends the loop.
        for (const char *p = t.data(), *e = p + t.size();
             (p = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(e - p)))); ++p)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    set_bytes(state);
}

BENCHMARK(BM_ParseMesh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMeshFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindLineEnds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
