// Reading scenario files: the structure is checked completely (sections,
// ship lines, END of each ship, every vessel class) before any vessel is made,
// so a malformed file reports its first fault, with file and line, and leaves
// the world as it was.
#include <cstdio>
#include <cstring>

#include "handles.h"
#include "platform/paths.h"
#include "text.h"

namespace hwhost {

namespace {

const size_t kMaxLine = 1023;  // characters per scenario line

struct Ship {
    std::string name, cls;
    int line;                        // of the NAME:CLASS line
    std::vector<std::string> block;  // the vessel's lines, END excluded
    bool class_from_name = false;    // a line "NAME" alone: the class is the name
};

struct Parsed {
    std::vector<KeptSection> sections;  // "SHIPS" and "FOCUS" mark where those go
    std::vector<Ship> ships;
    std::string focus;
    double mjd = 0;
    bool has_mjd = false;
};

// The line without its ";" comment, trimmed: what decides its meaning.
std::string meaning(const std::string &line) {
    return trim(line.substr(0, line.find(';')));
}

// Up to the first blank or tab.
std::string first_word(const std::string &text) {
    return text.substr(0, text.find_first_of(" \t"));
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

bool read_ships(const Reader &r, size_t &i, Parsed &p) {
    size_t begin = i;
    for (++i; i < r.lines.size(); ++i) {
        std::string m = meaning(r.lines[i]);
        if (m.empty()) continue;
        if (upper(m) == "END_SHIPS") return true;
        size_t colon = m.find(':');
        int ln = static_cast<int>(i + 1);
        // The simulator takes a ship line without ":CLASS" as naming its class too.
        Ship s = colon == std::string::npos
                     ? Ship{m, m, ln, {}, true}
                     : Ship{trim(m.substr(0, colon)), trim(m.substr(colon + 1)), ln, {}, false};
        if (s.name.empty()) return r.fail(ln, "ship line without name: \"" + m + "\"");
        if (s.cls.empty()) return r.fail(ln, "ship line without class: \"" + m + "\"");
        for (const Ship &o : p.ships)
            if (o.name == s.name)
                return r.fail(ln, "second ship named \"" + s.name + "\" (first at line " +
                                      std::to_string(o.line) + ")");
        bool ended = false;
        for (++i; i < r.lines.size(); ++i) {
            std::string u = upper(meaning(r.lines[i]));
            if (u == "END") {
                ended = true;
                break;
            }
            if (u == "END_SHIPS") break;
            s.block.push_back(r.lines[i]);
        }
        if (!ended) return r.fail(s.line, "ship \"" + s.name + "\" has no END");
        p.ships.push_back(std::move(s));
    }
    return r.fail(static_cast<int>(begin + 1), "BEGIN_SHIPS without END_SHIPS");
}

bool parse(const Reader &r, Parsed &p) {
    if (!check_bytes(r)) return false;
    bool have_ships = false;
    for (size_t i = 0; i < r.lines.size(); ++i) {
        std::string m = meaning(r.lines[i]);
        std::string u = upper(m);
        if (u.rfind("BEGIN_", 0) != 0) {
            if (!m.empty())
                p.sections.push_back(KeptSection{"", {r.lines[i]}, "", ""});  // loose line
            continue;
        }
        // The section's kind is the word after BEGIN_; words after it
        // ("BEGIN_MFD Left") belong to the section, and its end may repeat
        // them or not ("END_MFD").
        std::string name = first_word(u).substr(6);
        if (name == "SHIPS") {
            if (have_ships) return r.fail(static_cast<int>(i + 1), "second BEGIN_SHIPS");
            have_ships = true;
            p.sections.push_back(KeptSection{"SHIPS", {}, "", ""});
            if (!read_ships(r, i, p)) return false;
            continue;
        }
        KeptSection s{name, {}, r.lines[i], ""};
        size_t begin = i;
        bool closed = false;
        // Sections nested inside (BEGIN_PRESET in the camera's) are kept as lines.
        for (++i; i < r.lines.size(); ++i) {
            if (first_word(upper(meaning(r.lines[i]))) == "END_" + name) {
                closed = true;
                s.end_line = r.lines[i];
                break;
            }
            s.lines.push_back(r.lines[i]);
        }
        if (!closed)
            return r.fail(static_cast<int>(begin + 1), "BEGIN_" + name + " without END_" + name);
        if (name == "FOCUS") {
            KeptSection rest{"FOCUS", {}, "", ""};
            for (const std::string &l : s.lines) {
                std::string fm = meaning(l);
                if (upper(fm.substr(0, 4)) == "SHIP" &&
                    (fm.size() == 4 || fm[4] == ' ' || fm[4] == '\t'))
                    p.focus = trim(fm.substr(4));
                else
                    rest.lines.push_back(l);
            }
            s = rest;
        }
        if (name == "ENVIRONMENT")
            for (const std::string &l : s.lines)
                if (std::sscanf(meaning(l).c_str(), "Date MJD %lf", &p.mjd) == 1) p.has_mjd = true;
        p.sections.push_back(std::move(s));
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
}

// An ATTACHED line: join the vessel to its parent now that all exist. A line
// that names no such parent or point is kept as an unknown line.
void join_parent(Vessel *v) {
    if (v->pending_attach.empty()) return;
    std::string line = v->pending_attach;
    v->pending_attach.clear();
    int c = -1, p = -1, used = 0;
    Vessel *parent = nullptr;
    if (std::sscanf(line.c_str(), "%*s %d:%d,%n", &c, &p, &used) == 2 && used > 0)
        parent = find_vessel(trim(line.substr(static_cast<size_t>(used))));
    Attachment *ca = point_of_kind(v, true, c);
    Attachment *pa = parent ? point_of_kind(parent, false, p) : nullptr;
    if (!pa || !ca || !attach(pa, ca))
        v->kept_lines.insert(
            v->kept_lines.begin() + static_cast<std::ptrdiff_t>(v->pending_attach_at), line);
}

}  // namespace

bool load_scenario(const std::string &path, ScenarioError *err) {
    std::string file = hw::resolve_path(path.c_str());
    std::vector<std::string> lines;
    hw::ReadResult why = hw::ReadResult::cannot_open;
    if (hw::is_directory(file.c_str()) || !read_lines(file, lines, &why)) {
        bool large = why == hw::ReadResult::too_large;
        if (err)
            *err = ScenarioError{path, 0,
                                 large ? "the scenario file is " + hw::too_large_text()
                                       : std::string("cannot open the scenario file")};
        return false;
    }
    Parsed p;
    Reader r{path, lines, err};
    if (!parse(r, p)) return false;
    // Ships whose class cannot be made (no class configuration, a module that
    // does not load: the stock classes of the simulator) run as passive
    // vessels, unless strict; either way none vanishes from the saved file.
    World &w = world();
    std::vector<bool> passive(p.ships.size(), false);
    std::vector<std::pair<std::string, std::string>> passive_classes;  // class, its ships
    for (size_t i = 0; i < p.ships.size(); ++i) {
        const Ship &s = p.ships[i];
        const bool missing = class_config_path(s.cls).empty();
        std::string msg = class_config_problem(s.name, s.cls);
        if (msg.empty()) msg = class_module_problem(s.cls);
        if (msg.empty()) continue;
        if (w.strict_classes ||
            (!missing && msg.find("could not be loaded") == std::string::npos)) {
            if (missing) write_log("critical error: " + msg);
            return r.fail(s.line, msg);
        }
        passive[i] = true;
        auto it = passive_classes.begin();
        while (it != passive_classes.end() && it->first != s.cls) ++it;
        if (it == passive_classes.end())
            passive_classes.emplace_back(s.cls, s.name);
        else
            it->second += ", " + s.name;
    }
    for (const auto &c : passive_classes) {
        std::string msg =
            "vessel class \"" + c.first +
            "\" cannot be made here (no class configuration or no module): " + c.second +
            " run as passive vessels";
        std::fprintf(stderr, "hwhost: warning: %s\n", msg.c_str());
        write_log("warning: " + msg);
    }

    w.kept_sections = p.sections;
    if (p.has_mjd) w.mjd = p.mjd;
    std::vector<Vessel *> made;
    for (size_t i = 0; i < p.ships.size(); ++i) {
        const Ship &s = p.ships[i];
        std::string report;
        Vessel *v = passive[i] ? make_passive_vessel(s.name, s.cls)
                               : make_vessel(s.name, s.cls, nullptr, &report);
        if (!v) continue;  // refused by its module: logged
        v->class_from_name = s.class_from_name;
        load_state(v, s);
        if (v->passive) {
            v->passive_block = s.block;
            v->kept_lines.clear();
            v->pending_attach.clear();
            if (v->status == 1) v->vel = v->vrot = _V(0, 0, 0);  // landed: it stays put
        }
        made.push_back(v);
    }
    for (Vessel *v : made) join_parent(v);
    if (Vessel *f = find_vessel(p.focus)) w.focus = f;
    for (Vessel *v : made)
        if (vessel_from(handle_of(v)) && v->iface->Version() >= 1) {
            During d("clbkPostCreation");
            static_cast<VESSEL2 *>(v->iface)->clbkPostCreation();
        }
    return true;
}

}  // namespace hwhost
