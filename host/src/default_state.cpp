// The default lines of a vessel's state: what SaveDefaultState writes and
// ParseScenarioLineEx reads, one table of item, reader and writer.
//
//   STATUS Orbiting BODY | STATUS Landed BODY
//   RPOS x y z          global position, m
//   RVEL x y z          global velocity, m/s
//   AROT a b c          orientation angles, degrees (see status.cpp)
//   VROT x y z          angular velocity about the vessel's axes, degrees/s
//   ELEMENTS a e i lan lpe L epoch   orbital elements instead of RPOS/RVEL
//                       (m, degrees, MJD; read only)
//   POS lng lat, HEADING h, ALT h    a landed vessel's place (degrees, m)
//   AFCMODE bits        the surfaces the flight keys move (0 if absent)
//   PRPLEVEL i:l ...    propellant levels (fraction of the capacity) by
//                       index; tanks not listed start empty
//   THLEVEL i:l ...     thruster levels by index; those not listed are at 0
//   RCSMODE m           attitude mode: 0 off, 1 rotation, 2 translation
//   FUEL f, ENGINE_MAIN x, ENGINE_HOVR x   the older forms (read only)
//   ATTACHED c:p,NAME   hangs by its c-th point to parent NAME's p-th point
//                       (each counted among the points of its kind)
// Any other line that reaches the default parser is kept and written back as
// it came, after the default line it followed, so loading and saving keeps
// every line in its place. A landed vessel's surface lines (POS, HEADING,
// ALT) are kept as they came while it stays where they put it; they go when
// it lifts off, and a vessel that has landed since is written with new ones
// (and AROT: its orientation to the ground), never in global terms.
#include "default_state.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "flight/elements.h"
#include "flight/flight.h"
#include "handles.h"
#include "text.h"

namespace hwhost {

void write_line(HostFile *f, const std::string &item, const std::string &value) {
    if (!f || f->kind != HostFile::SCENARIO_OUT || !f->out) return;
    *f->out += "  " + item + " " + value + "\n";
}

// Fixed-point text of a number; a value that rounds to zero is written without
// a sign, so that "-0.0000" never appears (and a reloaded file saves the same).
std::string fixed(double x, int decimals) {
    // Large values need every digit (a double reaches 309 of them).
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
    if (buf[0] == '-' && std::strspn(buf + 1, "0.") == std::strlen(buf + 1)) return buf + 1;
    return buf;
}

std::string fmt3(const VECTOR3 &v, int decimals, double scale) {
    return fixed(v.x * scale, decimals) + " " + fixed(v.y * scale, decimals) + " " +
           fixed(v.z * scale, decimals);
}

namespace {

bool read_vector(const char *text, VECTOR3 &v) {
    return std::sscanf(text, "%lf %lf %lf", &v.x, &v.y, &v.z) == 3 && std::isfinite(v.x) &&
           std::isfinite(v.y) && std::isfinite(v.z);
}

bool item_is(const char *line, const char *item, const char **rest) {
    size_t n = std::strlen(item);
    for (size_t i = 0; i < n; ++i)
        if (hw::ascii_upper(line[i]) != item[i]) return false;
    if (line[n] != '\0' && !hw::is_line_blank(line[n])) return false;
    *rest = line + n;
    return true;
}

bool read_status(Vessel *v, const char *, const char *rest) {
    char word[64], body[256] = "";
    if (std::sscanf(rest, "%63s %255s", word, body) < 1) return false;
    const std::string w = hw::ascii_lowered(word);
    if (w == "orbiting")
        v->status = 0;
    else if (w == "landed")
        v->status = 1;
    else
        return false;
    if (body[0]) v->ref_body = body;
    v->flight.body = nullptr;  // found again by name
    return true;
}

bool read_pos(Vessel *v, const char *, const char *rest) {
    return read_vector(rest, v->pos);
}
bool read_vel(Vessel *v, const char *, const char *rest) {
    return read_vector(rest, v->vel);
}
bool read_arot(Vessel *v, const char *, const char *rest) {
    VECTOR3 x;
    if (!read_vector(rest, x)) return false;
    v->rot = rotation_from_euler(x / kDeg);
    v->flight.read_arot = true;  // a landed vessel's: to the ground (applied after the block)
    return true;
}
bool read_vrot(Vessel *v, const char *, const char *rest) {
    VECTOR3 x;
    if (!read_vector(rest, x)) return false;
    v->vrot = x / kDeg;
    return true;
}

// A list of "index:level" entries for `count` parts. All or nothing: a line
// with one entry the vessel cannot take is kept as it came and changes no
// level, so that a save does not write it beside levels it already set.
bool read_index_levels(const char *rest, size_t count,
                       std::vector<std::pair<int, double>> &levels) {
    int idx, used;
    double level;
    for (const char *p = rest; std::sscanf(p, " %d:%lf%n", &idx, &level, &used) == 2; p += used) {
        if (idx < 0 || static_cast<size_t>(idx) >= count || !std::isfinite(level)) return false;
        levels.emplace_back(idx, level);
    }
    return !levels.empty();
}

bool read_levels(Vessel *v, const char *, const char *rest) {
    std::vector<std::pair<int, double>> levels;
    if (!read_index_levels(rest, v->propellants.size(), levels)) return false;
    for (const auto &l : levels) {
        Propellant &pr = *v->propellants[l.first];
        pr.mass = pr.maxmass * (l.second < 0 ? 0 : l.second > 1 ? 1 : l.second);
        v->flight.tanks_listed.resize(v->propellants.size(), false);
        v->flight.tanks_listed[static_cast<size_t>(l.first)] = true;
    }
    return true;
}

bool read_thrust_levels(Vessel *v, const char *, const char *rest) {
    std::vector<std::pair<int, double>> levels;
    if (!read_index_levels(rest, v->thrusters.size(), levels)) return false;
    for (const auto &l : levels) {
        Thruster &t = *v->thrusters[l.first];
        t.level = t.actual = l.second < 0 ? 0 : l.second > 1 ? 1 : l.second;
    }
    return true;
}

// The older lines: FUEL f fills every tank to f; ENGINE_MAIN x (x < 0: retro)
// and ENGINE_HOVR x set the engine levels. Saved as PRPLEVEL and THLEVEL.
bool read_number(const char *rest, double &x) {
    int used = 0;
    if (std::sscanf(rest, " %lf%n", &x, &used) != 1 || !std::isfinite(x)) return false;
    return hw::is_line_blank(rest[used]) || rest[used] == '\0';
}
bool read_fuel(Vessel *v, const char *, const char *rest) {
    double f;
    if (!read_number(rest, f) || v->propellants.empty()) return false;
    for (auto &p : v->propellants) p->mass = p->maxmass * (f < 0 ? 0 : f > 1 ? 1 : f);
    v->flight.tanks_listed.assign(v->propellants.size(), true);
    return true;
}
bool read_engine_main(Vessel *v, const char *, const char *rest) {
    double x;
    if (!read_number(rest, x)) return false;
    v->iface->SetEngineLevel(ENGINE_MAIN, x);
    return true;
}
bool read_engine_hover(Vessel *v, const char *, const char *rest) {
    double x;
    if (!read_number(rest, x)) return false;
    v->iface->SetEngineLevel(ENGINE_HOVER, x);
    return true;
}

bool read_int(const char *rest, int lo, int hi, int &out) {
    int x, used = 0;
    if (std::sscanf(rest, " %d%n", &x, &used) != 1 || x < lo || x > hi) return false;
    out = x;
    return hw::is_line_blank(rest[used]) || rest[used] == '\0';
}
bool read_rcsmode(Vessel *v, const char *, const char *rest) {
    return read_int(rest, 0, 2, v->flight.attitude_mode);
}
bool read_afcmode(Vessel *v, const char *, const char *rest) {
    int m;
    if (!read_int(rest, 0, 7, m)) return false;
    v->flight.adc_mode = static_cast<DWORD>(m);
    return true;
}

// ELEMENTS a e i lan lpe L epoch: the state on the orbit at the world's date.
bool read_elements(Vessel *v, const char *, const char *rest) {
    double a, e, i, lan, lpe, l, epoch;
    if (std::sscanf(rest, "%lf %lf %lf %lf %lf %lf %lf", &a, &e, &i, &lan, &lpe, &l, &epoch) != 7)
        return false;
    for (double x : {a, e, i, lan, lpe, l, epoch})
        if (!std::isfinite(x)) return false;
    const Body *b = find_body(v->ref_body);
    if (!b) b = &reference_body(*v);
    ELEMENTS el{a, e, i / kDeg, lan / kDeg, lpe / kDeg, l / kDeg};
    return state_from_elements(el, b->gm(), epoch, world().mjd, v->pos, v->vel);
}

// A line the default parser does not take: written back as it came, after the
// default line it followed.
void keep_line(Vessel *v, const char *line) {
    v->kept_lines.push_back(line);
    v->kept_after.resize(v->kept_lines.size(), v->last_default_line);
}

// The parent may not exist yet: the line waits among the kept ones and leaves
// them when the join succeeds, once every vessel of the scenario exists.
bool read_attached(Vessel *v, const char *line, const char *) {
    if (!v->pending_attach.empty()) return false;
    keep_line(v, line);
    v->pending_attach = line;
    v->pending_attach_at = v->kept_lines.size() - 1;
    return true;
}

// A landed vessel placed by its surface lines (POS longitude latitude,
// HEADING, ALT) keeps them as they came; it is not written in global terms.
bool on_surface(const Vessel *v) {
    const char *rest;
    if (v->status != 1) return false;
    for (const std::string &l : v->kept_lines)
        if (item_is(l.c_str(), "POS", &rest)) return true;
    return false;
}

bool status_value(const Vessel *v, std::string &out) {
    out = (v->status ? "Landed " : "Orbiting ") + v->ref_body;
    return true;
}
// A vessel landed since the scenario put it down: its new place on the ground.
bool landed_anew(const Vessel *v) {
    return v->status == 1 && !on_surface(v);
}
bool surface_pos_value(const Vessel *v, std::string &out) {
    out = fixed(v->flight.land_lng * kDeg, 7) + " " + fixed(v->flight.land_lat * kDeg, 7);
    return landed_anew(v);
}
bool heading_value(const Vessel *v, std::string &out) {
    out = fixed(v->flight.land_heading * kDeg, 4);
    return landed_anew(v);
}
bool alt_value(const Vessel *v, std::string &out) {
    out = fixed(v->flight.land_alt, 4);
    return landed_anew(v);
}
bool pos_value(const Vessel *v, std::string &out) {
    out = fmt3(v->pos, 3);
    return v->status != 1;
}
bool vel_value(const Vessel *v, std::string &out) {
    out = fmt3(v->vel, 4);
    return v->status != 1;
}
bool arot_value(const Vessel *v, std::string &out) {
    out = fmt3(euler_from_rotation(v->status == 1 ? v->flight.land_rot : v->rot), 4, kDeg);
    return !on_surface(v);
}
bool vrot_value(const Vessel *v, std::string &out) {
    out = fmt3(v->vrot, 4, kDeg);
    return v->status != 1;
}
bool afcmode_value(const Vessel *v, std::string &out) {
    out = std::to_string(v->flight.adc_mode);
    return v->flight.adc_mode != 0;
}
bool rcsmode_value(const Vessel *v, std::string &out) {
    out = std::to_string(v->flight.attitude_mode);
    return v->flight.attitude_mode != RCS_ROT;
}
bool thrust_levels_value(const Vessel *v, std::string &out) {
    for (size_t i = 0; i < v->thrusters.size(); ++i) {
        double level = v->thrusters[i]->level;
        if (level == 0) continue;
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%zu:%0.6f", out.empty() ? "" : " ", i, level);
        out += buf;
    }
    return !out.empty();
}
bool never(const Vessel *, std::string &) {
    return false;
}
bool levels_value(const Vessel *v, std::string &out) {
    for (size_t i = 0; i < v->propellants.size(); ++i) {
        const Propellant &p = *v->propellants[i];
        char buf[64];
        std::snprintf(buf, sizeof buf, "%s%zu:%0.6f", i ? " " : "", i,
                      p.maxmass > 0 ? p.mass / p.maxmass : 0.0);
        out += buf;
    }
    return !v->propellants.empty();
}
bool attached_value(const Vessel *v, std::string &out) {
    const Attachment *c = v->parent_point;
    if (!c) return false;
    out = std::to_string(index_of_kind(c)) + ":" + std::to_string(index_of_kind(c->peer)) + "," +
          c->peer->owner->name;
    return true;
}

// The default lines, in the order they are written (see the top of the file).
struct DefaultLine {
    const char *item;
    bool (*read)(Vessel *v, const char *line, const char *rest);  // false: the line is kept
    bool (*value)(const Vessel *v, std::string &out);             // false: not written
};
const DefaultLine kDefaultLines[] = {
    {"STATUS", read_status, status_value},
    {"POS", nullptr, surface_pos_value},
    {"HEADING", nullptr, heading_value},
    {"ALT", nullptr, alt_value},
    {"RPOS", read_pos, pos_value},
    {"RVEL", read_vel, vel_value},
    {"ELEMENTS", read_elements, never},
    {"AROT", read_arot, arot_value},
    {"VROT", read_vrot, vrot_value},
    {"AFCMODE", read_afcmode, afcmode_value},
    {"PRPLEVEL", read_levels, levels_value},
    {"THLEVEL", read_thrust_levels, thrust_levels_value},
    {"RCSMODE", read_rcsmode, rcsmode_value},
    {"FUEL", read_fuel, never},
    {"ENGINE_MAIN", read_engine_main, never},
    {"ENGINE_HOVR", read_engine_hover, never},
    {"ATTACHED", read_attached, attached_value},
};
const int kDefaultCount = static_cast<int>(sizeof kDefaultLines / sizeof kDefaultLines[0]);

}  // namespace

}  // namespace hwhost

using namespace hwhost;

void VESSEL::SaveDefaultState(FILEHANDLE scn) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "SaveDefaultState");
    HostFile *f = host_file(scn);
    const std::vector<std::string> &kept = v->kept_lines;
    size_t next = 0;
    // The kept lines that followed default line `place` (or came before all).
    auto write_kept = [&](int place) {
        for (; next < kept.size(); ++next) {
            int after = next < v->kept_after.size() ? v->kept_after[next] : kDefaultCount;
            if (after > place) break;
            if (f && f->kind == HostFile::SCENARIO_OUT && f->out)
                *f->out += "  " + kept[next] + "\n";
        }
    };
    write_kept(-1);
    for (int i = 0; i < kDefaultCount; ++i) {
        std::string value;
        if (kDefaultLines[i].value(v, value)) write_line(f, kDefaultLines[i].item, value);
        write_kept(i);
    }
    write_kept(kDefaultCount);
}

void VESSEL::ParseScenarioLineEx(char *line, void *) const {
    Vessel *v = rec(hw_handle_);
    HW_NOTE(v, "ParseScenarioLineEx", "\"%s\"", line ? line : "");
    if (!line) return;
    const char *rest;
    for (int i = 0; i < kDefaultCount; ++i)
        if (kDefaultLines[i].read && item_is(line, kDefaultLines[i].item, &rest)) {
            if (!kDefaultLines[i].read(v, line, rest)) break;
            v->last_default_line = i;
            return;
        }
    keep_line(v, line);  // unknown (or unreadable): written back as it came
}
