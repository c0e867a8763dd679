#include "group_pose.h"

#include <cmath>

namespace hwsim {

namespace {

// The inverse of a symmetric 3x3 matrix; false when it is near singular
// against the size of its entries (the points lie in a plane or a line).
bool invert3(const double a[9], double out[9]) {
    out[0] = a[4] * a[8] - a[5] * a[7];
    out[1] = a[2] * a[7] - a[1] * a[8];
    out[2] = a[1] * a[5] - a[2] * a[4];
    out[3] = a[5] * a[6] - a[3] * a[8];
    out[4] = a[0] * a[8] - a[2] * a[6];
    out[5] = a[2] * a[3] - a[0] * a[5];
    out[6] = a[3] * a[7] - a[4] * a[6];
    out[7] = a[1] * a[6] - a[0] * a[7];
    out[8] = a[0] * a[4] - a[1] * a[3];
    double det = a[0] * out[0] + a[1] * out[3] + a[2] * out[6];
    double trace = a[0] + a[4] + a[8];
    if (!(trace > 0) || std::fabs(det) < 1e-9 * trace * trace * trace) return false;
    for (int i = 0; i < 9; ++i) out[i] /= det;
    return true;
}

std::vector<float> positions_of(const std::vector<hwhost::MeshVertex> &v) {
    std::vector<float> out;
    out.reserve(v.size() * 3);
    for (const hwhost::MeshVertex &p : v) out.insert(out.end(), {p.x, p.y, p.z});
    return out;
}

// The least-squares map about the centroids: m = B M^-1 with M the rest
// points' scatter and B the cross scatter, t = centroid' - m centroid.
bool least_squares_map(const std::vector<hwhost::MeshVertex> &rest,
                       const std::vector<hwhost::MeshVertex> &now, double map[12]) {
    const size_t n = rest.size();
    double c[3] = {0, 0, 0}, d[3] = {0, 0, 0};
    for (size_t i = 0; i < n; ++i) {
        const float p[3] = {rest[i].x, rest[i].y, rest[i].z}, q[3] = {now[i].x, now[i].y, now[i].z};
        for (int k = 0; k < 3; ++k) c[k] += p[k] / double(n), d[k] += q[k] / double(n);
    }
    double M[9] = {}, B[9] = {};
    for (size_t i = 0; i < n; ++i) {
        const double p[3] = {rest[i].x - c[0], rest[i].y - c[1], rest[i].z - c[2]};
        const double q[3] = {now[i].x - d[0], now[i].y - d[1], now[i].z - d[2]};
        for (int r = 0; r < 3; ++r)
            for (int k = 0; k < 3; ++k) M[r * 3 + k] += p[r] * p[k], B[r * 3 + k] += q[r] * p[k];
    }
    double Mi[9];
    if (!invert3(M, Mi)) return false;
    for (int r = 0; r < 3; ++r) {
        double t = d[r];
        for (int k = 0; k < 3; ++k) {
            double m = 0;
            for (int j = 0; j < 3; ++j) m += B[r * 3 + j] * Mi[j * 3 + k];
            map[r * 4 + k] = m;
            t -= m * c[k];
        }
        map[r * 4 + 3] = t;
    }
    return true;
}

bool map_holds(const double map[12], const std::vector<hwhost::MeshVertex> &rest,
               const std::vector<hwhost::MeshVertex> &now, double tolerance) {
    for (size_t i = 0; i < rest.size(); ++i) {
        const double p[3] = {rest[i].x, rest[i].y, rest[i].z},
                     q[3] = {now[i].x, now[i].y, now[i].z};
        for (int r = 0; r < 3; ++r) {
            double v =
                map[r * 4] * p[0] + map[r * 4 + 1] * p[1] + map[r * 4 + 2] * p[2] + map[r * 4 + 3];
            if (!(std::fabs(v - q[r]) <= tolerance)) return false;
        }
    }
    return true;
}

}  // namespace

GroupPose fit_group_pose(const std::vector<hwhost::MeshVertex> &rest,
                         const std::vector<hwhost::MeshVertex> &now, double tolerance) {
    GroupPose pose;
    if (rest.size() == now.size() && rest.size() >= 4 && least_squares_map(rest, now, pose.map) &&
        map_holds(pose.map, rest, now, tolerance)) {
        pose.is_map = true;
        return pose;
    }
    pose.positions = positions_of(now);
    return pose;
}

}  // namespace hwsim
