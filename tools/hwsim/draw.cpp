// hwsim draw: pictures of a vessel from its definition file, or of a vessel
// of a scenario in the state the scenario saved.
#include "draw.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "commands.h"
#include "definition.h"
#include "definition_file.h"
#include "hwhost/control.h"
#include "options.h"
#include "platform/ascii.h"
#include "platform/paths.h"
#include "platform/read_file.h"
#include "platform/write_file.h"

namespace hwsim {

namespace {

constexpr const char *kCommand = "draw";

struct DrawOptions {
    std::string input, svg, anim, vessel, name, root;
    std::vector<std::pair<int, double>> states;
    bool fit_all = false;
};

bool parse_state(const char *text, std::pair<int, double> &out) {
    const char *eq = std::strchr(text, '=');
    if (!eq) return false;
    long n = 0;
    if (!whole_number(std::string(text, eq).c_str(), 0, 1000000, n)) return false;
    char *end = nullptr;
    double pos = std::strtod(eq + 1, &end);
    if (!eq[1] || *end || !(pos >= 0 && pos <= 1)) return false;
    out = {int(n), pos};
    return true;
}

// Returns true so that the option handlers can be a single expression; a path is not checked until
// it is used.
bool take_path(std::string &field, const char *v) {
    field = v;
    return true;
}

const Option<DrawOptions> kDrawOptions[] = {
    {"--svg", "OUT", "the sheet of the three views",
     [](DrawOptions &o, const char *v, std::string &) { return take_path(o.svg, v); }},
    {"--state", "N=POS", "draws sequence N at position POS (0 to 1); may be repeated",
     [](DrawOptions &o, const char *v, std::string &error) {
         std::pair<int, double> s;
         if (parse_state(v, s)) {
             o.states.push_back(s);
             return true;
         }
         error = "--state wants N=POS, a sequence number and a position from 0 to 1, not \"" +
                 std::string(v) + "\"";
         return false;
     }},
    {"--anim", "OUT",
     "also writes the animation tree: sequences with their keys,\n"
     "components with type, groups and their mesh labels, range and\n"
     "parent links",
     [](DrawOptions &o, const char *v, std::string &) { return take_path(o.anim, v); }},
    {"--fit", "WHAT",
     "what the views are fitted to: mesh (the default: elements beyond the\n"
     "meshes at the edge, with their distance) or all (every element too)",
     [](DrawOptions &o, const char *v, std::string &error) {
         o.fit_all = std::strcmp(v, "all") == 0;
         if (o.fit_all || std::strcmp(v, "mesh") == 0) return true;
         error = "--fit wants mesh or all, not \"" + std::string(v) + "\"";
         return false;
     }},
    {"--vessel", "NAME", "the ship of a scenario to draw (default: the focus ship)",
     [](DrawOptions &o, const char *v, std::string &) { return take_path(o.vessel, v); }},
    {"--name", "VESSEL", "the vessel name handed to the reader (default: FILE's base name)",
     [](DrawOptions &o, const char *v, std::string &) { return take_path(o.name, v); }},
    {"--root", "DIR",
     "the simulator root whose Meshes/ are read (default: the folder\n"
     "that holds the file's Config/ or Scenarios/, else the current folder)",
     [](DrawOptions &o, const char *v, std::string &) { return take_path(o.root, v); }},
};

// The result is taken from error, so the caller must pass it in empty. Nothing is copied to
// o.input unless there is exactly one operand and an output for the sheet.
bool parse_draw_args(int argc, char **argv, DrawOptions &o, std::string &error) {
    std::vector<std::string> operands;
    if (!read_options(kDrawOptions, argc, argv, o, operands, error)) return false;
    if (operands.size() > 1) {
        error = "unexpected argument \"" + operands[1] + "\" (one file only)";
        return false;
    }
    if (operands.empty())
        error = "no definition file or scenario given";
    else if (o.svg.empty())
        error = "no output given (--svg OUT)";
    else
        o.input = operands[0];
    return error.empty();
}

// Normalizing works on the text alone, folding "." and ".." without looking at the disk. If the
// current folder cannot be determined, the path comes back unchanged.
std::string absolute(const std::string &path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? path : p.lexically_normal().string();
}

// The folder above the nearest folder named `marker` that holds path, or "".
std::string root_above(const std::string &path, const char *marker) {
    // The walk starts at the parent, so a file that itself bears the marker's name does not count.
    // For marker "config", "C:\Sim\Config\Vessels\Tug.cfg" passes Vessels, matches Config and
    // gives "C:\Sim". The marker must be in lower case, since the folder names are lowered before
    // the comparison.
    std::filesystem::path p = std::filesystem::path(absolute(path)).parent_path();
    for (; !p.empty() && p != p.root_path(); p = p.parent_path())
        if (hw::ascii_lowered(p.filename().string()) == marker) return p.parent_path().string();
    return "";
}

// A vessel of a scenario: its name, class and saved sequence positions.
struct ScenarioShip {
    std::string name, cls;
    std::vector<std::pair<int, double>> sequences;
    // Counted from 1; it goes into the sheet's title so the user can find the ship in the
    // scenario.
    int line = 0;
};

bool read_ships(const std::string &path, std::vector<ScenarioShip> &ships, std::string &focus,
                std::string &error) {
    std::string text;
    const hw::ReadResult r = hw::read_bounded(path.c_str(), text);
    if (r != hw::ReadResult::ok) {
        error = "scenario '" + path + "' " + hw::read_problem_text(r);
        return false;
    }
    bool in_ships = false, in_focus = false;
    ScenarioShip *ship = nullptr;
    int number = 0;
    for (size_t at = 0; at < text.size();) {
        ++number;
        const std::string line(hw::next_text_line(text, at));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        std::string key = hw::ascii_lowered(first);
        if (key == "begin_ships")
            in_ships = true;
        else if (key == "end_ships")
            in_ships = false, ship = nullptr;
        else if (key == "begin_focus")
            in_focus = true;
        else if (key == "end_focus")
            in_focus = false;
        else if (in_focus && key == "ship")
            words >> focus;
        else if (in_ships && !ship && first.find(':') != std::string::npos) {
            size_t colon = first.find(':');
            ships.push_back(
                ScenarioShip{first.substr(0, colon), first.substr(colon + 1), {}, number});
            ship = &ships.back();
        } else if (ship && key == "end") {
            ship = nullptr;
        } else if (ship && key.rfind("seq", 0) == 0) {
            // "SEQ n state position", as the vessel module saves it.
            int n = -1, state = 0;
            double pos = 0;
            if (std::sscanf(line.c_str() + line.find_first_not_of(" \t") + 3, " %d %d %lf", &n,
                            &state, &pos) == 3 &&
                n >= 0 && std::isfinite(pos))  // as the module loads it: within 0 to 1
                ship->sequences.push_back({n, pos < 0 ? 0.0 : pos > 1 ? 1.0 : pos});
        }
    }
    if (ships.empty()) error = path + ": no ships (BEGIN_SHIPS ... END_SHIPS)";
    return error.empty();
}

std::string config_dir() {
    std::string text;
    hw::read_bounded("Orbiter.cfg", text);  // no readable file: the default folder
    for (size_t pos = 0; pos < text.size();) {
        const std::string line(hw::next_text_line(text, pos));
        size_t eq = line.find('=');
        if (eq == std::string::npos) continue;
        std::string key = line.substr(0, eq);
        key.erase(key.find_last_not_of(" \t") + 1);
        key.erase(0, key.find_first_not_of(" \t"));
        if (hw::ascii_lowered(key) != "configdir") continue;
        std::string v = line.substr(eq + 1);
        v.erase(0, v.find_first_not_of(" \t"));
        v.erase(v.find_last_not_of(" \t\r") + 1);
        if (!v.empty()) return v;
    }
    return ".\\Config\\";
}

// The definition file of a ship, looked up as the vessel module looks it up.
std::string definition_of(const ScenarioShip &s) {
    std::string cls = hw::ascii_lowered(s.cls);
    for (char &c : cls)
        if (c == '/') c = '\\';
    // Classes with this prefix take their file from the ship's name, not from the class, and the
    // Config folder setting plays no part.
    if (cls.rfind("voidhull\\voidhull", 0) == 0) return ".\\Config\\Voidhull\\" + s.name + ".ini";
    std::string dir = config_dir();
    for (const std::string &c : {dir + cls + ".cfg", dir + "Vessels\\" + cls + ".cfg"})
        if (hw::is_file(hw::resolve_path(c.c_str()).c_str())) return c;
    // With neither candidate present the second one is returned anyway, so that the later read
    // fails with a message naming a concrete path.
    return dir + "Vessels\\" + cls + ".cfg";
}

bool is_scenario(const std::string &path) {
    std::string l = hw::ascii_lowered(path);
    // The length test keeps the offset from going below zero, and a bare ".scn" is not taken for a
    // scenario.
    return l.size() > 4 && l.compare(l.size() - 4, 4, ".scn") == 0;
}

// What the user should know about the meshes: missing or unreadable files.
void report_meshes(const PosedVessel &p) {
    // These are warnings: the sheet is still drawn and the exit code is not affected.
    for (const auto &f : p.files) {
        if (!f->found)
            report(kCommand, "mesh " + f->name + ": " + mesh_file_of(f->name) +
                                 " not found (drawn without it)");
        else if (!f->error.empty())
            report(kCommand, "mesh " + f->name + ": " + f->error + " (drawn without it)");
    }
}

}  // namespace

void draw_usage(std::FILE *out) {
    print_usage(out, "usage: hwsim draw FILE|SCENARIO", kDrawOptions,
                "Draws a vessel in SVG: its side, top and front view to scale, with the mesh\n"
                "outlines in the state of every sequence, thrusters (coloured by group), exhaust\n"
                "flames, touchdown sets, docks, attachment points with their range, airfoil and\n"
                "control surface attack points, the cockpit camera and the arm's tip points.\n"
                "Hovering over an element in a browser names it with its coordinates.\n",
                "FILE is a definition file; its sequences are drawn at their initial positions.\n"
                "SCENARIO (a .scn file) gives the vessel and its sequences as saved.\n");
}

int draw_main(int argc, char **argv) {
    DrawOptions o;
    std::string error;
    if (!parse_draw_args(argc, argv, o, error)) {
        report(kCommand, error);
        draw_usage(stderr);
        return 2;
    }
    bool scenario = is_scenario(o.input);
    std::string root =
        !o.root.empty() ? o.root : root_above(o.input, scenario ? "scenarios" : "config");
    // The user's own paths stay where the user named them.
    o.svg = absolute(o.svg);
    if (!o.anim.empty()) o.anim = absolute(o.anim);
    std::string input = o.input;
    if (!root.empty()) {
        std::string resolved = hw::resolve_path(o.input.c_str());
        if (hw::path_exists(resolved.c_str())) input = absolute(resolved);
        if (!hwhost::set_root(root)) {
            report(kCommand, "cannot enter the simulator root \"" + root + "\"");
            return 1;
        }
    }

    std::string file = input, name = o.name.empty() ? base_name(input) : o.name, title;
    std::vector<std::pair<int, double>> states;
    if (scenario) {
        std::vector<ScenarioShip> ships;
        std::string focus;
        if (!read_ships(input, ships, focus, error)) {
            report(kCommand, error);
            return 1;
        }
        const std::string want = !o.vessel.empty() ? o.vessel : focus;
        const ScenarioShip *ship = &ships.front();
        if (!want.empty()) {
            ship = nullptr;
            for (const ScenarioShip &s : ships)
                if (s.name == want) ship = &s;
            if (!ship) {
                report(kCommand, o.input + ": no ship \"" + want + "\"");
                return 1;
            }
        }
        file = definition_of(*ship);
        name = ship->name;
        states = ship->sequences;
        title = ship->name + " (class " + ship->cls + ", " + o.input + ":" +
                std::to_string(ship->line) + ")";
    } else {
        title = name + " (" + o.input + ")";
    }
    states.insert(states.end(), o.states.begin(), o.states.end());

    Definition def;
    int code = 0;
    if (!def.read(file, name, error, code)) {
        report(kCommand, error);
        return code;
    }
    std::vector<double> positions(size_t(std::max(0, +def.general.anim_count)));
    for (int32_t i = 0; i < def.general.anim_count; ++i)
        positions[size_t(i)] = def.data.anim[i].init_pos;
    for (const auto &s : states) {
        if (s.first >= def.general.anim_count) {
            report(kCommand, "no sequence " + std::to_string(s.first) + " (the vessel has " +
                                 std::to_string(def.general.anim_count) + ")");
            return 2;
        }
        positions[size_t(s.first)] = s.second;
    }
    PosedVessel pose;
    pose_vessel(def.general, def.data, positions, pose);
    report_meshes(pose);
    DrawInput in{title, &def.general, &def.data, &pose, o.fit_all};
    if (!hw::write_whole_file(o.svg, draw_views(in), error) ||
        (!o.anim.empty() && !hw::write_whole_file(o.anim, draw_anim_tree(in), error))) {
        report(kCommand, error);
        return 1;
    }
    return 0;
}

}  // namespace hwsim
