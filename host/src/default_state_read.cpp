// The default parser of a vessel's state lines (ParseScenarioLineEx): the
// lines SaveDefaultState writes (listed in scenario_write.cpp); any other line
// is kept and written back as it came.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "default_state.h"
#include "handles.h"
#include "platform/ascii.h"

namespace hwhost {

namespace {

bool item_is(const char *line, const char *item, const char **rest) {
    size_t n = std::strlen(item);
    for (size_t i = 0; i < n; ++i)
        if (hw::ascii_upper(line[i]) != item[i]) return false;
    if (line[n] != '\0' && !hw::is_line_blank(line[n])) return false;
    *rest = line + n;
    return true;
}

bool read_vector(const char *text, VECTOR3 &v) {
    return std::sscanf(text, "%lf %lf %lf", &v.x, &v.y, &v.z) == 3 && std::isfinite(v.x) &&
           std::isfinite(v.y) && std::isfinite(v.z);
}

bool read_status(Vessel *v, const char *rest) {
    char word[64], body[256] = "";
    if (std::sscanf(rest, "%63s %255s", word, body) < 1) return false;
    std::string w = hw::ascii_lowered(word);
    if (w == "orbiting")
        v->status = 0;
    else if (w == "landed")
        v->status = 1;
    else
        return false;
    if (body[0]) v->ref_body = body;
    return true;
}

// All or nothing: a line with one entry the vessel cannot take is kept as it
// came and changes no level, so that a save does not write it beside levels
// it already set.
bool read_levels(Vessel *v, const char *rest) {
    std::vector<std::pair<int, double>> levels;
    int idx, used;
    double level;
    for (const char *p = rest; std::sscanf(p, " %d:%lf%n", &idx, &level, &used) == 2; p += used) {
        if (idx < 0 || static_cast<size_t>(idx) >= v->propellants.size() || !std::isfinite(level))
            return false;
        levels.emplace_back(idx, level);
    }
    for (const auto &l : levels) {
        Propellant &pr = *v->propellants[l.first];
        pr.mass = pr.maxmass * (l.second < 0 ? 0 : l.second > 1 ? 1 : l.second);
    }
    return !levels.empty();
}

}  // namespace

}  // namespace hwhost

using namespace hwhost;

void VESSEL::ParseScenarioLineEx(char *line, void *) const {
    Vessel *v = rec(hw_handle_);
    note(v, "ParseScenarioLineEx", "\"%s\"", line ? line : "");
    if (!line) return;
    const char *rest;
    VECTOR3 x;
    bool taken = false;
    if (item_is(line, "STATUS", &rest)) {
        taken = read_status(v, rest);
    } else if (item_is(line, "RPOS", &rest)) {
        if ((taken = read_vector(rest, x))) v->pos = x;
    } else if (item_is(line, "RVEL", &rest)) {
        if ((taken = read_vector(rest, x))) v->vel = x;
    } else if (item_is(line, "AROT", &rest)) {
        if ((taken = read_vector(rest, x))) v->rot = rotation_from_euler(x / kDeg);
    } else if (item_is(line, "VROT", &rest)) {
        if ((taken = read_vector(rest, x))) v->vrot = x / kDeg;
    } else if (item_is(line, "PRPLEVEL", &rest)) {
        taken = read_levels(v, rest);
    } else if (item_is(line, "ATTACHED", &rest) && v->pending_attach.empty()) {
        v->pending_attach = line;  // the parent may not exist yet: joined after loading
        v->pending_attach_at = v->kept_lines.size();
        taken = true;
    }
    if (!taken) v->kept_lines.push_back(line);  // unknown (or unreadable): written back as it came
}
