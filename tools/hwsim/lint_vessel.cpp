#include "lint_vessel.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "hwhost/flight_bindings.h"
#include "observer.h"
#include "platform/ascii.h"
#include "vector_text.h"

namespace hwsim {
namespace {

struct Vec {
    double x, y, z;
};
Vec vec(kx_vector v) {
    return {v.x, v.y, v.z};
}
Vec minus(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool same_set(const kxhdll_tdinfo &a, const kxhdll_tdinfo &b) {
    const auto same = [](kx_vector p, kx_vector q) {
        return p.x == q.x && p.y == q.y && p.z == q.z;
    };
    return same(a.pt1, b.pt1) && same(a.pt2, b.pt2) && same(a.pt3, b.pt3);
}

// What is wrong with three touchdown points as a plane to stand on, "" none.
std::string no_plane(const kxhdll_tdinfo &t) {
    const Vec p[3] = {vec(t.pt1), vec(t.pt2), vec(t.pt3)};
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            if (p[a].x == p[b].x && p[a].y == p[b].y && p[a].z == p[b].z)
                return "points " + std::to_string(a + 1) + " and " + std::to_string(b + 1) +
                       " coincide";
    const Vec u = minus(p[1], p[0]), v = minus(p[2], p[0]);
    const Vec n = cross(u, v);
    // Collinear up to rounding: the sine of the angle between the two sides.
    if (std::sqrt(dot(n, n)) <= 1e-9 * std::sqrt(dot(u, u) * dot(v, v)))
        return "the three points lie on one line";
    return "";
}

}  // namespace

void check_touchdown(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                     Findings &findings) {
    if (g.td_count < 2 || !d.td) return;
    const bool same = same_set(d.td[0], d.td[1]);
    const char *const names[] = {"launch", "land"};
    const int lines[] = {w.launch_line ? w.launch_line : w.land_line,
                         w.land_line ? w.land_line : w.launch_line};
    for (int s = 0; s < (same ? 1 : 2); ++s) {
        const std::string why = no_plane(d.td[s]);
        if (why.empty()) continue;
        const int line = lines[s] ? lines[s] : w.config_line;
        findings.warn(line, line ? "[CONFIG]" : "",
                      std::string(same ? "the touchdown points" : names[s]) + ": " + why +
                          ": they make no plane, so the host cannot stand the vessel on them");
    }
    const int32_t gear = g.gear_anim;
    if (!w.gear_line || gear == -1) return;
    if (gear < 0 || gear >= g.anim_count) {
        findings.warn(w.gear_line, "[CONFIG]",
                      "gear_seq " + std::to_string(gear) + " names no sequence (" +
                          (g.anim_count ? "there are 0 to " + std::to_string(g.anim_count - 1)
                                        : std::string("there are none")) +
                          "): no sequence switches the touchdown sets");
    } else if (d.anim[gear].repeat != 0) {
        findings.warn(w.gear_line, "[CONFIG]",
                      "gear_seq " + std::to_string(gear) +
                          ": the sequence repeats and never comes to rest, so it never switches "
                          "the touchdown sets");
    } else if (same) {
        findings.warn(w.gear_line, "[CONFIG]",
                      "gear_seq " + std::to_string(gear) +
                          ": the launch and land points are the same, so switching changes "
                          "nothing (give land_pt1 to land_pt3)");
    }
}

void check_flames(const kxhdll_general &g, const kxhdll_data &d, const DefinitionWatch &w,
                  Findings &findings) {
    // A file that repeats a section repeats its finding: each text made once.
    std::map<std::tuple<std::string, double, double, double, double, double, double>,
             Findings::Said>
        said;
    for (int32_t i = 0; i < g.exh_count; ++i) {
        const kxhdll_exhinfo &e = d.exh[i];
        if (e.th_index < 0 || e.th_index >= g.th_count) continue;
        const Vec flame = vec(e.dir), thrust = vec(d.th[e.th_index].dir);
        if (dot(flame, thrust) <= 0.0) continue;
        const FlameSource *src = size_t(i) < w.flames.size() ? &w.flames[size_t(i)] : nullptr;
        const int line = src ? (src->dir_line ? src->dir_line : src->line) : 0;
        const std::string section = src ? w.section_of(*src) : "";
        auto at = said.find({section, flame.x, flame.y, flame.z, thrust.x, thrust.y, thrust.z});
        if (at == said.end()) {
            const std::string text =
                "the flame's dir " + vector_text(e.dir) + " points along its thruster's thrust " +
                vector_text(d.th[e.th_index].dir) +
                ": a flame leaves the nozzle against the thrust, so it runs through the hull "
                "(give dir " +
                vector_text(-thrust.x + 0.0, -thrust.y + 0.0, -thrust.z + 0.0) + ")";
            at = said.emplace(std::make_tuple(section, flame.x, flame.y, flame.z, thrust.x,
                                              thrust.y, thrust.z),
                              findings.keep(section, text))
                     .first;
        }
        findings.add_said(line, Severity::warning, at->second);
    }
}

namespace {

// What the module itself does on a key, and when.
std::string module_use(char key, const kxhdll_general &g, const DefinitionWatch &w) {
    if (key == 'a' && g.attach_count > 0) return "the module, which switches the attachment mode";
    if (key == 'j' && w.has_payload) return "the module, which releases the next payload";
    // Alt+digit ejects crew, but with Alt held no sequence runs: no press
    // does both.
    return "";
}

const char *modifier_text(unsigned char modifiers) {
    switch (modifiers) {
        case hwhost::kModCtrl:
            return "Ctrl+";
        case hwhost::kModShift:
            return "Shift+";
        case hwhost::kModAlt:
            return "Alt+";
        default:
            return "";
    }
}

}  // namespace

void check_sequence_keys(const kxhdll_general &g, const DefinitionWatch &w, Findings &findings) {
    for (const SequenceKey &use : w.sequence_keys) {
        int32_t code = -1;
        for (int i = 0, n = trel::key_code_count(); i < n && use.key; ++i) {
            const char *text = trel::key_code_text(i);
            if (text[0] == use.key && text[1] == '\0') code = trel::key_code_value(i);
        }
        if (code < 0) continue;  // no key: said at its line
        const std::string name(1, hw::ascii_upper(use.key));
        std::vector<std::string> also;
        const std::string module = module_use(use.key, g, w);
        if (!module.empty()) also.push_back(module);
        // A binding without modifier reacts with any held, so every host
        // binding of the key acts on the same press.
        for (const hwhost::FlightBinding &b : hwhost::kFlightBindings)
            if (b.key == code)
                also.push_back("the host's flight key " + std::string(modifier_text(b.modifiers)) +
                               name + " (" + b.text + ")");
        if (also.empty()) continue;
        std::string text;
        for (size_t i = 0; i < also.size(); ++i) text += (i ? "; " : "") + also[i];
        findings.warn(use.line, w.section_of(use),
                      "key " + name + " is also taken by " + text +
                          ": a press does more than run the sequence (choose another key)");
    }
}

}  // namespace hwsim
