#include "lint_balance.h"

#include <cmath>
#include <cstdio>

#include "thruster_groups.h"
#include "vector_text.h"

namespace hwsim {
namespace {

constexpr double kStandardGravity = 9.80665;  // m/s^2
// A group that should only turn (or only push) may leave this share of its
// thrust as force (or, per metre of arm, as torque) and still count as clean.
constexpr double kTolerance = 0.01;

// Group numbers from 3 to 8 are judged as rotation, those below 3 or from 9 on as translation.
constexpr int kFirstRotation = 3, kFirstTranslation = 9;

double length(const double v[3]) {
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

}  // namespace

const char *thruster_group_name(int group) {
    return group >= 0 && group < kThrusterGroupCount ? kThrusterGroups[group].code : "";
}

Balance balance_of(const kxhdll_general &g, const kxhdll_data &d) {
    Balance b{};
    for (int group = 0; group < kThrusterGroupCount; ++group) {
        GroupBalance gb{group, kThrusterGroups[group].code, 0, 0.0, {0, 0, 0}, {0, 0, 0}, {}};
        for (int32_t i = 0; i < g.th_count; ++i) {
            const kxhdll_thinfo &t = d.th[i];
            bool in = false;
            for (int32_t slot : t.groups) in = in || slot == group;
            if (!in) continue;
            const double f[3] = {t.dir.x * t.max_thrust, t.dir.y * t.max_thrust,
                                 t.dir.z * t.max_thrust};
            const double r[3] = {t.pos.x, t.pos.y, t.pos.z};
            for (int k = 0; k < 3; ++k) gb.force[k] += f[k];
            gb.torque[0] += r[1] * f[2] - r[2] * f[1];
            gb.torque[1] += r[2] * f[0] - r[0] * f[2];
            gb.torque[2] += r[0] * f[1] - r[1] * f[0];
            gb.thrust += std::fabs(t.max_thrust);
            ++gb.thrusters;
        }
        if (gb.thrusters == 0) continue;
        const double net_force = length(gb.force), net_torque = length(gb.torque);
        if (group >= kFirstRotation && group < kFirstTranslation &&
            net_force > kTolerance * gb.thrust)
            gb.flags.push_back("turns and also pushes: net force " + vector_text(gb.force) + " N");
        if ((group < kFirstRotation || group >= kFirstTranslation) &&
            net_torque > kTolerance * gb.thrust)
            gb.flags.push_back("pushes and also turns: torque " + vector_text(gb.torque) + " N m");
        b.groups.push_back(gb);
    }
    b.mass = g.empty_mass;
    for (int32_t i = 0; i < g.prop_count; ++i) b.mass += d.prop[i].max_mass;
    b.weight = b.mass * kStandardGravity;
    for (const GroupBalance &gb : b.groups) {
        if (gb.group != 0 && gb.group != 2) continue;
        char text[160];
        std::snprintf(text, sizeof text,
                      "%s thrust %.6g N is %.3g times the weight at 1 g (%.6g N)%s", gb.name,
                      gb.thrust, b.weight > 0 ? gb.thrust / b.weight : 0.0, b.weight,
                      gb.group == 2 && gb.thrust < b.weight ? ": it cannot lift the vessel" : "");
        b.flags.push_back(text);
    }
    // What the vessel stands on: which sequence switches the touchdown sets.
    if (g.gear_anim >= 0 && g.gear_anim < g.anim_count)
        b.flags.push_back("touchdown: the launch points, and the land points while sequence " +
                          std::to_string(g.gear_anim) + " (gear_seq) rests at 1");
    else
        b.flags.push_back(
            "touchdown: the launch points only (no gear_seq switches to the land "
            "points)");
    return b;
}

void print_balance(const Balance &b, std::FILE *out) {
    std::fprintf(out, "  thruster balance (about the centre of mass; mass %.6g kg):\n", b.mass);
    if (b.groups.empty()) std::fprintf(out, "    no thrusters\n");
    for (const GroupBalance &gb : b.groups) {
        std::fprintf(out, "    %-14s %2d thrusters  force %s N  torque %s N m\n", gb.name,
                     gb.thrusters, vector_text(gb.force).c_str(), vector_text(gb.torque).c_str());
        for (const std::string &f : gb.flags) std::fprintf(out, "      ! %s\n", f.c_str());
    }
    for (const std::string &f : b.flags) std::fprintf(out, "    %s\n", f.c_str());
}

nlohmann::ordered_json balance_json(const Balance &b) {
    using Json = nlohmann::ordered_json;
    Json groups = Json::array();
    for (const GroupBalance &gb : b.groups)
        groups.push_back(Json{{"group", gb.name},
                              {"thrusters", gb.thrusters},
                              {"thrust", gb.thrust},
                              {"force", {gb.force[0], gb.force[1], gb.force[2]}},
                              {"torque", {gb.torque[0], gb.torque[1], gb.torque[2]}},
                              {"flags", gb.flags}});
    // The vessel-wide flags appear under "notes"; "flags" is used inside the groups.
    return Json{{"mass", b.mass}, {"weight", b.weight}, {"groups", groups}, {"notes", b.flags}};
}

}  // namespace hwsim
