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

// Writes a vector field of a packed record (see PackedVector).
template <typename Record>
void SetPackedVector(Record &record, size_t offset, const VECTOR3 &value) {
    const kx_vector v = {value.x, value.y, value.z};
    memcpy(reinterpret_cast<char *>(&record) + offset, &v, sizeof v);
}

// Unit vector of b - a, or false when the two points coincide: handing the
// host a division by zero would give it NaN directions.
inline bool UnitDifference(const VECTOR3 &a, const VECTOR3 &b, VECTOR3 &out) {
    const VECTOR3 d = b - a;
    const double len = length(d);
    if (!(len > 0.0)) return false;
    out = VECTOR3{d.x / len, d.y / len, d.z / len};
    return true;
}

#endif
