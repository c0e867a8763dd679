// Record vectors are the host's VECTOR3 by layout; this converts by value.
#ifndef HULLWRIGHT_VECTOR_H
#define HULLWRIGHT_VECTOR_H

#include <stddef.h>
#include <string.h>

#include "kx_var.h"
#include "orbiter_api.h"

inline VECTOR3 V(const kx_vector &v) {
    return VECTOR3{v.x, v.y, v.z};
}

// A vector field of a packed record (attachments, arm joints) may sit at any
// address: it is copied out byte-wise rather than bound by reference.
template <typename Record>
VECTOR3 PackedVector(const Record &record, size_t offset) {
    kx_vector v;
    memcpy(&v, reinterpret_cast<const char *>(&record) + offset, sizeof v);
    return V(v);
}

#endif
