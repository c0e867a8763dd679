// The reader's speed against inih and against a bare line split, measured
// interleaved in one process on generated definitions of about 5 MB: one of
// a vessel of many parts (thousands of sequences, components, docks and
// attachment points), one of sections of every kind repeated (each block
// with a [CONFIG] that makes seventeen thrusters). Rounds of one call each,
// the best of every candidate kept. Then what one make_vessel call takes: its
// allocations (for the whole file and for a half and a quarter of it, to
// show they do not grow with the sections) and its peak of heap memory
// against the file's size, as the first call of a freshly loaded reader.
//
//   reader_bench [ROUNDS]        the comparison and the figures of one call
//   reader_bench --once NAME [N] [every-kind]
//                                one call (or N) of trel, inih, split or lint on the
//                                many-part definition (or the one of every kind), for
//                                counting instructions (bench/reader_instructions)
//   reader_bench --once-every-kind NAME [N]   the same on the every-kind definition
#include <ini.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "generated_definition.h"
#include "kx_var.h"
#include "lint_file.h"

extern "C" void KX_CALL make_vessel(kxhdll_general *general, kxhdll_data *data, const char *path,
                                    const char *vessel_name);

// ---------------------------------------------------------------------------
// Every allocation of the process passes here (glibc's own functions do the
// work), so that one call's allocations and peak of live bytes can be told.

extern "C" void *__libc_malloc(size_t);
extern "C" void *__libc_calloc(size_t, size_t);
extern "C" void *__libc_realloc(void *, size_t);
extern "C" void __libc_free(void *);

namespace {
size_t g_allocations = 0;
size_t g_live = 0;
size_t g_peak = 0;

void note_live(void *p) {
    if (!p) return;
    g_live += malloc_usable_size(p);
    if (g_live > g_peak) g_peak = g_live;
}
void note_gone(void *p) {
    if (p) g_live -= std::min(g_live, malloc_usable_size(p));
}
}  // namespace

extern "C" void *malloc(size_t n) {
    ++g_allocations;
    void *p = __libc_malloc(n);
    note_live(p);
    return p;
}
extern "C" void *calloc(size_t count, size_t n) {
    ++g_allocations;
    void *p = __libc_calloc(count, n);
    note_live(p);
    return p;
}
extern "C" void *realloc(void *old, size_t n) {
    ++g_allocations;
    note_gone(old);
    void *p = __libc_realloc(old, n);
    note_live(p ? p : old);
    return p;
}
extern "C" void free(void *p) {
    note_gone(p);
    __libc_free(p);
}

namespace {

// The vessel's own sections, once at the top of the file.
const char *kVesselSections =
    "[CONFIG]\n"
    "meshname = Tug\\Hull\nsize = 6.5\nempty_mass = 4200 ; kg\nfuel_mass = 1800\n"
    "isp = 3100\nmain_thrust = 24000\nretro_thrust = 8000\nhover_thrust = 12000\n"
    "attitude_thrust = 400\npmi = (4.1, 4.6, 2.2)\ncross_section = (11.2, 12.8, 6.4)\n"
    "camera = (0, 0.9, 2.6)\nlaunch_pt1 = (0, -1.6, 2.4)\nland_pt1 = (0, -2.1, 2.4)\n"
    "[AERODYNAMICS]\nvairfoil_attack = (0, 0, -0.5)\nvairfoil_chord = 3.5\n"
    "[ROBOTIC_ARM]\njoint_0_name = Shoulder\njoint_0_seq = 0\njoint_0_range = (-60, 60)\n"
    "[VC]\nmeshname = Tug\\Cockpit\nmfd_left = 3\nmfd_right = 4\nhud = 5\n\n";

// A block of the many-part vessel: a sequence with its component, a dock and
// an attachment point; `n` numbers them.
std::string parts_block(int n) {
    const std::string s = std::to_string(n);
    return "; part " + s + "\n[ANIM_SEQ_" + s +
           "]\nkey = K\nduration = 8\ninit_pos = 0\npause = 1\n"
           "[ANIM_COMP_" +
           s + "]\nseq = " + s +
           "\ntype = rotation\ngroups = 4, 5, 6, 7\nrot_pnt = (1.2, 1.1, 0)\n"
           "rot_axis = (0, 0, 1)\nangle = 150\nrange = (0, 0.7)\n"
           "[DOCK_" +
           s +
           "]\npos = (0, 0, 3.3)\ndir = (0, 0, 1)\nrot = (0, 1, 0)\n"
           "[PARENT_ATTACH_" +
           s +
           "]\npos = (0, 0.4, -0.8)\ndir = (0, 1, 0)\nrot = (0, 0, 1)\n"
           "id = 'CARGO'\nname = 'Cargo bay'\nrange = 0.5\n\n";
}

enum class Shape { parts, every_kind };

// A generated definition of at least `bytes`, removed at exit.
struct Definition {
    std::string path;
    size_t bytes = 0;
    int sections = 0;
    Definition(Shape shape, size_t at_least) {
        std::string text;
        if (shape == Shape::parts) {
            text = kVesselSections;
            sections = 4;
        }
        for (int n = 0; text.size() < at_least; ++n) {
            text += shape == Shape::parts ? parts_block(n) : bench::definition_block(n);
            sections += shape == Shape::parts ? 4 : 11;
        }
        path = (std::filesystem::temp_directory_path() /
                ("hw_reader_bench_" + std::to_string(getpid()) + "_" + std::to_string(int(shape)) +
                 "_" + std::to_string(at_least) + ".cfg"))
                   .string();
        std::FILE *f = std::fopen(path.c_str(), "wb");
        if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size()) std::abort();
        std::fclose(f);
        bytes = text.size();
    }
    ~Definition() { std::remove(path.c_str()); }
};

constexpr size_t kFileBytes = 5u * 1024 * 1024;

int run_trel(const Definition &d) {
    kxhdll_general g;
    kxhdll_data data;
    make_vessel(&g, &data, d.path.c_str(), "Bench");
    return g.anim_count;
}

// hwsim lint on the same file: the reader's parse watched, and the checks
// of the delivered records (the meshes it names are not found here, which
// lint reports too).
int run_lint(const Definition &d) {
    hwsim::FileResult r;
    hwsim::lint_file(d.path, false, r);
    return int(r.findings.size());
}

int count_pair(void *user, const char *, const char *, const char *) {
    ++*static_cast<int *>(user);
    return 1;
}

int run_inih(const Definition &d) {
    int pairs = 0;
    if (ini_parse(d.path.c_str(), count_pair, &pairs) < 0) std::abort();
    return pairs;
}

// The floor: one read of the file and every line end found.
int run_split(const Definition &d) {
    static std::vector<char> buffer;
    buffer.resize(d.bytes);
    std::FILE *f = std::fopen(d.path.c_str(), "rb");
    size_t n = std::fread(buffer.data(), 1, buffer.size(), f);
    std::fclose(f);
    int lines = 0;
    const char *p = buffer.data(), *end = p + n;
    while (p < end) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
        ++lines;
        p = lf ? lf + 1 : end;
    }
    return lines;
}

struct Candidate {
    const char *name;
    int (*run)(const Definition &);
    double best = 1e30;  // seconds
};

volatile int g_sink;

double seconds_of(const Candidate &c, const Definition &d) {
    const auto start = std::chrono::steady_clock::now();
    g_sink = c.run(d);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct CallFigures {
    size_t allocations;
    size_t peak_bytes;
};

// The first call of a freshly loaded reader, made in a child process so
// that nothing of an earlier call (the reader keeps its file block and the
// room of its pending lists for the next call) is counted as already there.
CallFigures one_call(const Definition &d) {
    CallFigures f{0, 0};
    int out[2];
    if (pipe(out) != 0) std::abort();
    const pid_t child = fork();
    if (child == 0) {
        const size_t allocations = g_allocations;
        g_peak = g_live;
        const size_t live = g_live;
        g_sink = run_trel(d);
        f = {g_allocations - allocations, g_peak - live};
        _exit(write(out[1], &f, sizeof f) == sizeof f ? 0 : 1);
    }
    close(out[1]);
    if (read(out[0], &f, sizeof f) != sizeof f) std::abort();
    close(out[0]);
    waitpid(child, nullptr, 0);
    return f;
}

void compare(const char *title, Shape shape, int rounds) {
    const Definition d(shape, kFileBytes);
    Candidate candidates[] = {{"trel make_vessel", run_trel},
                              {"inih", run_inih},
                              {"line split", run_split},
                              {"hwsim lint", run_lint}};
    const int n = int(sizeof candidates / sizeof candidates[0]);
    for (int c = 0; c < n; ++c) g_sink = candidates[c].run(d);  // warm the file cache
    for (int r = 0; r < rounds; ++r) {
        // Each round starts with another candidate, so that none always
        // follows the same one.
        for (int i = 0; i < n; ++i) {
            Candidate &c = candidates[(r + i) % n];
            c.best = std::min(c.best, seconds_of(c, d));
        }
    }
    const double mb = double(d.bytes) / (1024.0 * 1024.0);
    std::printf("%s: %.2f MB, %d sections; best of %d interleaved rounds\n", title, mb, d.sections,
                rounds);
    for (const Candidate &c : candidates)
        std::printf("  %-18s %8.2f ms %9.1f MB/s\n", c.name, c.best * 1e3, mb / c.best);
    const double trel = candidates[0].best;
    std::printf("  trel/inih        %.2fx as fast\n", candidates[1].best / trel);
    std::printf("  trel/line-split  %.3fx as fast\n", candidates[2].best / trel);
    std::printf("  lint/trel        %.2fx the time\n", candidates[3].best / trel);
}

void call_figures(const char *title, Shape shape) {
    std::printf("one make_vessel call, %s:\n", title);
    const Definition quarter(shape, kFileBytes / 4), half(shape, kFileBytes / 2),
        d(shape, kFileBytes);
    for (const Definition *def : {&quarter, &half, &d}) {
        const CallFigures f = one_call(*def);
        std::printf("  %6d sections: %3zu allocations, peak %6.2f MB = %.2fx the file\n",
                    def->sections, f.allocations, double(f.peak_bytes) / (1024.0 * 1024.0),
                    double(f.peak_bytes) / double(def->bytes));
    }
}

}  // namespace

int main(int argc, char **argv) {
    const bool once_parts = argc >= 3 && std::strcmp(argv[1], "--once") == 0;
    const bool once_every_kind = argc >= 3 && std::strcmp(argv[1], "--once-every-kind") == 0;
    if (once_parts || once_every_kind) {
        const Definition d(once_parts ? Shape::parts : Shape::every_kind, kFileBytes);
        const std::string name = argv[2];
        const int times = argc >= 4 ? std::max(1, std::atoi(argv[3])) : 1;
        for (int i = 0; i < times; ++i) {
            if (name == "trel")
                g_sink = run_trel(d);
            else if (name == "inih")
                g_sink = run_inih(d);
            else if (name == "split")
                g_sink = run_split(d);
            else if (name == "lint")
                g_sink = run_lint(d);
            else
                return 2;
        }
        return 0;
    }
    const int rounds = argc == 2 ? std::max(1, std::atoi(argv[1])) : 15;
    const char *parts = "sequences, components, docks and attachment points";
    const char *every_kind = "sections of every kind in every block";
    // Before any call in this process: each call is the first of its reader.
    call_figures(parts, Shape::parts);
    call_figures(every_kind, Shape::every_kind);
    compare(parts, Shape::parts, rounds);
    compare(every_kind, Shape::every_kind, rounds);
    return 0;
}
