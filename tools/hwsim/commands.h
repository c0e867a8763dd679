// The subcommands of hwsim. Each takes the arguments after its name and
// returns the process exit code.
#ifndef HWSIM_COMMANDS_H
#define HWSIM_COMMANDS_H

#include <string>

namespace hwsim {

int inspect_main(int argc, char **argv);
extern const char *const kInspectUsage;
int run_main(int argc, char **argv);
extern const char *const kRunUsage;
int lint_main(int argc, char **argv);
extern const char *const kLintUsage;

// The folder that holds the running executable (empty when unknown).
std::string executable_dir();

// Reports a problem on stderr as "hwsim <command>: <text>".
void report(const char *command, const std::string &text);

}  // namespace hwsim

#endif  // HWSIM_COMMANDS_H
