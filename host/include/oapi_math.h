// Vectors and 3x3 matrices of the host interface. Frames are the host's:
// +x right, +y up, +z forward; lengths in metres.
#ifndef HW_OAPI_MATH_H
#define HW_OAPI_MATH_H

#include <cmath>

// Gives vectors and matrices as plain aggregates of doubles, with inline functions that return new
// values; only the compound assignments change their operand. Vectors are treated as columns, so a
// matrix multiplies from the left, and the length, distance and unit functions all rest on the dot
// product. Neither type has default values: a local declared without an initialiser holds
// indeterminate numbers.
struct VECTOR3 {
    double x, y, z;
};

inline VECTOR3 _V(double x, double y, double z) {
    return VECTOR3{x, y, z};
}

inline VECTOR3 operator+(const VECTOR3 &a, const VECTOR3 &b) {
    return VECTOR3{a.x + b.x, a.y + b.y, a.z + b.z};
}
inline VECTOR3 operator-(const VECTOR3 &a, const VECTOR3 &b) {
    return VECTOR3{a.x - b.x, a.y - b.y, a.z - b.z};
}
inline VECTOR3 operator-(const VECTOR3 &a) {
    return VECTOR3{-a.x, -a.y, -a.z};
}
inline VECTOR3 operator*(const VECTOR3 &a, double f) {
    return VECTOR3{a.x * f, a.y * f, a.z * f};
}
inline VECTOR3 operator/(const VECTOR3 &a, double f) {
    // There is no test for a zero divisor, so callers check first, as unit does.
    return VECTOR3{a.x / f, a.y / f, a.z / f};
}
inline VECTOR3 &operator+=(VECTOR3 &a, const VECTOR3 &b) {
    // The sum is complete before it is assigned, so a vector may be added to itself.
    return a = a + b;
}
inline VECTOR3 &operator-=(VECTOR3 &a, const VECTOR3 &b) {
    return a = a - b;
}
inline VECTOR3 &operator*=(VECTOR3 &a, double f) {
    return a = a * f;
}

inline double dotp(const VECTOR3 &a, const VECTOR3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline VECTOR3 crossp(const VECTOR3 &a, const VECTOR3 &b) {
    // Order matters: swapping the arguments flips the sign. (1,0,0) with (0,1,0) gives (0,0,1), so
    // right crossed with up is forward in these frames.
    return VECTOR3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const VECTOR3 &a) {
    return std::sqrt(dotp(a, a));
}
inline double dist(const VECTOR3 &a, const VECTOR3 &b) {
    return length(a - b);
}
// A zero vector stays zero rather than becoming NaN.
inline VECTOR3 unit(const VECTOR3 &a) {
    double l = length(a);
    // The test also fails for a NaN length, and the input then comes back unchanged. Callers
    // cannot assume a result of length 1.
    return l > 0.0 ? a / l : a;
}

// Row-major: m12 is row 1, column 2.
struct MATRIX3 {
    double m11, m12, m13, m21, m22, m23, m31, m32, m33;
};

inline MATRIX3 _M(double m11, double m12, double m13, double m21, double m22, double m23,
                  double m31, double m32, double m33) {
    return MATRIX3{m11, m12, m13, m21, m22, m23, m31, m32, m33};
}
inline MATRIX3 identity() {
    return MATRIX3{1, 0, 0, 0, 1, 0, 0, 0, 1};
}

// M * v
inline VECTOR3 mul(const MATRIX3 &m, const VECTOR3 &v) {
    // Each component is a row of M dotted with v. With m12 = -1, m21 = 1, m33 = 1 and the rest 0,
    // (1,0,0) becomes (0,1,0).
    return VECTOR3{m.m11 * v.x + m.m12 * v.y + m.m13 * v.z, m.m21 * v.x + m.m22 * v.y + m.m23 * v.z,
                   m.m31 * v.x + m.m32 * v.y + m.m33 * v.z};
}
// transpose(M) * v: the inverse rotation
inline VECTOR3 tmul(const MATRIX3 &m, const VECTOR3 &v) {
    // Uses columns where mul uses rows, so the same matrix takes (0,1,0) back to (1,0,0). It
    // undoes mul only while M is a pure rotation; scale or shear would not cancel.
    return VECTOR3{m.m11 * v.x + m.m21 * v.y + m.m31 * v.z, m.m12 * v.x + m.m22 * v.y + m.m32 * v.z,
                   m.m13 * v.x + m.m23 * v.y + m.m33 * v.z};
}
// A * B
inline MATRIX3 mul(const MATRIX3 &a, const MATRIX3 &b) {
    // Applied to a vector, the product acts as b first and then a: mul(mul(a, b), v) equals mul(a,
    // mul(b, v)) up to rounding.
    return MATRIX3{a.m11 * b.m11 + a.m12 * b.m21 + a.m13 * b.m31,
                   a.m11 * b.m12 + a.m12 * b.m22 + a.m13 * b.m32,
                   a.m11 * b.m13 + a.m12 * b.m23 + a.m13 * b.m33,
                   a.m21 * b.m11 + a.m22 * b.m21 + a.m23 * b.m31,
                   a.m21 * b.m12 + a.m22 * b.m22 + a.m23 * b.m32,
                   a.m21 * b.m13 + a.m22 * b.m23 + a.m23 * b.m33,
                   a.m31 * b.m11 + a.m32 * b.m21 + a.m33 * b.m31,
                   a.m31 * b.m12 + a.m32 * b.m22 + a.m33 * b.m32,
                   a.m31 * b.m13 + a.m32 * b.m23 + a.m33 * b.m33};
}

#endif  // HW_OAPI_MATH_H
