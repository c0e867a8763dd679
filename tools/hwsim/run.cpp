// hwsim run: runs a scenario headless, applies a key script, shows what the
// modules show (debug line, log, message boxes, HUD text) whenever it changes,
// and saves the resulting scenario only where --save says.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commands.h"
#include "flight_watch.h"
#include "hwhost/control.h"
#include "key_apply.h"
#include "options.h"
#include "platform/loader.h"
#include "platform/paths.h"
#include "replay_meshes.h"
#include "replay_page.h"
#include "replay_record.h"
#include "run_csv.h"
#include "run_keys.h"
#include "sequence_watch.h"
#include "vessel_extras.h"
#include "vessel_summary.h"

namespace hwsim {

namespace {

struct Options {
    std::string scenario, keys, save, root;
    long frames = 100;
    double dt = 0.05;
    bool trace = false;
    bool show = false;    // the vessel summaries after loading
    std::string csv;      // --csv OUT: a row per frame
    bool strict = false;  // a class without configuration is an error
    std::string replay;   // --replay OUT: the page of the run
    std::string meshes;   // --meshes-at FRAME:OUT: the posed meshes at a frame
    long meshes_frame = -1;
};

// The most frames a run takes: a day and more at the default frame length.
constexpr long kMaxFrames = 1000000000;

bool parse_seconds(const char *text, double &out) {
    char *end = nullptr;
    double v = std::strtod(text, &end);
    if (!*text || *end || !(v > 0) || v > 1e6) return false;
    out = v;
    return true;
}

const Option<Options> kRunOptions[] = {
    {"--frames", "N", "the number of frames (default 100, at most 1000000000)",
     [](Options &o, const char *v, std::string &error) {
         if (whole_number(v, 0, kMaxFrames, o.frames)) return true;
         error = "--frames wants a whole number from 0 to " + std::to_string(kMaxFrames) +
                 ", not \"" + std::string(v) + "\"";
         return false;
     }},
    {"--dt", "S", "the seconds of a frame (default 0.05)",
     [](Options &o, const char *v, std::string &error) {
         if (parse_seconds(v, o.dt)) return true;
         error = "--dt wants a positive number of seconds, not \"" + std::string(v) + "\"";
         return false;
     }},
    {"--keys", "FILE",
     "applies a key script: lines \"FRAME ACTION ARGUMENT\",\n"
     "e.g. \"12 press Shift+Numpad4\", with the actions press, hold and\n"
     "release (keys: J, Space, Numpad4... or the simulator's OAPI_KEY_\n"
     "names without the prefix, ADD, DECIMAL...), command LABEL, click\n"
     "ID (a control of the dialog opened last), vc ID (cockpit\n"
     "position) and focus NAME; an action that cannot be done ends\n"
     "the run with exit code 1; actions after the last frame are said\n"
     "and not done",
     [](Options &o, const char *v, std::string &) {
         o.keys = v;
         return true;
     }},
    {"--save", "OUT", "writes the scenario at the end to OUT",
     [](Options &o, const char *v, std::string &) {
         o.save = v;
         return true;
     }},
    {"--trace", nullptr, "also prints every call the modules make",
     [](Options &o, const char *, std::string &) { return o.trace = true; }},
    {"--root", "DIR", "the simulator root (default: the current folder)",
     [](Options &o, const char *v, std::string &) {
         o.root = v;
         return true;
     }},
    {"--show", nullptr,
     "prints, after loading, what the host holds for each vessel\n"
     "(mass, size, thrusters by group, meshes, docks, attachments,\n"
     "aerodynamic elements, its flight state, and the sequences\n"
     "with their keys, run states and positions)",
     [](Options &o, const char *, std::string &) { return o.show = true; }},
    {"--csv", "OUT",
     "writes one row per frame: the time, the keys pressed, and for\n"
     "every vessel its position and velocity (relative to its\n"
     "reference body), empty mass, propellant, its flight (NAME.mass,\n"
     ".alt, .airspeed, .mach, .dynp, .aoa, .wx .wy .wz in deg/s,\n"
     ".main, .retro, .hover levels, .landed 0 or 1), sequence states\n"
     "and positions and attachment states (1 joined, 0 free), and for a\n"
     "vessel of a module without sequences its animation states\n"
     "(NAME.anim0 ...); hwsim plot draws it",
     [](Options &o, const char *v, std::string &) {
         o.csv = v;
         return true;
     }},
    {"--replay", "OUT",
     "writes the run as one page to open in a browser (offline):\n"
     "the vessels in 3D as the host posed them, frame by frame, with\n"
     "a timeline, marks and a plot of the CSV columns",
     [](Options &o, const char *v, std::string &) {
         o.replay = v;
         return true;
     }},
    {"--meshes-at", "FRAME:OUT",
     "writes every vessel's meshes as posed at the end of FRAME\n"
     "(0: as loaded) to OUT, in JSON",
     [](Options &o, const char *v, std::string &error) {
         if (parse_meshes_at(v, o.meshes_frame, o.meshes)) return true;
         error = "--meshes-at wants FRAME:OUT, not \"" + std::string(v) + "\"";
         return false;
     }},
    {"--strict", nullptr,
     "a ship whose class has no class configuration is an error, as\n"
     "in the simulator (without it such a ship runs as a passive\n"
     "vessel that keeps its place and its lines, with a warning)",
     [](Options &o, const char *, std::string &) { return o.strict = true; }},
};

}  // namespace

void run_usage(std::FILE *out) {
    print_usage(
        out, "usage: hwsim run SCENARIO", kRunOptions,
        "Runs SCENARIO (a path, or a name under Scenarios/, .scn may be left out) in the\n"
        "simulator root for N frames of S seconds. Prints the debug line, log lines,\n"
        "message boxes and HUD text when they change, and a line when a sequence\n"
        "starts, stops or turns (from the vessel's saved SEQ lines:\n"
        "\"[frame 12] Tug1 seq 0: state 1 -> 2 at 1.0000\") and when a vessel touches\n"
        "down, comes to rest, lifts off or empties a tank (\"[frame 80] Tug1 touchdown at\n"
        "2.1 m/s\", \"... landed\", \"... lifted off\", \"... tank 0 empty\").\n",
        "Nothing is written but Orbiter.log and the OUT files. FILE, OUT and a SCENARIO path are\n"
        "taken from the current folder, also with --root.\n");
}

namespace {

bool parse_args(int argc, char **argv, Options &o, std::string &error) {
    std::vector<std::string> operands;
    if (!read_options(kRunOptions, argc, argv, o, operands, error)) return false;
    if (operands.empty()) {
        error = "no scenario given";
        return false;
    }
    if (operands.size() > 1) {
        error = "unexpected argument \"" + operands[1] + "\" (one scenario only)";
        return false;
    }
    o.scenario = operands[0];
    return true;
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

namespace {

// The arguments and the key script; on a fault the exit code (2), else 0.
int prepare(int argc, char **argv, Options &o, std::vector<KeyAction> &keys) {
    std::string error;
    if (!parse_args(argc, argv, o, error)) {
        report("run", error);
        run_usage(stderr);
        return 2;
    }
    if (!o.keys.empty() && !read_key_script(o.keys, keys, error)) {
        report("run", error);
        return 2;
    }
    if (o.meshes_frame > o.frames) {
        report("run", "--meshes-at " + std::to_string(o.meshes_frame) +
                          " is after the last frame (" + std::to_string(o.frames) + ")");
        return 2;
    }
    if (!o.replay.empty() && !replay_page_built()) {
        report("run", "--replay: " + replay_page_missing());
        return 1;
    }
    // Actions the run never reaches are said (a shorter run may be meant).
    const KeyAction *late = nullptr;
    size_t more = 0;
    for (const KeyAction &a : keys) {
        if (a.frame <= o.frames) continue;
        if (late)
            ++more;
        else
            late = &a;
    }
    if (late)
        report("run", o.keys + ":" + std::to_string(late->line) + ": frame " +
                          std::to_string(late->frame) + " is after the run's last frame " +
                          std::to_string(o.frames) + " (--frames): the action is not done" +
                          (more ? " (nor " + std::to_string(more) + " after it)" : ""));
    return 0;
}

// Into the simulator root: the modules of the build tree are found, and the
// user's own paths stay where the user named them. False when the root
// cannot be entered.
bool enter_root(Options &o) {
    std::string dir = executable_dir();
    if (!dir.empty()) hw_platform_add_search_dir((dir + "/..").c_str());  // <build>/modules
    hwhost::set_fatal_handler(fatal_error);
    if (o.root.empty()) return true;
    o.save = from_here(o.save);
    o.csv = from_here(o.csv);
    o.replay = from_here(o.replay);
    o.meshes = from_here(o.meshes);
    std::string here = find_scenario(o.scenario);
    if (hw::path_exists(hw::resolve_path(here.c_str()).c_str()))
        o.scenario = from_here(hw::resolve_path(here.c_str()));
    if (hwhost::set_root(o.root)) return true;
    report("run", "cannot enter the simulator root \"" + o.root + "\"");
    return false;
}

// The posed meshes, when --meshes-at names this frame; false when they cannot be written.
bool meshes_at(const Options &o, long frame) {
    std::string error;
    if (frame != o.meshes_frame || write_posed_meshes(o.meshes, frame, error)) return true;
    report("run", error);
    return false;
}

// The page of the run where --replay says; the exit code.
int write_replay(const Options &o, const ReplayRecord &replay, const std::string &csv) {
    std::string error;
    if (write_replay_page(o.replay, replay.json(o.scenario, csv), error)) {
        std::printf("replay page %s\n", o.replay.c_str());
        return 0;
    }
    report("run", error);
    return 1;
}

// The frames with the script's actions; false when an action cannot be done.
bool run_frames(const Options &o, const std::vector<KeyAction> &keys, Watcher &watch,
                SequenceWatch &sequences, FlightWatch &flights, RunCsv &csv,
                ReplayRecord *replay) {
    std::string error;
    if (!meshes_at(o, 0)) return false;
    for (long f = 1; f <= o.frames; ++f) {
        char when[32];
        std::snprintf(when, sizeof when, "[frame %ld]", f);
        bool done = apply_keys(keys, o.keys, f, true, error);
        if (done) {
            hwhost::step(o.dt);
            done = apply_keys(keys, o.keys, f, false, error);
        }
        watch.show(when);
        if (!done) {
            report("run", error);
            return false;
        }
        csv.row(hwhost::sim_time(), keys_pressed(keys, f));
        if (replay) replay->look(f, hwhost::sim_time(), keys_pressed(keys, f));
        if (!meshes_at(o, f)) return false;
        sequences.look(when, stdout);
        flights.look(when, stdout);
        if (o.frames >= 1000 && f % (o.frames / 10) == 0)  // long runs: every tenth
            std::fprintf(stderr, "hwsim run: frame %ld of %ld\n", f, o.frames);
    }
    return true;
}

// The scenario saved where --save says; the exit code.
int save(const Options &o) {
    if (o.save.empty()) return 0;
    std::string error;
    if (!hwhost::save_scenario(o.save, &error)) {
        report("run", error);
        return 1;
    }
    std::printf("saved %s\n", o.save.c_str());
    return 0;
}

}  // namespace

int run_main(int argc, char **argv) {
    Options o;
    std::vector<KeyAction> keys;
    if (int status = prepare(argc, argv, o, keys)) return status;
    if (!enter_root(o)) return 1;
    hwhost::set_journal_enabled(o.trace);  // a long run without --trace keeps no journal

    static Watcher watch(o.trace);
    g_watch = &watch;
    std::atexit(show_at_exit);
    hwhost::ScenarioError err;
    std::string scenario = find_scenario(o.scenario);
    if (!hwhost::load_scenario(scenario, &err, o.strict)) {
        watch.show("[load]");
        report("run", err.text());
        return 1;
    }
    watch.show("[load]");
    SequenceWatch sequences;
    sequences.look("[load]", stdout);
    FlightWatch flights;
    flights.look("[load]", stdout);
    RunCsv csv;
    std::string error, csv_text;
    std::unique_ptr<ReplayRecord> replay;
    if (!o.replay.empty()) replay = std::make_unique<ReplayRecord>();
    if ((!o.csv.empty() || replay) && !csv.open(o.csv, error, replay ? &csv_text : nullptr)) {
        report("run", error);
        return 1;
    }
    csv.row(hwhost::sim_time(), "");
    if (replay) replay->look(0, hwhost::sim_time(), "");
    if (o.show) {
        for (hwhost::Vessel *v : hwhost::vessels()) {
            print_vessel_summary(*v, stdout);
            print_flight_state(*v, stdout);
            print_vessel_extras(*v, stdout);
            print_sequences(*v, stdout);
        }
        print_cockpit(hwhost::cockpit(), stdout);
    }
    // A run cut short by its script saves nothing: OUT and CSV keep what they held.
    const bool ran = run_frames(o, keys, watch, sequences, flights, csv, replay.get());
    int status = ran ? save(o) : 1;
    if (!ran) {
        csv.abandon();  // a failed run's rows do not replace an earlier table
    } else if (!csv.close(error)) {
        report("run", error);
        status = 1;
    }
    // A vessel a module asked for and did not get: the simulator would have
    // ended the run, so the run does not count as done.
    for (const std::string &why : hwhost::refused_vessels()) {
        report("run", "a vessel was not made: " + why);
        status = 1;
    }
    if (replay && status == 0) status = write_replay(o, *replay, csv_text);
    hwhost::end_run();
    watch.show("[end]");
    g_watch = nullptr;
    hwhost::reset();
    return status;
}

}  // namespace hwsim
