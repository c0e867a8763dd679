// hwsim: the command-line program of the replacement simulator.
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "hw_version.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <limits.h>
#include <unistd.h>
#endif

namespace hwsim {
namespace {

// Picks a subcommand by the first argument and hands it the rest. main looks the name up in one
// table, and the same table feeds the command list of the help, so a new row is both runnable and
// listed. The exit code is the command's own once it runs, 0 for help, and 2 when no known command
// is named.
struct Subcommand {
    const char *name;
    int (*run)(int argc, char **argv);
    const char *help;  // one line
    void (*usage)(std::FILE *out);
};

const Subcommand kSubcommands[] = {
    {"inspect", inspect_main, "show what the definition reader delivers for a definition file",
     inspect_usage},
    {"run", run_main, "run a scenario headless, with a key script, and save the result", run_usage},
    {"lint", lint_main, "check definition files: what the reader drops or bends, with file:line",
     lint_usage},
    {"draw", draw_main, "draw a vessel's views and animation tree in SVG", draw_usage},
    {"view", view_main, "write a vessel's replay page with each sequence played in turn",
     view_usage},
    {"plot", plot_main, "draw columns of a run's CSV against time in SVG", plot_usage},
};

void print_help(std::FILE *out) {
    std::fprintf(out,
                 "usage: hwsim COMMAND [ARGS...]\n"
                 "       hwsim COMMAND --help\n"
                 "       hwsim --version\n\ncommands:\n");
    for (const Subcommand &c : kSubcommands) std::fprintf(out, "  %-10s %s\n", c.name, c.help);
}

}  // namespace

// Gives the folder without a trailing slash ("/opt/b/bin/hwsim" gives "/opt/b/bin"), and an empty
// string when the system does not tell the path; callers have to test for that.
std::string executable_dir() {
#ifdef _WIN32
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string text(path, n);
    size_t slash = text.find_last_of("\\/");
#else
    char path[PATH_MAX];
    // readlink writes no terminating NUL, so the string below is built from the returned length.
    ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (n <= 0) return std::string();
    std::string text(path, size_t(n));
    size_t slash = text.rfind('/');
#endif
    return slash == std::string::npos ? std::string() : text.substr(0, slash);
}

void report(const char *command, const std::string &text) {
    std::fprintf(stderr, "hwsim %s: %s\n", command, text.c_str());
}

}  // namespace hwsim

int main(int argc, char **argv) {
    using namespace hwsim;
    if (argc < 2) {
        print_help(stderr);
        return 2;
    }
    const char *name = argv[1];
    if (std::strcmp(name, "--help") == 0 || std::strcmp(name, "-h") == 0 ||
        std::strcmp(name, "help") == 0) {
        print_help(stdout);
        return 0;
    }
    if (std::strcmp(name, "--version") == 0) {
        std::printf("hwsim %s\n", HW_VERSION);
        return 0;
    }
    for (const Subcommand &c : kSubcommands) {
        if (std::strcmp(name, c.name) != 0) continue;
        for (int i = 2; i < argc; ++i) {
            if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
                c.usage(stdout);
                return 0;
            }
        }
        return c.run(argc - 2, argv + 2);
    }
    std::fprintf(stderr, "hwsim: unknown command '%s'\n\n", name);
    print_help(stderr);
    return 2;
}
