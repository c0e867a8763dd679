/*
 * Converts attitude angles to a rotation matrix and back, so that Eject can combine two attitudes
 * by multiplying matrices.
 */
#include "pose.h"

#include <math.h>

MATRIX3 RotationOfAngles(const VECTOR3 &a) {
    const double ca = cos(a.x), sa = sin(a.x), cb = cos(a.y), sb = sin(a.y);
    const double cc = cos(a.z), sc = sin(a.z);
    const MATRIX3 X = _M(1, 0, 0, 0, ca, sa, 0, -sa, ca);
    const MATRIX3 Y = _M(cb, 0, -sb, 0, 1, 0, sb, 0, cb);
    const MATRIX3 Z = _M(cc, sc, 0, -sc, cc, 0, 0, 0, 1);
    return mul(X, mul(Y, Z));
}

VECTOR3 AnglesOfRotation(const MATRIX3 &R) {
    double sb = -R.m13;
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    sb = sb > 1 ? 1 : sb < -1 ? -1 : sb;
    if (fabs(sb) > 1 - 1e-12)  // b = +-90 degrees: the whole turn goes into a
        return _V(atan2(sb * R.m21, R.m22), asin(sb), 0.0);
    return _V(atan2(R.m23, R.m33), asin(sb), atan2(R.m12, R.m11));
}
