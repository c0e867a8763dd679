// Vectors and 3x3 matrices of the host interface. Frames are the host's:
// +x right, +y up, +z forward; lengths in metres.
#ifndef HW_OAPI_MATH_H
#define HW_OAPI_MATH_H

#include <cmath>

// Vectors and matrices are unions, as the simulator has them: modules reach
// the elements by name (v.x) or as an array (v.data[0]).
union VECTOR3 {
    double data[3];
    struct {
        double x, y, z;
    };
};

union VECTOR4 {
    double data[4];
    struct {
        double x, y, z, w;
    };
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
    return VECTOR3{a.x / f, a.y / f, a.z / f};
}
inline VECTOR3 &operator+=(VECTOR3 &a, const VECTOR3 &b) {
    return a = a + b;
}
inline VECTOR3 &operator-=(VECTOR3 &a, const VECTOR3 &b) {
    return a = a - b;
}
inline VECTOR3 &operator*=(VECTOR3 &a, double f) {
    return a = a * f;
}
inline VECTOR3 &operator/=(VECTOR3 &a, double f) {
    return a = a / f;
}
inline void veccpy(VECTOR3 &a, const VECTOR3 &b) {
    a = b;
}

inline double dotp(const VECTOR3 &a, const VECTOR3 &b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline VECTOR3 crossp(const VECTOR3 &a, const VECTOR3 &b) {
    return VECTOR3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const VECTOR3 &a) {
    return std::sqrt(dotp(a, a));
}
inline double length2(const VECTOR3 &a) {
    return dotp(a, a);
}
inline double dist(const VECTOR3 &a, const VECTOR3 &b) {
    return length(a - b);
}
// A zero vector stays zero rather than becoming NaN.
inline VECTOR3 unit(const VECTOR3 &a) {
    double l = length(a);
    return l > 0.0 ? a / l : a;
}
inline void normalise(VECTOR3 &a) {
    a = unit(a);
}

// Row-major: m12 is row 1, column 2; data[] in the same order.
union MATRIX3 {
    double data[9];
    struct {
        double m11, m12, m13, m21, m22, m23, m31, m32, m33;
    };
};

union MATRIX4 {
    double data[16];
    struct {
        double m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44;
    };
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
    return VECTOR3{m.m11 * v.x + m.m12 * v.y + m.m13 * v.z, m.m21 * v.x + m.m22 * v.y + m.m23 * v.z,
                   m.m31 * v.x + m.m32 * v.y + m.m33 * v.z};
}
// transpose(M) * v: the inverse rotation
inline VECTOR3 tmul(const MATRIX3 &m, const VECTOR3 &v) {
    return VECTOR3{m.m11 * v.x + m.m21 * v.y + m.m31 * v.z, m.m12 * v.x + m.m22 * v.y + m.m32 * v.z,
                   m.m13 * v.x + m.m23 * v.y + m.m33 * v.z};
}
// A * B
inline MATRIX3 mul(const MATRIX3 &a, const MATRIX3 &b) {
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

inline MATRIX3 transp(const MATRIX3 &m) {
    return MATRIX3{m.m11, m.m21, m.m31, m.m12, m.m22, m.m32, m.m13, m.m23, m.m33};
}
// a * transpose(b)
inline MATRIX3 outerp(const VECTOR3 &a, const VECTOR3 &b) {
    return MATRIX3{a.x * b.x, a.x * b.y, a.x * b.z, a.y * b.x, a.y * b.y,
                   a.y * b.z, a.z * b.x, a.z * b.y, a.z * b.z};
}
// Element-wise with a scalar.
inline MATRIX3 operator+(const MATRIX3 &a, double s) {
    MATRIX3 r = a;
    for (double &d : r.data) d += s;
    return r;
}
inline MATRIX3 operator-(const MATRIX3 &a, double s) {
    return a + -s;
}
inline MATRIX3 operator*(const MATRIX3 &a, double s) {
    MATRIX3 r = a;
    for (double &d : r.data) d *= s;
    return r;
}
inline MATRIX3 operator/(const MATRIX3 &a, double s) {
    MATRIX3 r = a;
    for (double &d : r.data) d /= s;
    return r;
}
inline MATRIX3 &operator*=(MATRIX3 &a, double s) {
    return a = a * s;
}
inline MATRIX3 &operator/=(MATRIX3 &a, double s) {
    return a = a / s;
}
// Rotation by angle (rad) about the unit vector axis (right-handed).
inline MATRIX3 rotm(const VECTOR3 &axis, double angle) {
    double c = std::cos(angle), s = std::sin(angle), t = 1.0 - c;
    double x = axis.x, y = axis.y, z = axis.z;
    return MATRIX3{t * x * x + c,     t * x * y - s * z, t * x * z + s * y,
                   t * x * y + s * z, t * y * y + c,     t * y * z - s * x,
                   t * x * z - s * y, t * y * z + s * x, t * z * z + c};
}

inline VECTOR4 _V(double x, double y, double z, double w) {
    return VECTOR4{x, y, z, w};
}
inline VECTOR4 _V(const VECTOR3 &v) {
    return VECTOR4{v.x, v.y, v.z, 1.0};
}
inline MATRIX4 _M(double m11, double m12, double m13, double m14, double m21, double m22,
                  double m23, double m24, double m31, double m32, double m33, double m34,
                  double m41, double m42, double m43, double m44) {
    return MATRIX4{m11, m12, m13, m14, m21, m22, m23, m24, m31, m32, m33, m34, m41, m42, m43, m44};
}
inline MATRIX4 identity4() {
    return MATRIX4{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}
// A * b (b a column)
inline VECTOR4 mul(const MATRIX4 &a, const VECTOR4 &b) {
    VECTOR4 r;
    for (int i = 0; i < 4; ++i)
        r.data[i] = a.data[4 * i] * b.x + a.data[4 * i + 1] * b.y + a.data[4 * i + 2] * b.z +
                    a.data[4 * i + 3] * b.w;
    return r;
}
// b * A (b a row)
inline VECTOR4 mul(const VECTOR4 &b, const MATRIX4 &a) {
    VECTOR4 r;
    for (int j = 0; j < 4; ++j)
        r.data[j] =
            b.x * a.data[j] + b.y * a.data[4 + j] + b.z * a.data[8 + j] + b.w * a.data[12 + j];
    return r;
}
inline MATRIX4 mul(const MATRIX4 &a, const MATRIX4 &b) {
    MATRIX4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.data[4 * i + k] * b.data[4 * k + j];
            r.data[4 * i + j] = sum;
        }
    return r;
}

// An angle brought into -pi..pi, and into 0..2pi.
inline double normangle(double angle) {
    const double pi = 3.14159265358979323846;
    double a = std::fmod(angle, 2.0 * pi);
    return a >= pi ? a - 2.0 * pi : a < -pi ? a + 2.0 * pi : a;
}
inline double posangle(double angle) {
    const double pi = 3.14159265358979323846;
    double a = std::fmod(angle, 2.0 * pi);
    return a >= 0.0 ? a : a + 2.0 * pi;
}

inline VECTOR3 POINTERTOREF(VECTOR3 *p) {
    return *p;
}

#endif  // HW_OAPI_MATH_H
