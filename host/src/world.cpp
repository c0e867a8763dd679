// The world record, the journal, the log and the control functions that only
// read or reset state.
#include "world.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/ascii.h"
#include "platform/hooks.h"
#include "platform/write_file.h"

namespace hwhost {

namespace {

// The log of a run, written through a temporary file that takes the place of
// "Orbiter.log" when the run ends (a reset, a new root, the process's exit):
// a run that is killed leaves the earlier log whole.
struct RunLog {
    hw::SafeWrite out;
    bool tried = false;
    void write(const std::string &line) {
        if (!tried) {
            tried = true;
            // Named whole, so that a later change of folder cannot move it.
            char dir[4096];
            const std::string name =
                ::getcwd(dir, sizeof dir) ? std::string(dir) + "/Orbiter.log" : "Orbiter.log";
            std::string error;
            if (!out.open(name, error)) std::fprintf(stderr, "hwhost: %s\n", error.c_str());
        }
        if (!out.is_open()) return;
        std::fprintf(out.file(), "%s\n", line.c_str());
        std::fflush(out.file());
    }
    void close() {
        std::string error;
        if (out.is_open() && !out.commit(error))
            std::fprintf(stderr, "hwhost: %s\n", error.c_str());
        tried = false;
    }
    ~RunLog() { close(); }
};
RunLog run_log;

void record_box(HWND, const char *text, const char *caption, UINT type) {
    world().boxes.push_back(MessageBoxRecord{text, caption, type});
}

void default_fatal(const std::string &message) {
    std::fprintf(stderr, "hwhost: critical error: %s\n", message.c_str());
    std::exit(1);
}

}  // namespace

World &world() {
    static World w;
    // Kept outside w, so that reset, which rebuilds the world, does not install the hook again. It
    // is set before the hook call, so a nested world() would not repeat it.
    static bool hooked = false;
    if (!hooked) {
        hooked = true;
        hw_platform_set_messagebox_hook(record_box);
    }
    return w;
}

// Called through HW_NOTE, which has tested that the journal is on.
void journal_note(const Vessel *v, const char *call) {
    World &w = world();
    w.journal.push_back(JournalEntry{v ? v->name : std::string(), call, "", w.during});
}

void journal_note(const Vessel *v, const char *call, const char *fmt, ...) {
    World &w = world();
    char buf[1024];
    va_list ap;
    va_start(ap, fmt);
    // Longer text is cut to 1023 characters; the entry is still recorded.
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    w.journal.push_back(JournalEntry{v ? v->name : std::string(), call, buf, w.during});
}

std::string vec_text(const VECTOR3 &v) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(%g, %g, %g)", v.x, v.y, v.z);
    return buf;
}

void write_log(const std::string &line) {
    world().log.push_back(line);
    run_log.write(line);
}

void fatal(const std::string &message) {
    write_log("critical error: " + message);
    FatalHandler h = world().fatal ? world().fatal : default_fatal;
    h(message);
}

Vessel *vessel_from(OBJHANDLE h) {
    // Only compared, never followed, until it is found among the live records.
    const Vessel *v = reinterpret_cast<const Vessel *>(h);
    return world().index.live.count(v) ? reinterpret_cast<Vessel *>(h) : nullptr;
}

Vessel *vessel_named_in_any_case(const std::string &name) {
    const auto &by = world().index.by_folded;
    auto it = by.find(hw::ascii_lowered(name));
    return it == by.end() ? nullptr : it->second.first;
}

Vessel *new_vessel_record() {
    VesselIndex &x = world().index;
    x.records.push_back(std::make_unique<Vessel>());
    return x.records.back().get();
}

void add_vessel(Vessel *v) {
    World &w = world();
    w.vessels.push_back(v);
    w.stepping_stale = true;
    w.index.live.insert(v);
    w.index.by_name[v->name] = v;
    auto same =
        w.index.by_folded.emplace(hw::ascii_lowered(v->name), VesselIndex::Folded{v, 0}).first;
    ++same->second.count;
}

void remove_vessel(Vessel *v) {
    World &w = world();
    w.stepping_stale = true;
    // From the back: the run's end removes the newest first.
    for (size_t i = w.vessels.size(); i-- > 0;)
        if (w.vessels[i] == v) {
            w.vessels.erase(w.vessels.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    w.index.live.erase(v);
    auto named = w.index.by_name.find(v->name);
    if (named != w.index.by_name.end() && named->second == v) w.index.by_name.erase(named);
    const std::string f = hw::ascii_lowered(v->name);
    auto same = w.index.by_folded.find(f);
    if (same == w.index.by_folded.end()) return;
    if (--same->second.count == 0) {
        w.index.by_folded.erase(same);
    } else if (same->second.first == v) {
        // Names that differ only in letter case are rare: the next one is
        // looked for in the list.
        for (Vessel *o : w.vessels)
            if (hw::ascii_lowered(o->name) == f) {
                same->second.first = o;
                break;
            }
    }
}

// ---- control: the run

void end_run() {
    World &w = world();
    // Modules go last: destroying a vessel calls ovcExit, whose code must still be loaded. The
    // loop ends because destroy_vessel takes the vessel off the list.
    close_all_dialogs();
    while (!w.vessels.empty()) destroy_vessel(w.vessels.back());
    unload_modules();
}

void reset() {
    World &w = world();
    end_run();
    FatalHandler keep = w.fatal;
    w.~World();
    new (&w) World();
    w.fatal = keep;
    run_log.close();
}

bool set_root(const std::string &dir) {
    run_log.close();
    return ::chdir(dir.c_str()) == 0;
}

void set_fatal_handler(FatalHandler handler) {
    world().fatal = handler;
}

// ---- control: reading

Vessel *find_vessel(const std::string &name) {
    const auto &by = world().index.by_name;
    auto it = by.find(name);
    return it == by.end() ? nullptr : it->second;
}
Vessel *vessel_of(OBJHANDLE h) {
    return vessel_from(h);
}
const std::vector<Vessel *> &vessels() {
    return world().vessels;
}
Vessel *focus() {
    return world().focus;
}
void set_focus(Vessel *v) {
    if (v)
        switch_focus(v);
    else
        world().focus = nullptr;
}
const Cockpit &cockpit() {
    return world().cockpit;
}
double sim_time() {
    return world().simt;
}
long frame_count() {
    return world().frames;
}
const std::vector<HudText> &hud_text() {
    return world().hud;
}
std::string debug_line() {
    return std::string(world().debug, strnlen(world().debug, 255));
}
const std::vector<std::string> &log_lines() {
    return world().log;
}
const std::vector<std::string> &refused_vessels() {
    return world().refused_vessels;
}
const std::vector<MessageBoxRecord> &message_boxes() {
    return world().boxes;
}
const std::vector<JournalEntry> &journal() {
    return world().journal;
}
void clear_journal() {
    world().journal.clear();
}
void set_journal_enabled(bool on) {
    world().journal_on = on;
}
bool journal_enabled() {
    return world().journal_on;
}
const std::vector<Command> &commands() {
    return world().commands;
}
const std::vector<std::unique_ptr<Mesh>> &meshes() {
    return world().meshes;
}

std::string format_entry(const JournalEntry &e) {
    std::string s;
    if (!e.vessel.empty()) s += "[" + e.vessel + "] ";
    // A result the entry carries ("args -> result") goes after the parentheses.
    size_t arrow = e.args.rfind("-> ");
    if (arrow == std::string::npos) {
        s += e.call + "(" + e.args + ")";
    } else {
        // The part before the last arrow loses its trailing spaces and commas: call f with "1, 2,
        // -> 0" becomes "f(1, 2) -> 0".
        std::string args = e.args.substr(0, arrow);
        while (!args.empty() && (args.back() == ' ' || args.back() == ',')) args.pop_back();
        s += e.call + "(" + args + ") -> " + e.args.substr(arrow + 3);
    }
    if (!e.during.empty()) s += "  <" + e.during + ">";
    return s;
}

std::vector<JournalEntry> calls_named(const std::string &name) {
    std::vector<JournalEntry> out;
    for (const JournalEntry &e : world().journal)
        if (e.call == name) out.push_back(e);
    return out;
}

std::string ScenarioError::text() const {
    std::string s = file;
    // A line of 0 or less means no line is known, giving "file: message" instead of "file:12:
    // message".
    if (line > 0) s += ":" + std::to_string(line);
    return s + ": " + message;
}

}  // namespace hwhost

// ---- free functions: debug line and log

OAPIFUNC char *oapiDebugString() {
    HW_NOTE(nullptr, "oapiDebugString");
    return hwhost::world().debug;
}

OAPIFUNC void oapiWriteLog(char *line) {
    HW_NOTE(nullptr, "oapiWriteLog", "\"%s\"", line ? line : "");
    hwhost::write_log(line ? line : "");
}
