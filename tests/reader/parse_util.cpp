/*
 * Zeroes both structures before make_vessel fills them, so fields it leaves alone read as 0; texts
 * go through numbered files, def1.cfg, def2.cfg.
 */
#include <cstring>
#include <string>

#include "reader_test_util.h"

namespace trel_test {

Parsed parse_path(const char *path, const char *name) {
    Parsed p;
    std::memset(&p, 0, sizeof p);
    make_vessel(&p.g, &p.d, path, name);
    return p;
}

Parsed parse_text(const std::string &text, const char *name) {
    static int serial = 0;
    std::string path = write_file("def" + std::to_string(++serial) + ".cfg", text);
    return parse_path(path.c_str(), name);
}

}  // namespace trel_test
