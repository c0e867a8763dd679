// hwsim as a program, through a POSIX shell: its exit code and what it
// printed on stdout and stderr.
#ifndef HW_TEST_HWSIM_PROCESS_H
#define HW_TEST_HWSIM_PROCESS_H

#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "reader_test_util.h"
#include "test_files.h"

namespace hw_test {

struct Outcome {
    int code;
    std::string out, err;
};

// Runs `program` with `args` (shell words) in folder `cwd`, behind
// `prefix` (shell words: a command that runs the program, or "").
inline Outcome run_program(const std::string &program, const std::string &args,
                           const std::string &cwd, const std::string &prefix = "") {
    const std::string &dir = trel_test::scratch_dir();
    const std::string out = dir + "/out.txt", err = dir + "/err.txt";
    std::string command = "cd '" + cwd + "' && " + prefix + "'" + program + "' " + args + " >'" +
                          out + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    Outcome r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = read_file(out);
    r.err = read_file(err);
    return r;
}

}  // namespace hw_test

#endif  // HW_TEST_HWSIM_PROCESS_H
