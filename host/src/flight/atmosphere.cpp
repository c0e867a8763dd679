// Earth: the US Standard Atmosphere 1976 below 86 km as the simulator's
// default Earth model evaluates it (its layer choice included); above, a
// log-linear interpolation of the 1976 standard's upper tables in place of
// the Jacchia model (docs/flight-model.md says how far the two differ).
// Mars: the simulator's layered model.
#include "flight/atmosphere.h"

#include <cmath>

namespace hwhost {

namespace {

// ---- Earth below 86 km

struct EarthLayer {
    double z_t, z_rho;  // the layer holds geometric altitudes below z_t (T) / up to z_rho (rho), km
    double h_b, t_b, lapse, p_ratio;  // base geopotential km, K, K/km, p_b / p0
};
const EarthLayer kEarthLayers[] = {
    {12, 11, 0, 288.15, -6.5, 1},
    {21, 20, 11, 216.65, 0, 0.2233611},
    {33, 32, 20, 216.65, 1.0, 5.403295e-2},
    {48, 47, 32, 228.65, 2.8, 8.5666784e-3},
    {52, 51, 47, 270.65, 0, 1.0945601e-3},
    {72, 71, 51, 270.65, -2.8, 6.6063531e-4},
    {1e9, 1e9, 71, 214.65, -2.0, 3.9046834e-5},
};
const double kG0M0OverR = 34.163195;  // g0 M0 / R*, K/km
const double kGasProduct = 8315.1;    // Avogadro times Boltzmann of the simulator's model

const EarthLayer &layer_for_t(double z) {
    for (const EarthLayer &l : kEarthLayers)
        if (z < l.z_t) return l;
    return kEarthLayers[6];
}
const EarthLayer &layer_for_rho(double z) {
    for (const EarthLayer &l : kEarthLayers)
        if (z <= l.z_rho) return l;
    return kEarthLayers[6];
}
double layer_temperature(const EarthLayer &l, double h) {
    return l.t_b + l.lapse * (h - l.h_b);
}
double layer_pressure_ratio(const EarthLayer &l, double h) {
    double t = layer_temperature(l, h);
    if (l.lapse == 0) return l.p_ratio * std::exp(-kG0M0OverR * (h - l.h_b) / l.t_b);
    return l.p_ratio * std::pow(l.t_b / t, kG0M0OverR / l.lapse);
}

ATMPARAM earth_low(double z_km) {
    double h = 6369.0 * z_km / (6369.0 + z_km);
    double t = layer_temperature(layer_for_t(z_km), h);
    const EarthLayer &lr = layer_for_rho(z_km);
    double tr = layer_temperature(lr, h);
    double dz = z_km - 85.0;
    double y = std::pow(10.0, -3.7469 + dz * (0.226434 - 5.945e-3 * dz));
    double rho = 1.2247 * layer_pressure_ratio(lr, h) * (288.15 / tr) * (1 - y);
    double m = 28.96 * (1 - y);
    return ATMPARAM{t, rho * kGasProduct * t / m, rho};
}

// ---- Earth above 86 km: the 1976 standard's tables (km, K, kg/m^3, molar mass)

struct UpperRow {
    double z, t, rho, m;
};
const UpperRow kEarthUpper[] = {
    {86, 186.87, 6.958e-6, 28.95},   {100, 195.08, 5.604e-7, 28.40},
    {120, 360.0, 2.222e-8, 26.20},   {150, 634.39, 2.076e-9, 24.10},
    {200, 854.56, 2.541e-10, 21.30}, {300, 976.01, 1.916e-11, 17.73},
    {400, 995.83, 2.803e-12, 15.98}, {500, 999.24, 5.215e-13, 14.33},
    {600, 999.85, 1.137e-13, 11.51}, {700, 999.97, 3.070e-14, 8.30},
    {800, 999.99, 1.136e-14, 5.54},  {900, 1000.0, 5.759e-15, 3.94},
    {1000, 1000.0, 3.561e-15, 3.94},
};
const int kUpperRows = sizeof kEarthUpper / sizeof kEarthUpper[0];

ATMPARAM earth_high(double z_km) {
    int i = 0;
    while (i < kUpperRows - 2 && z_km > kEarthUpper[i + 1].z) ++i;
    const UpperRow &a = kEarthUpper[i], &b = kEarthUpper[i + 1];
    double f = (z_km - a.z) / (b.z - a.z);  // beyond 1000 km the last slope runs on
    double rho = std::exp(std::log(a.rho) + f * (std::log(b.rho) - std::log(a.rho)));
    double ff = f > 1 ? 1 : f;
    double t = a.t + ff * (b.t - a.t), m = a.m + ff * (b.m - a.m);
    return ATMPARAM{t, rho * kGasProduct * t / m, rho};
}

// ---- Mars: layers of (base geopotential m, T_b, lapse K/m, p_b Pa, rho_b)

struct MarsLayer {
    double h_b, t_b, lapse, p_b, rho_b;
};
const MarsLayer kMarsLayers[] = {
    {0, 195, 2.5e-3, 610, 0.02},
    {2e3, 200, 0, 499.534, 1.59687e-2},
    {4e3, 200, -2e-3, 410.1, 1.31097e-2},
    {14e3, 180, 0, 145.061, 5.1524e-3},
    {20e3, 180, -1.5e-3, 75.1564, 2.66947e-3},
    {30e3, 165, 0, 23.9322, 9.27323e-4},
};
const double kMarsRadius = 3.38992e6, kMarsK = 0.0197275;

ATMPARAM mars(double z) {
    double h = z * kMarsRadius / (kMarsRadius + z);
    int i = 5;
    while (i > 0 && h < kMarsLayers[i].h_b) --i;
    const MarsLayer &l = kMarsLayers[i];
    if (l.lapse == 0) {
        double f = std::exp(-kMarsK * (h - l.h_b) / l.t_b);
        return ATMPARAM{l.t_b, l.p_b * f, l.rho_b * f};
    }
    double t = l.t_b + l.lapse * (h - l.h_b), r = t / l.t_b;
    double f = std::pow(r, -kMarsK / l.lapse);
    return ATMPARAM{t, l.p_b * f, l.rho_b * f / r};
}

const ATMCONST kEarthConst{101325, 1.2247,         286.91, 1.4, 0, 0.21, 2500e3, 6.37101e6 + 2500e3,
                           0,      {0.6, 0.8, 1.0}};
const ATMCONST kMarsConst{610, 0.02,  188.92,         1.2941, 0,
                          0,   280e3, 3.39e6 + 280e3, 0,      {0.8, 0.6, 0.5}};

}  // namespace

Air atmosphere_at(const Body &b, double alt) {
    Air air;
    const ATMCONST *c = atmosphere_constants(b);
    if (!c || !(alt < c->altlimit)) return air;
    double z = alt < 0 ? 0 : alt;  // below the mean radius: the air at it
    air.inside = true;
    if (b.atmosphere == AtmosphereModel::earth)
        air.param = z < 86e3 ? earth_low(z / 1000) : earth_high(z / 1000);
    else
        air.param = mars(z);
    air.sound_speed = std::sqrt(c->gamma * c->R * air.param.T);
    return air;
}

const ATMCONST *atmosphere_constants(const Body &b) {
    switch (b.atmosphere) {
        case AtmosphereModel::earth:
            return &kEarthConst;
        case AtmosphereModel::mars:
            return &kMarsConst;
        case AtmosphereModel::none:
            break;
    }
    return nullptr;
}

}  // namespace hwhost
