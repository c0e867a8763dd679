// hwsim run: runs a scenario headless, applies a key script, shows what the
// modules show (debug line, log, message boxes, HUD text) whenever it changes,
// and saves the resulting scenario only where --save says.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"
#include "hwhost/control.h"
#include "platform/loader.h"
#include "platform/paths.h"
#include "run_keys.h"
#include "sequence_watch.h"
#include "vessel_extras.h"
#include "vessel_summary.h"

namespace hwsim {

const char *const kRunUsage =
    "usage: hwsim run SCENARIO [--frames N] [--dt S] [--keys FILE] [--save OUT] [--trace]\n"
    "                          [--root DIR] [--show]\n"
    "Runs SCENARIO (a path, or a name under Scenarios/, .scn may be left out) in the\n"
    "simulator root (the current folder, or DIR) for N frames (default 100) of S seconds\n"
    "(default 0.05). Prints the debug line, log lines, message boxes and HUD text when\n"
    "they change, and a line when a sequence starts, stops or turns (from the vessel's\n"
    "saved SEQ lines: \"[frame 12] Tug1 seq 0: state 1 -> 2 at 1.0000\"); --trace\n"
    "also prints every call the modules make. --keys applies a key script: lines\n"
    "\"FRAME ACTION ARGUMENT\", e.g. \"12 press Shift+Numpad4\", with the actions\n"
    "press, hold and release (keys), command LABEL, click ID (a control of the\n"
    "dialog opened last), vc ID (cockpit position) and focus NAME.\n"
    "--save writes the scenario at the end to OUT; nothing else is written but Orbiter.log.\n"
    "FILE, OUT and a SCENARIO path are taken from the current folder, also with --root.\n"
    "--show prints, after loading, what the host holds for each vessel (mass, size,\n"
    "thrusters by group, meshes, docks, attachments, aerodynamic elements, and the\n"
    "sequences with their keys, run states and positions).\n";

namespace {

struct Options {
    std::string scenario, keys, save, root;
    long frames = 100;
    double dt = 0.05;
    bool trace = false;
    bool show = false;  // the vessel summaries after loading
};

bool parse_number(const char *text, long &out) {
    char *end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (!*text || *end || v < 0) return false;
    out = v;
    return true;
}

bool parse_seconds(const char *text, double &out) {
    char *end = nullptr;
    double v = std::strtod(text, &end);
    if (!*text || *end || !(v > 0) || v > 1e6) return false;
    out = v;
    return true;
}

// Options that take a value, by name.
bool take_option(Options &o, const std::string &name, const char *value, std::string &error) {
    if (name == "--frames") {
        if (parse_number(value, o.frames)) return true;
        error = "--frames wants a whole number, not \"" + std::string(value) + "\"";
    } else if (name == "--dt") {
        if (parse_seconds(value, o.dt)) return true;
        error = "--dt wants a positive number of seconds, not \"" + std::string(value) + "\"";
    } else if (name == "--keys") {
        o.keys = value;
        return true;
    } else if (name == "--save") {
        o.save = value;
        return true;
    } else if (name == "--root") {
        o.root = value;
        return true;
    } else {
        error = "unknown argument \"" + name + "\"";
    }
    return false;
}

bool parse_args(int argc, char **argv, Options &o, std::string &error) {
    for (int i = 0; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--trace") {
            o.trace = true;
        } else if (a == "--show") {
            o.show = true;
        } else if (a.rfind("--", 0) == 0) {
            if (a != "--frames" && a != "--dt" && a != "--keys" && a != "--save" && a != "--root") {
                error = "unknown argument \"" + a + "\"";
                return false;
            }
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            if (!take_option(o, a, argv[++i], error)) return false;
        } else if (o.scenario.empty()) {
            o.scenario = a;
        } else {
            error = "unexpected argument \"" + a + "\" (one scenario only)";
            return false;
        }
    }
    if (o.scenario.empty()) error = "no scenario given";
    return error.empty();
}

// The scenario file: as given, else under Scenarios/, with or without .scn.
std::string find_scenario(const std::string &name) {
    for (const std::string &c :
         {name, name + ".scn", "Scenarios/" + name, "Scenarios/" + name + ".scn"}) {
        std::string p = hw::resolve_path(c.c_str());
        if (hw::is_file(p.c_str())) return c;
    }
    return name;
}

// A path the user typed, made to stay valid once the simulator root is entered.
std::string from_here(const std::string &path) {
    if (path.empty()) return path;
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? path : p.string();
}

// Prints what changed since the last look.
class Watcher {
  public:
    explicit Watcher(bool trace) : trace_(trace) {}
    void show(const char *when) {
        using namespace hwhost;
        if (trace_) {
            for (const JournalEntry &e : journal())
                std::printf("%s call: %s\n", when, format_entry(e).c_str());
            clear_journal();
        }
        const auto &log = log_lines();
        for (; log_seen_ < log.size(); ++log_seen_)
            std::printf("%s log: %s\n", when, log[log_seen_].c_str());
        const auto &boxes = message_boxes();
        for (; boxes_seen_ < boxes.size(); ++boxes_seen_)
            std::printf("%s message box: %s: %s\n", when, boxes[boxes_seen_].caption.c_str(),
                        boxes[boxes_seen_].text.c_str());
        std::string debug = debug_line();
        if (debug != debug_) {
            std::printf("%s debug: %s\n", when, debug.c_str());
            debug_ = debug;
        }
        if (!same_hud(hud_text())) {
            hud_ = hud_text();
            for (const HudText &t : hud_)
                std::printf("%s hud: (%d,%d) %s\n", when, t.x, t.y, t.text.c_str());
        }
    }

  private:
    bool same_hud(const std::vector<hwhost::HudText> &now) const {
        if (now.size() != hud_.size()) return false;
        for (size_t i = 0; i < now.size(); ++i)
            if (now[i].x != hud_[i].x || now[i].y != hud_[i].y || now[i].text != hud_[i].text)
                return false;
        return true;
    }
    bool trace_;
    size_t log_seen_ = 0, boxes_seen_ = 0;
    std::string debug_;
    std::vector<hwhost::HudText> hud_;
};

// The script's other actions, before the frame.
void apply_other(const KeyAction &a) {
    switch (a.kind) {
        case KeyAction::COMMAND:
            if (!hwhost::invoke_command(a.text))
                report("run", "line " + std::to_string(a.line) + ": no command \"" + a.text + "\"");
            break;
        case KeyAction::CLICK: {
            std::vector<hwhost::Dialog *> open = hwhost::open_dialogs();
            if (open.empty())
                report("run", "line " + std::to_string(a.line) + ": no dialog open to click in");
            else
                hwhost::press_control(open.back()->hwnd, a.id);
            break;
        }
        case KeyAction::VC:
            hwhost::load_vc(a.id);
            break;
        case KeyAction::FOCUS:
            if (hwhost::Vessel *v = hwhost::find_vessel(a.text))
                hwhost::set_focus(v);
            else
                report("run", "line " + std::to_string(a.line) + ": no vessel \"" + a.text + "\"");
            break;
        default:
            break;
    }
}

void apply_keys(const std::vector<KeyAction> &actions, long frame, bool before) {
    for (const KeyAction &a : actions) {
        if (a.frame != frame) continue;
        bool key =
            a.kind == KeyAction::PRESS || a.kind == KeyAction::HOLD || a.kind == KeyAction::RELEASE;
        if (!key) {
            if (before) apply_other(a);
            continue;
        }
        bool down_now = before && a.kind != KeyAction::RELEASE;
        bool up_now =
            (before && a.kind == KeyAction::RELEASE) || (!before && a.kind == KeyAction::PRESS);
        if (down_now) {
            for (unsigned m : a.modifiers) hwhost::key_event(m, true);
            hwhost::key_event(a.key, true);
        } else if (up_now) {
            hwhost::key_event(a.key, false);
            for (unsigned m : a.modifiers) hwhost::key_event(m, false);
        }
    }
}

// A module may end the process itself (a vessel without definition file does);
// what the world recorded up to then is still shown.
Watcher *g_watch = nullptr;
void show_at_exit() {
    if (g_watch) g_watch->show("[exit]");
    std::fflush(stdout);
}

void fatal_error(const std::string &message) {
    report("run", message);
    std::exit(1);
}

}  // namespace

int run_main(int argc, char **argv) {
    Options o;
    std::string error;
    if (!parse_args(argc, argv, o, error)) {
        report("run", error);
        std::fputs(kRunUsage, stderr);
        return 2;
    }
    std::vector<KeyAction> keys;
    if (!o.keys.empty() && !read_key_script(o.keys, keys, error)) {
        report("run", error);
        return 2;
    }
    std::string dir = executable_dir();
    if (!dir.empty()) hw_platform_add_search_dir((dir + "/..").c_str());  // <build>/modules
    hwhost::set_fatal_handler(fatal_error);
    if (!o.root.empty()) {
        // The user's own files stay where the user named them.
        o.save = from_here(o.save);
        std::string here = find_scenario(o.scenario);
        if (hw::path_exists(hw::resolve_path(here.c_str()).c_str()))
            o.scenario = from_here(hw::resolve_path(here.c_str()));
    }
    if (!o.root.empty() && !hwhost::set_root(o.root)) {
        report("run", "cannot enter the simulator root \"" + o.root + "\"");
        return 1;
    }
    hwhost::set_journal_enabled(o.trace);  // a long run without --trace keeps no journal

    static Watcher watch(o.trace);
    g_watch = &watch;
    std::atexit(show_at_exit);
    hwhost::ScenarioError err;
    std::string scenario = find_scenario(o.scenario);
    if (!hwhost::load_scenario(scenario, &err)) {
        watch.show("[load]");
        report("run", err.text());
        return 1;
    }
    watch.show("[load]");
    SequenceWatch sequences;
    sequences.look("[load]", stdout);
    if (o.show) {
        for (hwhost::Vessel *v : hwhost::vessels()) {
            print_vessel_summary(*v, stdout);
            print_vessel_extras(*v, stdout);
            print_sequences(*v, stdout);
        }
        print_cockpit(hwhost::cockpit(), stdout);
    }
    for (long f = 1; f <= o.frames; ++f) {
        apply_keys(keys, f, true);
        hwhost::step(o.dt);
        apply_keys(keys, f, false);
        char when[32];
        std::snprintf(when, sizeof when, "[frame %ld]", f);
        watch.show(when);
        sequences.look(when, stdout);
        if (o.frames >= 1000 && f % (o.frames / 10) == 0)  // long runs: every tenth
            std::fprintf(stderr, "hwsim run: frame %ld of %ld\n", f, o.frames);
    }
    int status = 0;
    if (!o.save.empty()) {
        if (hwhost::save_scenario(o.save, &error))
            std::printf("saved %s\n", o.save.c_str());
        else
            report("run", error), status = 1;
    }
    hwhost::end_run();
    watch.show("[end]");
    g_watch = nullptr;
    hwhost::reset();
    return status;
}

}  // namespace hwsim
