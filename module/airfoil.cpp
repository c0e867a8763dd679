#include "airfoil.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Breakpoints are written in degrees and converted to radians once, on the
// first call; the host calls these functions many times per frame.
template <int N>
struct AngleTable {
    double rad[N];
    explicit AngleTable(const double (&deg)[N]) {
        for (int i = 0; i < N; ++i) rad[i] = deg[i] * kPi / 180.0;
    }
};

// The segment that holds the angle: (A[i], A[i+1]], with everything at or
// below A[1] in segment 0 and everything beyond the last breakpoint in the
// last segment.
int Segment(const double *a, int n, double aoa) {
    int i = 0;
    while (i < n - 2 && aoa > a[i + 1]) ++i;
    return i;
}

double Interpolate(const double *a, const double *v, int i, double aoa) {
    return v[i] + (v[i + 1] - v[i]) * (aoa - a[i]) / (a[i + 1] - a[i]);
}

double WaveDrag(double M) {
    return oapiGetWaveDrag(M, 0.75, 1.0, 1.1, 0.04);
}

}  // namespace

void LiftVertical(VESSEL *, double aoa, double M, double, void *, double *cl, double *cm,
                  double *cd) {
    constexpr int N = 9;
    static const double kDeg[N] = {-180, -60, -30, -2, 15, 20, 25, 60, 180};
    static const double kCL[N] = {0, 0, -0.4, 0, 0.7, 1.0, 0.8, 0, 0};
    static const double kCM[N] = {0, 0, 0.014, 0.0039, -0.006, -0.008, -0.01, 0, 0};
    static const AngleTable<N> angles(kDeg);

    const int i = Segment(angles.rad, N, aoa);
    *cl = Interpolate(angles.rad, kCL, i, aoa);
    *cm = Interpolate(angles.rad, kCM, i, aoa);
    const double s = std::sin(aoa);
    const double profile = 0.4 * s * s + 0.015;
    *cd = WaveDrag(M) + (oapiGetInducedDrag(*cl, 1.5, 0.7) + profile);
}

void LiftHorizontal(VESSEL *, double aoa, double M, double, void *, double *cl, double *cm,
                    double *cd) {
    constexpr int N = 8;
    static const double kDeg[N] = {-180, -135, -90, -45, 45, 90, 135, 180};
    static const double kCL[N] = {0, 0.3, 0, -0.3, 0.3, 0, -0.3, 0};
    static const AngleTable<N> angles(kDeg);

    const int i = Segment(angles.rad, N, aoa);
    *cl = Interpolate(angles.rad, kCL, i, aoa);
    *cm = 0.0;
    *cd = WaveDrag(M) + (oapiGetInducedDrag(*cl, 1.5, 0.6) + 0.015);
}
