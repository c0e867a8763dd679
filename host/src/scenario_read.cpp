// Reading scenario files: the structure is checked completely (sections,
// ship lines, END of each ship, every vessel class) before any vessel is made,
// so a malformed file reports its first fault, with file and line, and leaves
// the world as it was.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "flight/flight.h"
#include "handles.h"
#include "platform/paths.h"
#include "text.h"

namespace hwhost {

namespace {

const size_t kMaxLine = 1023;  // characters per scenario line

struct Ship {
    std::string name, cls;
    int line = 0;                    // of the ship line
    std::string head, end;           // the ship line (after the lines before it) and END line
    std::vector<std::string> block;  // the vessel's lines, END excluded
    bool passive = false;            // its class has no configuration
};

struct Parsed {
    std::vector<KeptSection> sections;  // "SHIPS" and "FOCUS" mark where those go
    std::vector<Ship> ships;
    std::string focus;
    double mjd = 0;
    bool has_mjd = false;
    bool have_ships = false;
    std::unordered_map<std::string, int> ship_lines;  // by name: a second one is an error
};

// The line without its ";" comment, trimmed: what decides its meaning.
std::string meaning(const std::string &line) {
    return trim(line.substr(0, line.find(';')));
}

struct Reader {
    const std::string &file;
    const std::vector<std::string> &lines;
    ScenarioError *err;

    bool fail(int line, const std::string &msg) const {
        if (err) *err = ScenarioError{file, line, msg};
        return false;
    }
};

bool check_bytes(const Reader &r) {
    for (size_t i = 0; i < r.lines.size(); ++i) {
        const std::string &l = r.lines[i];
        if (l.size() > kMaxLine)
            return r.fail(static_cast<int>(i + 1), "line too long (" + std::to_string(l.size()) +
                                                       " characters, at most " +
                                                       std::to_string(kMaxLine) + ")");
        for (size_t c = 0; c < l.size(); ++c) {
            unsigned char b = static_cast<unsigned char>(l[c]);
            if ((b < 32 && b != '\t' && b != '\r') || b == 127) {
                char msg[96];
                std::snprintf(msg, sizeof msg, "binary data (byte 0x%02X) at column %zu", b, c + 1);
                return r.fail(static_cast<int>(i + 1), msg);
            }
        }
    }
    return true;
}

// The first word of a line's meaning, in capitals: "BEGIN_MFD", "END_CAMERA".
std::string keyword(const std::string &line) {
    std::string m = meaning(line);
    return upper(m.substr(0, m.find_first_of(" \t")));
}

// What a BEGIN_ or END_ keyword names ("MFD" of "BEGIN_MFD"), or "" for other words.
std::string edge_name(const std::string &word, const char *edge) {
    size_t n = std::strlen(edge);
    return word.size() > n && word.compare(0, n, edge) == 0 ? word.substr(n) : "";
}

// The sections open while one is read: innermost last, and how many of each
// name are open (an END_ of an outer one is found without a search).
struct OpenSections {
    std::vector<std::pair<std::string, size_t>> stack;  // name, line index of its BEGIN_
    std::unordered_map<std::string, size_t> count;

    void open(const std::string &name, size_t at) {
        stack.emplace_back(name, at);
        ++count[name];
    }
    void close() {
        --count[stack.back().first];
        stack.pop_back();
    }
    bool is_open(const std::string &name) const {
        auto c = count.find(name);
        return c != count.end() && c->second > 0;
    }
};

// A section from its BEGIN_X line at i to its END_X line, which ends it
// whatever words follow either. Sections inside it (a camera's presets) are
// kept in its lines as they came, and must end before it does.
bool read_kept(const Reader &r, size_t &i, KeptSection &s) {
    s.begin = r.lines[i];
    OpenSections open;
    open.open(s.name, i);
    for (++i; i < r.lines.size(); ++i) {
        std::string word = keyword(r.lines[i]);
        std::string inner = edge_name(word, "BEGIN_");
        std::string closed = edge_name(word, "END_");
        if (!inner.empty()) open.open(inner, i);
        const auto &top = open.stack.back();
        if (!closed.empty() && closed != top.first && open.is_open(closed))
            return r.fail(static_cast<int>(top.second + 1), "BEGIN_" + top.first + " without END_" +
                                                                top.first + " (END_" + closed +
                                                                " comes first)");
        if (!closed.empty() && closed == top.first) {
            open.close();
            if (open.stack.empty()) {
                s.end = r.lines[i];
                return true;
            }
        }
        s.lines.push_back(r.lines[i]);
    }
    return r.fail(static_cast<int>(open.stack.front().second + 1),
                  "BEGIN_" + s.name + " without END_" + s.name);
}

// The focus section's "Ship NAME" line is the host's (written back from the
// focus at the end of the run); its other lines are kept.
bool read_focus(const Reader &r, size_t &i, Parsed &p) {
    KeptSection s{"FOCUS", "", "", {}};
    if (!read_kept(r, i, s)) return false;
    std::vector<std::string> rest;
    for (const std::string &l : s.lines) {
        std::string fm = meaning(l);
        if (upper(fm.substr(0, 4)) == "SHIP" && (fm.size() == 4 || fm[4] == ' ' || fm[4] == '\t'))
            p.focus = trim(fm.substr(4));
        else
            rest.push_back(l);
    }
    s.lines = rest;
    p.sections.push_back(std::move(s));
    return true;
}

bool read_environment(const Reader &r, size_t &i, Parsed &p) {
    KeptSection s{"ENVIRONMENT", "", "", {}};
    if (!read_kept(r, i, s)) return false;
    for (const std::string &l : s.lines)
        if (date_line_mjd(meaning(l), p.mjd)) p.has_mjd = true;
    p.sections.push_back(std::move(s));
    return true;
}

// A ship line: "NAME:CLASS", or "NAME" alone for a vessel of class NAME.
bool read_ship_line(const Reader &r, size_t i, Parsed &p, Ship &s) {
    std::string m = meaning(r.lines[i]);
    size_t colon = m.find(':');
    s.line = static_cast<int>(i + 1);
    s.head = r.lines[i];
    s.name = trim(m.substr(0, colon));
    s.cls = colon == std::string::npos ? s.name : trim(m.substr(colon + 1));
    if (s.name.empty()) return r.fail(s.line, "ship line without name: \"" + m + "\"");
    if (s.cls.empty()) return r.fail(s.line, "ship line without class: \"" + m + "\"");
    if (upper(s.name) == "END") return r.fail(s.line, "END without a ship");
    auto first = p.ship_lines.emplace(s.name, s.line);
    if (!first.second)
        return r.fail(s.line, "second ship named \"" + s.name + "\" (first at line " +
                                  std::to_string(first.first->second) + ")");
    return true;
}

// One ship: its ship line at i, its block, its END line. The blank and
// comment lines before it go with its ship line.
bool read_ship(const Reader &r, size_t &i, Parsed &p, std::vector<std::string> &before) {
    Ship s;
    if (!read_ship_line(r, i, p, s)) return false;
    std::string head;
    for (const std::string &l : before) head += l + "\n";
    s.head = head + s.head;
    before.clear();
    for (++i; i < r.lines.size(); ++i) {
        std::string u = upper(meaning(r.lines[i]));
        if (u == "END") {
            s.end = r.lines[i];
            p.ships.push_back(std::move(s));
            return true;
        }
        if (u == "END_SHIPS") break;
        s.block.push_back(r.lines[i]);
    }
    return r.fail(s.line, "ship \"" + s.name + "\" has no END");
}

bool read_ships(const Reader &r, size_t &i, Parsed &p) {
    if (p.have_ships) return r.fail(static_cast<int>(i + 1), "second BEGIN_SHIPS");
    p.have_ships = true;
    KeptSection s{"SHIPS", r.lines[i], "", {}};
    size_t begin = i;
    for (++i; i < r.lines.size(); ++i) {
        std::string m = meaning(r.lines[i]);
        if (m.empty()) {
            s.lines.push_back(r.lines[i]);  // goes back before the next ship
            continue;
        }
        if (upper(m) == "END_SHIPS") {
            s.end = r.lines[i];
            p.sections.push_back(std::move(s));
            return true;
        }
        if (!read_ship(r, i, p, s.lines)) return false;
    }
    return r.fail(static_cast<int>(begin + 1), "BEGIN_SHIPS without END_SHIPS");
}

bool read_other(const Reader &r, size_t &i, Parsed &p, const std::string &name) {
    KeptSection s{name, "", "", {}};
    if (!read_kept(r, i, s)) return false;
    p.sections.push_back(std::move(s));
    return true;
}

// The sections whose lines the host reads; every other one is kept as it came.
struct SectionKind {
    const char *name;
    bool (*read)(const Reader &r, size_t &i, Parsed &p);
};
const SectionKind kSectionKinds[] = {
    {"SHIPS", read_ships},
    {"FOCUS", read_focus},
    {"ENVIRONMENT", read_environment},
};

bool read_section(const Reader &r, size_t &i, Parsed &p, const std::string &name) {
    for (const SectionKind &k : kSectionKinds)
        if (name == k.name) return k.read(r, i, p);
    return read_other(r, i, p, name);
}

// Lines between sections (blank, comments, loose words) are kept in their places.
bool parse(const Reader &r, Parsed &p) {
    if (!check_bytes(r)) return false;
    for (size_t i = 0; i < r.lines.size(); ++i) {
        std::string name = edge_name(keyword(r.lines[i]), "BEGIN_");
        if (name.empty())
            p.sections.push_back(KeptSection{"", "", "", {r.lines[i]}});
        else if (!read_section(r, i, p, name))
            return false;
    }
    return true;
}

void load_state(Vessel *v, const Ship &s) {
    HostFile *f = open_host_file(HostFile::SCENARIO_IN, "");
    f->lines = s.block;
    VESSELSTATUS2 vs{};
    vs.version = 2;
    fill_status(v, &vs);
    if (v->iface->Version() >= 1) {
        During d("clbkLoadStateEx");
        static_cast<VESSEL2 *>(v->iface)->clbkLoadStateEx(file_handle(f), &vs);
    } else {
        char *line;
        while (oapiReadScenario_nextline(file_handle(f), line))
            v->iface->ParseScenarioLineEx(line, &vs);
    }
    close_host_file(f);
    apply_loaded_state(*v);
}

typedef std::unordered_map<std::string, Vessel *> VesselsByName;

// An ATTACHED line: join the vessel to its parent now that all exist, as a
// rigid join (the line does not say loose). A line that names no such parent
// or point stays among the kept lines.
void join_parent(Vessel *v, const VesselsByName &by_name) {
    if (v->pending_attach.empty()) return;
    std::string line = v->pending_attach;
    v->pending_attach.clear();
    int c = -1, p = -1, used = 0;
    Vessel *parent = nullptr;
    if (std::sscanf(line.c_str(), "%*s %d:%d,%n", &c, &p, &used) == 2 && used > 0) {
        auto found = by_name.find(trim(line.substr(static_cast<size_t>(used))));
        if (found != by_name.end()) parent = found->second;
    }
    Attachment *ca = point_of_kind(v, true, c);
    Attachment *pa = parent ? point_of_kind(parent, false, p) : nullptr;
    size_t at = v->pending_attach_at;
    if (!pa || !ca || !attach(pa, ca, false) || at >= v->kept_lines.size()) return;
    v->kept_lines.erase(v->kept_lines.begin() + static_cast<std::ptrdiff_t>(at));
    if (at < v->kept_after.size())
        v->kept_after.erase(v->kept_after.begin() + static_cast<std::ptrdiff_t>(at));
}

// A state line whose numbers are not all finite ("nan", "inf", 1e999) is
// refused: the vessel keeps it as it came (so a save loses nothing) and the
// state it would have set stays as it was. Warned with file and line; strict
// refuses the scenario.
bool check_state_numbers(const Reader &r, const Parsed &p, bool strict) {
    static const char *const kItems[] = {"RPOS", "RVEL",    "AROT", "VROT",     "ELEMENTS",
                                         "POS",  "HEADING", "ALT",  "PRPLEVEL", "THLEVEL"};
    for (const Ship &s : p.ships)
        for (size_t i = 0; i < s.block.size(); ++i) {
            std::string m = meaning(s.block[i]);
            std::string word = upper(m.substr(0, m.find_first_of(" \t")));
            if (std::find_if(std::begin(kItems), std::end(kItems),
                             [&](const char *it) { return word == it; }) == std::end(kItems))
                continue;
            bool finite = true;
            for (const char *c = m.c_str() + word.size(); *c;) {
                char *end;
                double x = std::strtod(c, &end);
                if (end == c) {
                    ++c;  // a separator (":" of the level lists, blanks)
                    continue;
                }
                finite = finite && std::isfinite(x);
                c = end;
            }
            if (finite) continue;
            const int line = s.line + 1 + static_cast<int>(i);
            std::string msg = "vessel \"" + s.name + "\": " + word +
                              " line with a number that is not finite, refused";
            if (strict) return r.fail(line, msg);
            std::string text = r.file + ":" + std::to_string(line) + ": warning: " + msg;
            write_log(text);
            std::fprintf(stderr, "%s\n", text.c_str());
        }
    return true;
}

// Ships of a class without configuration run as passive vessels, with one
// warning per class naming its ships; strict refuses the scenario as the
// simulator does. A ship whose module is missing would vanish from the world
// and from every saved scenario: the scenario is refused then.
bool check_classes(const Reader &r, Parsed &p, bool strict) {
    std::vector<std::pair<std::string, std::vector<const Ship *>>> passive;  // by class
    for (Ship &s : p.ships) {
        if (!class_config_path(s.cls).empty()) continue;
        if (strict) {
            std::string msg = missing_class_message(s.name, s.cls);
            write_log("critical error: " + msg);
            return r.fail(s.line, msg);
        }
        s.passive = true;
        auto same = [&](const auto &c) { return c.first == s.cls; };
        auto found = std::find_if(passive.begin(), passive.end(), same);
        if (found == passive.end()) found = passive.insert(passive.end(), {s.cls, {}});
        found->second.push_back(&s);
    }
    for (const Ship &s : p.ships) {
        if (s.passive) continue;
        // A configuration that exists but cannot be read is an error like a
        // missing module: the vessel would come up silently without it.
        std::string msg = class_config_problem(s.name, s.cls);
        if (msg.empty()) msg = class_module_problem(s.cls);
        if (!msg.empty()) return r.fail(s.line, msg);
    }
    for (const auto &c : passive) {
        std::string names;
        for (const Ship *s : c.second) names += (names.empty() ? "\"" : ", \"") + s->name + "\"";
        std::string msg =
            r.file + ":" + std::to_string(c.second.front()->line) + ": warning: vessel class \"" +
            c.first + "\" has no class configuration file (Config\\" + c.first +
            ".cfg or Config\\Vessels\\" + c.first + ".cfg): " + names +
            (c.second.size() == 1 ? " runs as a passive vessel" : " run as passive vessels");
        write_log(msg);
        std::fprintf(stderr, "%s\n", msg.c_str());
    }
    return true;
}

// A passive vessel stands where its lines put it (a landed one stays there)
// and keeps its block as it came.
Vessel *make_passive(const Ship &s) {
    Vessel *v = make_passive_vessel(s.name, s.cls);
    if (!v) return nullptr;
    load_state(v, s);
    v->scenario.block = s.block;
    return v;
}

std::vector<Vessel *> make_ships(const Parsed &p) {
    std::vector<Vessel *> made;
    for (const Ship &s : p.ships) {
        std::string report;
        Vessel *v = s.passive ? make_passive(s) : make_vessel(s.name, s.cls, nullptr, &report);
        if (!v) continue;  // refused by its module: logged
        if (!s.passive) load_state(v, s);
        v->scenario.head = s.head;
        v->scenario.end = s.end;
        made.push_back(v);
    }
    return made;
}

}  // namespace

bool load_scenario(const std::string &path, ScenarioError *err, bool strict) {
    std::string file = hw::resolve_path(path.c_str());
    std::vector<std::string> lines;
    hw::ReadResult why = hw::ReadResult::ok;
    if (hw::is_directory(file.c_str()) || !read_lines(file, lines, &why)) {
        if (err)
            *err = ScenarioError{path, 0,
                                 why == hw::ReadResult::too_large
                                     ? "the scenario file is " + hw::too_large_text()
                                     : std::string("cannot open the scenario file")};
        return false;
    }
    Parsed p;
    Reader r{path, lines, err};
    if (!parse(r, p) || !check_classes(r, p, strict) || !check_state_numbers(r, p, strict))
        return false;

    World &w = world();
    w.kept_sections = p.sections;
    if (p.has_mjd) w.mjd = p.mjd;
    std::vector<Vessel *> made = make_ships(p);
    // A scenario may hold long chains: parents are found through an index.
    VesselsByName by_name;
    for (Vessel *v : w.vessels) by_name.emplace(v->name, v);
    for (Vessel *v : made) join_parent(v, by_name);
    place_children();  // an attached vessel's own position lines do not count
    if (Vessel *f = find_vessel(p.focus)) w.focus = f;
    for (Vessel *v : made)
        if (vessel_from(handle_of(v)) && !v->scenario.passive && v->iface->Version() >= 1) {
            During d("clbkPostCreation");
            static_cast<VESSEL2 *>(v->iface)->clbkPostCreation();
        }
    return true;
}

}  // namespace hwhost
