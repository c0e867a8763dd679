// Scenario lines: the block reader handed to clbkLoadStateEx, the default
// parser and writer of a vessel's state, and writing whole scenario files.
//
// Default lines of a vessel (what SaveDefaultState writes and
// ParseScenarioLineEx reads):
//   STATUS Orbiting BODY | STATUS Landed BODY
//   RPOS x y z          global position, m
//   RVEL x y z          global velocity, m/s
//   AROT a b c          orientation angles, degrees (see status.cpp)
//   VROT x y z          angular velocity about the vessel's axes, degrees/s
//   PRPLEVEL i:l ...    propellant levels (fraction of the capacity) by index
//   ATTACHED c:p,NAME   hangs by its c-th point to parent NAME's p-th point
//                       (each counted among the points of its kind)
// Any other line that reaches the default parser is kept and written back as
// it came, so loading and saving keeps every line.
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "handles.h"
#include "text.h"

namespace hwhost {

namespace {

const double kDeg = 180.0 / 3.14159265358979323846;  // degrees per radian

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

bool item_is(const char *line, const char *item, const char **rest) {
    size_t n = std::strlen(item);
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(line[i])) != item[i]) return false;
    if (line[n] != '\0' && !is_blank(line[n])) return false;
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
    std::string w = word;
    for (char &c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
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

std::string fmt3(const VECTOR3 &v, int decimals, double scale = 1.0) {
    return fixed(v.x * scale, decimals) + " " + fixed(v.y * scale, decimals) + " " +
           fixed(v.z * scale, decimals);
}

// The environment's date line says when the run ended; it is left as written
// while the date has not moved.
std::string environment_line(const std::string &line) {
    double mjd;
    if (std::sscanf(line.c_str(), " Date MJD %lf", &mjd) != 1 || mjd == world().mjd) return line;
    char buf[64];
    std::snprintf(buf, sizeof buf, "  Date MJD %.10f", world().mjd);
    return buf;
}

std::string section_text(const KeptSection &s) {
    std::string out;
    if (!s.name.empty()) out += (s.begin_line.empty() ? "BEGIN_" + s.name : s.begin_line) + "\n";
    for (const std::string &l : s.lines)
        out += (s.name == "ENVIRONMENT" ? environment_line(l) : l) + "\n";
    if (!s.name.empty()) out += (s.end_line.empty() ? "END_" + s.name : s.end_line) + "\n";
    return out;
}

std::string ships_text() {
    std::string out = "BEGIN_SHIPS\n";
    for (Vessel *v : world().vessels) {
        out += (v->class_from_name ? v->name : v->name + ":" + v->class_name) + "\n";
        if (v->passive) {  // nothing of it changed: its lines as they came
            for (const std::string &l : v->passive_block) out += l + "\n";
            out += "END\n";
            continue;
        }
        HostFile *f = open_host_file(HostFile::SCENARIO_OUT, "");
        f->out = &out;
        if (v->iface->Version() >= 1) {
            During d("clbkSaveState");
            static_cast<VESSEL2 *>(v->iface)->clbkSaveState(file_handle(f));
        } else {
            v->iface->SaveDefaultState(file_handle(f));
        }
        close_host_file(f);
        out += "END\n";
    }
    return out + "END_SHIPS\n";
}

std::string focus_text() {
    Vessel *f = world().focus;
    std::string out = "BEGIN_FOCUS\n";
    if (f) out += "  Ship " + f->name + "\n";
    for (const KeptSection &s : world().kept_sections)
        if (s.name == "FOCUS")
            for (const std::string &l : s.lines) out += l + "\n";
    return out + "END_FOCUS\n";
}

}  // namespace

std::string scenario_text() {
    const auto &kept = world().kept_sections;
    bool has_ships = false, has_focus = false;
    std::string out;
    for (const KeptSection &s : kept) {
        if (s.name == "SHIPS") {
            out += ships_text();
            has_ships = true;
        } else if (s.name == "FOCUS") {
            out += focus_text();
            has_focus = true;
        } else {
            out += section_text(s);
        }
    }
    if (kept.empty())
        out += "BEGIN_DESC\nEND_DESC\n\nBEGIN_ENVIRONMENT\n  System Sol\nEND_ENVIRONMENT\n";
    if (!has_focus) out += focus_text();
    if (!has_ships) out += ships_text();
    return out;
}

// Written beside the target first and then put in its place, so that a
// failed write never leaves a scenario the user had cut short.
bool save_scenario(const std::string &path, std::string *err) {
    std::string text = scenario_text();
    std::string part = path + ".part";
    std::FILE *f = std::fopen(part.c_str(), "wb");
    bool ok = f && std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (f) ok = std::fclose(f) == 0 && ok;
#ifdef _WIN32
    if (ok) std::remove(path.c_str());  // rename does not replace a file there
#endif
    ok = ok && std::rename(part.c_str(), path.c_str()) == 0;
    if (!ok) {
        std::remove(part.c_str());
        if (err) *err = path + ": cannot write the scenario file";
    }
    return ok;
}

}  // namespace hwhost

using namespace hwhost;

OAPIFUNC bool oapiReadScenario_nextline(FILEHANDLE scn, char *&line) {
    HostFile *f = host_file(scn);
    bool got = false;
    while (f && f->kind == HostFile::SCENARIO_IN && f->next < f->lines.size()) {
        const std::string &raw = f->lines[f->next++];
        size_t b = 0;
        while (b < raw.size() && is_blank(raw[b])) ++b;
        std::string text = raw.substr(b, raw.find(';', b) - b);
        while (!text.empty() && is_blank(text.back())) text.pop_back();
        if (text.empty()) continue;
        if (upper(text) == "END") {
            f->next = f->lines.size();  // the block ends here
            break;
        }
        f->current = text;
        line = &f->current[0];
        got = true;
        break;
    }
    note(nullptr, "oapiReadScenario_nextline", "-> %s",
         got ? ("\"" + f->current + "\"").c_str() : "end");
    return got;
}

OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, const char *item, const char *string) {
    note(nullptr, "oapiWriteScenario_string", "\"%s\", \"%s\"", item ? item : "",
         string ? string : "");
    write_line(host_file(scn), item ? item : "", string ? string : "");
}

OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, const char *item, int i) {
    note(nullptr, "oapiWriteScenario_int", "\"%s\", %d", item ? item : "", i);
    write_line(host_file(scn), item ? item : "", std::to_string(i));
}

OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, const char *item, double d) {
    note(nullptr, "oapiWriteScenario_float", "\"%s\", %g", item ? item : "", d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0.4f", d);
    write_line(host_file(scn), item ? item : "", buf);
}

OAPIFUNC void oapiWriteScenario_vec(FILEHANDLE scn, const char *item, const VECTOR3 &vec) {
    note(nullptr, "oapiWriteScenario_vec", "\"%s\", %s", item ? item : "", vec_text(vec).c_str());
    write_line(host_file(scn), item ? item : "", fmt3(vec, 4));
}

void VESSEL::SaveDefaultState(FILEHANDLE scn) const {
    Vessel *v = rec(hw_handle_);
    note(v, "SaveDefaultState");
    HostFile *f = host_file(scn);
    write_line(f, "STATUS", (v->status ? "Landed " : "Orbiting ") + v->ref_body);
    // A landed vessel placed by its surface lines (POS lng lat, HEADING, ALT,
    // kept as they came) has no position of the host's to add.
    bool on_surface = false;
    for (const std::string &l : v->kept_lines)
        on_surface =
            on_surface || (v->status == 1 && same_text(l.substr(0, l.find_first_of(" \t")), "POS"));
    if (!on_surface) {
        write_line(f, "RPOS", fmt3(v->pos, 3));
        write_line(f, "RVEL", fmt3(v->vel, 4));
        write_line(f, "AROT", fmt3(euler_from_rotation(v->rot), 4, kDeg));
        write_line(f, "VROT", fmt3(v->vrot, 4, kDeg));
    }
    if (!v->propellants.empty()) {
        std::string levels;
        for (size_t i = 0; i < v->propellants.size(); ++i) {
            const Propellant &p = *v->propellants[i];
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s%zu:%0.6f", i ? " " : "", i,
                          p.maxmass > 0 ? p.mass / p.maxmass : 0.0);
            levels += buf;
        }
        write_line(f, "PRPLEVEL", levels);
    }
    if (const Attachment *c = v->parent_point) {
        const Attachment *p = c->peer;
        write_line(f, "ATTACHED",
                   std::to_string(index_of_kind(c)) + ":" + std::to_string(index_of_kind(p)) + "," +
                       p->owner->name);
    }
    for (const std::string &l : v->kept_lines)
        if (f && f->kind == HostFile::SCENARIO_OUT && f->out) *f->out += "  " + l + "\n";
}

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
