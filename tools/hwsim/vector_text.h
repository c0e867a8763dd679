// Vectors as hwsim's listings, sheets and titles write them: "(x, y, z)",
// each number as %g gives it.
#ifndef HWSIM_VECTOR_TEXT_H
#define HWSIM_VECTOR_TEXT_H

#include <cstdio>
#include <string>

#include "kx_var.h"
#include "orbiter_api.h"

namespace hwsim {

inline std::string vector_text(double x, double y, double z) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g)", x, y, z);
    return buf;
}

inline std::string vector_text(const VECTOR3 &v) {
    return vector_text(v.x, v.y, v.z);
}

inline std::string vector_text(const double v[3]) {
    return vector_text(v[0], v[1], v[2]);
}

// By value: a vector of a packed record may sit at any address.
inline std::string vector_text(kx_vector v) {
    return vector_text(v.x, v.y, v.z);
}

}  // namespace hwsim

#endif  // HWSIM_VECTOR_TEXT_H
