// Record vectors are the host's VECTOR3 by layout; this converts by value.
#ifndef HULLWRIGHT_VECTOR_H
#define HULLWRIGHT_VECTOR_H

#include "kx_var.h"
#include "orbiter_api.h"

inline VECTOR3 V(const kx_vector &v) {
    return VECTOR3{v.x, v.y, v.z};
}

#endif
