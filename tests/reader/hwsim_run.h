// Runs hwsim as a program for the tests of its commands.
#ifndef TREL_TEST_HWSIM_RUN_H
#define TREL_TEST_HWSIM_RUN_H

#include <string>

namespace trel_test {

struct Outcome {
    int code;
    std::string out, err;
};

std::string slurp(const std::string &path);

// Runs `program` with `args` (shell words) in folder `cwd`.
Outcome run(const std::string &args, const std::string &cwd = EXAMPLES,
            const std::string &program = HWSIM);

}  // namespace trel_test

#endif  // TREL_TEST_HWSIM_RUN_H
