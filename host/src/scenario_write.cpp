// Writing whole scenario files: the kept sections in their places, each
// vessel's block (a passive vessel's as it came, any other's from its
// module's clbkSaveState), and the oapiWriteScenario_ calls. The default
// lines of a vessel are default_state.cpp's.
#include <cstdio>
#include <string>

#include "default_state.h"
#include "flight/flight.h"
#include "handles.h"
#include "text.h"

namespace hwhost {

namespace {

// The environment's date line says when the run ended; it is left as written
// while the date has not moved.
std::string environment_line(const std::string &line) {
    double mjd;
    if (!date_line_mjd(line, mjd) || mjd == world().mjd) return line;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Date MJD %.10f", world().mjd);
    return line.substr(0, line.find_first_not_of(" \t")) + buf;  // the indent it had
}

// A section's BEGIN_ or END_ line: as the file had it, or made from its name.
std::string edge_line(const std::string &kept, const char *edge, const std::string &name) {
    return (kept.empty() ? edge + name : kept) + "\n";
}

std::string section_text(const KeptSection &s) {
    std::string out;
    if (!s.name.empty()) out += edge_line(s.begin, "BEGIN_", s.name);
    for (const std::string &l : s.lines)
        out += (s.name == "ENVIRONMENT" ? environment_line(l) : l) + "\n";
    if (!s.name.empty()) out += edge_line(s.end, "END_", s.name);
    return out;
}

// A vessel's block: a passive vessel's as it came, any other's from its module.
std::string ship_text(Vessel *v) {
    const Vessel::ScenarioForm &form = v->scenario;
    std::string out = form.head.empty() ? v->name + ":" + v->class_name + "\n" : form.head + "\n";
    if (form.passive) {
        for (const std::string &l : form.block) out += l + "\n";
    } else {
        HostFile *f = open_host_file(HostFile::SCENARIO_OUT, "");
        f->out = &out;
        if (v->iface->Version() >= 1) {
            During d("clbkSaveState");
            static_cast<VESSEL2 *>(v->iface)->clbkSaveState(file_handle(f));
        } else {
            v->iface->SaveDefaultState(file_handle(f));
        }
        close_host_file(f);
    }
    return out + (form.end.empty() ? "END" : form.end) + "\n";
}

std::string ships_text(const KeptSection &s) {
    std::string out = edge_line(s.begin, "BEGIN_", "SHIPS");
    for (Vessel *v : world().vessels) out += ship_text(v);
    for (const std::string &l : s.lines) out += l + "\n";  // after the last ship
    return out + edge_line(s.end, "END_", "SHIPS");
}

std::string focus_text(const KeptSection &s) {
    Vessel *f = world().focus;
    std::string out = edge_line(s.begin, "BEGIN_", "FOCUS");
    if (f) out += "  Ship " + f->name + "\n";
    for (const std::string &l : s.lines) out += l + "\n";
    return out + edge_line(s.end, "END_", "FOCUS");
}

}  // namespace

std::string scenario_text() {
    const auto &kept = world().kept_sections;
    bool has_ships = false, has_focus = false;
    std::string out;
    for (const KeptSection &s : kept) {
        if (s.name == "SHIPS") {
            out += ships_text(s);
            has_ships = true;
        } else if (s.name == "FOCUS") {
            out += focus_text(s);
            has_focus = true;
        } else {
            out += section_text(s);
        }
    }
    if (kept.empty())
        out += "BEGIN_DESC\nEND_DESC\n\nBEGIN_ENVIRONMENT\n  System Sol\nEND_ENVIRONMENT\n";
    if (!has_focus) out += focus_text(KeptSection{});
    if (!has_ships) out += ships_text(KeptSection{});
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

OAPIFUNC void oapiWriteScenario_string(FILEHANDLE scn, char *item, char *string) {
    HW_NOTE(nullptr, "oapiWriteScenario_string", "\"%s\", \"%s\"", item ? item : "",
            string ? string : "");
    write_line(host_file(scn), item ? item : "", string ? string : "");
}

OAPIFUNC void oapiWriteScenario_int(FILEHANDLE scn, char *item, int i) {
    HW_NOTE(nullptr, "oapiWriteScenario_int", "\"%s\", %d", item ? item : "", i);
    write_line(host_file(scn), item ? item : "", std::to_string(i));
}

OAPIFUNC void oapiWriteScenario_float(FILEHANDLE scn, char *item, double d) {
    HW_NOTE(nullptr, "oapiWriteScenario_float", "\"%s\", %g", item ? item : "", d);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%0.4f", d);
    write_line(host_file(scn), item ? item : "", buf);
}

OAPIFUNC void oapiWriteScenario_vec(FILEHANDLE scn, char *item, const VECTOR3 &vec) {
    HW_NOTE(nullptr, "oapiWriteScenario_vec", "\"%s\", %s", item ? item : "",
            vec_text(vec).c_str());
    write_line(host_file(scn), item ? item : "", fmt3(vec, 4));
}
