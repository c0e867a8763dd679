/*
 * Hands a command line to the shell with both output streams redirected into the scratch folder,
 * then reads them back beside the exit code. Each run overwrites the two files of the one before.
 */
#include "hwsim_run.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "reader_test_util.h"

namespace trel_test {

std::string slurp(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Outcome run(const std::string &args, const std::string &cwd, const std::string &program) {
    const std::string out = scratch_dir() + "/out.txt", err = scratch_dir() + "/err.txt";
    std::string command =
        "cd '" + cwd + "' && '" + program + "' " + args + " >'" + out + "' 2>'" + err + "'";
    int status = std::system(command.c_str());
    Outcome r;
    // -1 when the shell did not exit normally, for example by a signal.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = slurp(out);
    r.err = slurp(err);
    return r;
}

}  // namespace trel_test
