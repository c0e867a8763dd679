// The subcommands of hwsim. Each takes the arguments after its name and
// returns the process exit code.
#ifndef HWSIM_COMMANDS_H
#define HWSIM_COMMANDS_H

#include <cstdio>
#include <string>

namespace hwsim {

int inspect_main(int argc, char **argv);
void inspect_usage(std::FILE *out);
int run_main(int argc, char **argv);
void run_usage(std::FILE *out);
int draw_main(int argc, char **argv);
void draw_usage(std::FILE *out);
int view_main(int argc, char **argv);
void view_usage(std::FILE *out);
int plot_main(int argc, char **argv);
void plot_usage(std::FILE *out);
int lint_main(int argc, char **argv);
void lint_usage(std::FILE *out);

// The folder that holds the running executable (empty when unknown).
std::string executable_dir();

// Reports a problem on stderr as "hwsim <command>: <text>".
void report(const char *command, const std::string &text);

}  // namespace hwsim

#endif  // HWSIM_COMMANDS_H
