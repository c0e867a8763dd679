// hwsim view: one vessel at rest with each of its sequences played from one
// end to the other and back in turn, by a key script made here from the
// sequences' keys, written as the replay page.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "commands.h"
#include "hwhost/control.h"
#include "key_apply.h"
#include "options.h"
#include "platform/loader.h"
#include "platform/paths.h"
#include "replay_page.h"
#include "replay_record.h"
#include "run_csv.h"
#include "run_keys.h"
#include "sequence_watch.h"

namespace hwsim {

namespace {

struct Options {
    std::string target, html, root;
    double dt = 0.05;
};

// Frames at rest before the first sequence and after each run of one.
const long kRestFrames = 10;
// A sequence slower than this is played for this long only.
const double kLongestRun = 60;  // s

const Option<Options> kViewOptions[] = {
    {"--html", "OUT", "the page to write (needed)",
     [](Options &o, const char *v, std::string &) {
         o.html = v;
         return true;
     }},
    {"--dt", "S", "the seconds of a frame (default 0.05)",
     [](Options &o, const char *v, std::string &error) {
         char *end = nullptr;
         o.dt = std::strtod(v, &end);
         if (*v && !*end && o.dt > 0 && o.dt <= 10) return true;
         error = "--dt wants a number of seconds up to 10, not \"" + std::string(v) + "\"";
         return false;
     }},
    {"--root", "DIR", "the simulator root (default: the current folder)",
     [](Options &o, const char *v, std::string &) {
         o.root = v;
         return true;
     }},
};

// A path the user typed, made to stay valid once the simulator root is entered.
std::string from_here(const std::string &path) {
    std::error_code ec;
    std::filesystem::path p = std::filesystem::absolute(path, ec);
    return ec ? path : p.string();
}

// A scenario (as run finds one) or a definition file.
bool is_scenario(const std::string &target, std::string &path) {
    for (const std::string &c :
         {target, target + ".scn", "Scenarios/" + target, "Scenarios/" + target + ".scn"}) {
        std::string p = hw::resolve_path(c.c_str());
        if (hw::is_file(p.c_str()) && p.size() > 4 && p.compare(p.size() - 4, 4, ".scn") == 0) {
            path = p;
            return true;
        }
    }
    return false;
}

// The class whose class configuration is `file`: its path under
// Config/Vessels (or Config) without ".cfg", as a ship line names it.
std::string class_of(const std::string &file) {
    std::string p = file;
    for (char &c : p)
        if (c == '\\') c = '/';
    std::string lower = p;
    for (char &c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    for (const char *head : {"config/vessels/", "config/"}) {
        size_t at = lower.find(head);
        if (at != std::string::npos) {
            p = p.substr(at + std::string(head).size());
            break;
        }
    }
    if (p.size() > 4 && p.compare(p.size() - 4, 4, ".cfg") == 0) p.resize(p.size() - 4);
    for (char &c : p)
        if (c == '/') c = '\\';
    return p;
}

// The world: the scenario, or one vessel of the file's class. False with the error.
bool load(const Options &o, std::string &title, std::string &error) {
    std::string scenario;
    if (is_scenario(o.target, scenario)) {
        hwhost::ScenarioError err;
        title = o.target;
        if (hwhost::load_scenario(scenario, &err)) return true;
        error = err.text();
        return false;
    }
    if (!hw::is_file(hw::resolve_path(o.target.c_str()).c_str())) {
        error = "no scenario or definition file \"" + o.target + "\"";
        return false;
    }
    title = class_of(o.target);
    if (hwhost::class_config_file(title).empty()) {
        error = o.target + ": no vessel class \"" + title +
                "\" has it as its class configuration (it must lie under Config/)";
        return false;
    }
    hwhost::Vessel *v = hwhost::create_vessel(title, title);
    if (!v) {
        error = o.target + ": the class \"" + title + "\" made no vessel";
        return false;
    }
    hwhost::set_focus(v);
    return true;
}

// The script: each keyed sequence of the focus vessel pressed, left to run
// to its end, pressed again to run back, then the next. `frames` is the run's length.
std::vector<KeyAction> play_each_sequence(hwhost::Vessel &v, double dt, long &frames) {
    std::vector<KeyAction> actions;
    frames = kRestFrames;
    kxhdll_general general{};
    kxhdll_data data{};
    if (!read_sequences(v, general, data)) return actions;
    for (int i = 0; i < general.anim_count; ++i) {
        const kxhdll_animinfo &a = data.anim[i];
        const unsigned key = unsigned(a.key) & 0xFF, modifier = (unsigned(a.key) >> 8) & 0xFF;
        const char *why = a.no_key || key == 0 ? "no key" : !(a.speed > 0) ? "no speed" : nullptr;
        for (int j = 0; j < general.arm_count && !why; ++j)
            if (data.arm[j].seq == i) why = "an arm joint (its keys move it in arm mode)";
        if (why) {
            std::printf("sequence %d: %s, not played\n", i, why);
            continue;
        }
        const double seconds = std::min(1 / a.speed, kLongestRun);
        const long run = long(std::ceil(seconds / dt)) + 2;
        std::vector<unsigned> mods;
        if (modifier) mods.push_back(modifier);
        for (int leg = 0; leg < 2; ++leg) {
            actions.push_back({frames + 1, KeyAction::PRESS, key, mods, 0, "", 0});
            frames += run + kRestFrames;
            // A pausable sequence at rest runs back with Left Ctrl; a repeating
            // one stops on the second press; a plain one turns on it.
            if (a.pause && !a.repeat) mods.push_back(key_code("Ctrl"));
        }
        std::printf("sequence %d: %s and back, %.4g s each way\n", i, key_name(key).c_str(),
                    seconds);
    }
    return actions;
}

}  // namespace

void view_usage(std::FILE *out) {
    print_usage(out, "usage: hwsim view FILE|SCENARIO", kViewOptions,
                "Writes the replay page of one vessel at rest: the vessel of the definition\n"
                "file FILE (a class configuration under Config/), or the focus vessel of\n"
                "SCENARIO, with each of its sequences played by its key from one end to the\n"
                "other and back, one after the other.\n",
                "Sequences without a key are not played. OUT is taken from the current folder,\n"
                "also with --root.\n");
}

namespace {

// The arguments, and into the simulator root; the exit code on a fault, else 0.
int prepare(int argc, char **argv, Options &o) {
    std::vector<std::string> operands;
    std::string error;
    if (!read_options(kViewOptions, argc, argv, o, operands, error) || operands.size() != 1 ||
        o.html.empty()) {
        report("view", !error.empty()         ? error
                       : operands.size() != 1 ? "one definition file or scenario, please"
                                              : "no --html OUT given");
        view_usage(stderr);
        return 2;
    }
    if (!replay_page_built()) {
        report("view", replay_page_missing());
        return 1;
    }
    o.target = operands[0];
    std::string dir = executable_dir();
    if (!dir.empty()) hw_platform_add_search_dir((dir + "/..").c_str());  // <build>/modules
    if (o.root.empty()) return 0;
    o.html = from_here(o.html);
    if (hw::path_exists(hw::resolve_path(o.target.c_str()).c_str()))
        o.target = from_here(hw::resolve_path(o.target.c_str()));
    if (hwhost::set_root(o.root)) return 0;
    report("view", "cannot enter the simulator root \"" + o.root + "\"");
    return 1;
}

// The script's frames, recorded, and the page written; false with the error.
bool record(const Options &o, const std::string &title, std::string &error) {
    long frames = 0;
    std::vector<KeyAction> keys = play_each_sequence(*hwhost::focus(), o.dt, frames);
    RunCsv csv;
    std::string csv_text;
    csv.open("", error, &csv_text);
    ReplayRecord replay;
    csv.row(hwhost::sim_time(), "");
    replay.look(0, hwhost::sim_time(), "");
    for (long f = 1; f <= frames; ++f) {
        // Key presses only: nothing the script does can fail.
        apply_keys(keys, "view", f, true, error);
        hwhost::step(o.dt);
        apply_keys(keys, "view", f, false, error);
        csv.row(hwhost::sim_time(), keys_pressed(keys, f));
        replay.look(f, hwhost::sim_time(), keys_pressed(keys, f));
    }
    csv.close(error);
    hwhost::end_run();
    if (!write_replay_page(o.html, replay.json(title, csv_text), error)) return false;
    std::printf("replay page %s, %ld frames\n", o.html.c_str(), frames);
    return true;
}

}  // namespace

int view_main(int argc, char **argv) {
    Options o;
    if (int status = prepare(argc, argv, o)) return status;
    hwhost::set_journal_enabled(false);
    std::string title, error;
    bool ok = load(o, title, error) && hwhost::focus();
    if (!ok && error.empty()) error = "no vessel to show";
    ok = ok && record(o, title, error);
    if (!ok) report("view", error);
    hwhost::reset();
    return ok ? 0 : 1;
}

}  // namespace hwsim
