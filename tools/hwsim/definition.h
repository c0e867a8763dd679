// A definition file read through the definition reader as the vessel module
// reads it (modules\trel.dll, its export make_vessel). The records stay valid
// while the Definition lives: the reader is unloaded with it.
#ifndef HWSIM_DEFINITION_H
#define HWSIM_DEFINITION_H

#include <string>

#include "kx_var.h"

namespace hwsim {

class Definition {
  public:
    Definition();
    ~Definition();
    Definition(const Definition &) = delete;
    Definition &operator=(const Definition &) = delete;

    // Reads path with the vessel name given to the reader. On a fault returns
    // false and error says why: 1 the file is missing or unreadable, 3 the
    // reader cannot be loaded.
    bool read(const std::string &path, const std::string &vessel_name, std::string &error,
              int &code);

    kxhdll_general general;
    kxhdll_data data;

  private:
    void *reader_ = nullptr;  // HMODULE
};

}  // namespace hwsim

#endif  // HWSIM_DEFINITION_H
