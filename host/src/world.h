// The host's one world: everything the simulator keeps while it runs.
#ifndef HWHOST_WORLD_H
#define HWHOST_WORLD_H

#include <cstdarg>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "flight/bodies.h"
#include "hwhost/control.h"
#include "platform/read_file.h"

namespace hwhost {

// A loaded vessel module.
struct ModuleLib {
    std::string name;  // as the class configuration gives it
    HMODULE handle;
    VESSEL *(*ovcInit)(OBJHANDLE, int);
    void (*ovcExit)(VESSEL *);
    void (*ExitModule)(HINSTANCE);
};

// An open file of oapiOpenFile, or a scenario block handed to a vessel.
struct HostFile {
    enum Kind { CONFIG_IN, PLAIN_OUT, SCENARIO_IN, SCENARIO_OUT } kind;
    std::string path;
    std::vector<std::string> lines;  // CONFIG_IN: the file; SCENARIO_IN: the vessel's block
    size_t next = 0;                 // SCENARIO_IN: the next line to hand out
    std::string current;             // the line oapiReadScenario_nextline handed out last
    std::string *out = nullptr;      // SCENARIO_OUT: where lines go
    std::string text;                // PLAIN_OUT: written at close
};

// A section of a loaded scenario kept for saving: its lines as they were.
// A loose line between sections has no name and its one line.
// The longest scenario line the host reads, and so the longest it writes.
constexpr size_t kMaxScenarioLine = 1023;

struct KeptSection {
    std::string name;        // "DESC", "ENVIRONMENT", "CAMERA", "MFD", ...: the BEGIN_ word
    std::string begin, end;  // its BEGIN_ and END_ lines as they came
    std::vector<std::string> lines;
};

// The world's vessel records and the indexes that keep creating and finding
// a vessel as cheap at 30 000 vessels as at 10 (vessels join and leave through
// add_vessel and remove_vessel only). Each record lives until the world ends,
// so its address (its handle) never names another vessel.
struct VesselIndex {
    std::vector<std::unique_ptr<Vessel>> records;  // creation order
    // The records of the world's vessels: a handle is looked up here before
    // it is followed.
    std::unordered_set<const Vessel *> live;
    std::unordered_map<std::string, Vessel *> by_name;  // names are unique
    struct Folded {
        Vessel *first;  // the first made of the vessels with this name in any letter case
        int count;
    };
    std::unordered_map<std::string, Folded> by_folded;
};

struct World {
    std::vector<Vessel *> vessels;  // creation order
    VesselIndex index;
    // What the end of a frame has to do, so that it does not look at every
    // vessel for it: the vessels given an animation state since the meshes
    // last moved, and how many are marked for deletion.
    std::vector<Vessel *> animated;
    size_t deletions = 0;
    // The vessels that hold others on their points (each knows its place
    // here): only their trees are placed after motion.
    std::vector<Vessel *> holding;
    // What the frame walks, built again when the list changed: the vessels
    // and their callbacks (null: none, no module or a version 0 interface).
    std::vector<Vessel *> stepping;
    std::vector<VESSEL2 *> steps;
    bool stepping_stale = true;
    Vessel *focus = nullptr;
    std::vector<std::unique_ptr<ModuleLib>> modules;
    std::vector<std::unique_ptr<Mesh>> meshes;
    std::vector<Command> commands;
    DWORD next_command_id = 1;
    std::vector<std::unique_ptr<Dialog>> dialogs;
    uintptr_t next_dialog = 1;
    Cockpit cockpit;

    double simt = 0, simdt = 0, mjd = 51544.5;
    long frames = 0;
    char kstate[256] = {};
    std::vector<std::pair<DWORD, bool>> key_events;  // since the last frame
    std::vector<HudText> hud, hud_drawing;
    int hud_mode = HUD_ORBIT;  // the HUD the frames draw

    char debug[256] = {};
    std::vector<std::string> log;
    std::vector<std::string> refused_vessels;  // see refused_vessels() in control.h
    uint32_t rand_state = 1;                   // of oapiRand
    std::vector<MessageBoxRecord> boxes;
    std::vector<JournalEntry> journal;
    bool journal_on = true;
    const char *during = "";                  // the callback running now
    const ModuleLib *initialising = nullptr;  // the module whose InitModule runs

    std::vector<std::unique_ptr<HostFile>> files;  // open
    std::vector<std::shared_ptr<void>> retired;    // closed files and destroyed vessels
    std::vector<KeptSection> kept_sections;        // of the loaded scenario, in file order
    std::string focus_name;                        // as the scenario named it
    FatalHandler fatal = nullptr;
    std::vector<Vessel *> placing;  // the vessels still to place below an attachment tree's root
    bool free_space = false;        // see set_free_space
    // The bodies' axes at the date they were last worked out for (a few
    // bodies at a time: the frame asks for each at most once per date).
    struct Axes {
        const Body *body = nullptr;
        double mjd = 0;
        BodyAxes axes;
    };
    static constexpr size_t kAxesKept = 8;
    Axes axes[kAxesKept];
    size_t next_axes = 0;
    std::vector<std::string> unsupported_said;  // flight calls the host cannot honour, logged once
};

World &world();

// Records a module's call in the journal (vessel null for a free function);
// printf-style arguments. Through HW_NOTE the arguments (names, vectors as
// text) are worked out only while the journal is on: with it off a call on
// the interface costs one test.
void journal_note(const Vessel *v, const char *call);
void journal_note(const Vessel *v, const char *call, const char *fmt, ...)
    __attribute__((format(printf, 3, 4)));
#define HW_NOTE(...) (::hwhost::world().journal_on ? ::hwhost::journal_note(__VA_ARGS__) : void())
// The registry's mesh behind a handle, or null (mesh_store.cpp).
const Mesh *mesh_of(MESHHANDLE h);
// Moves every vessel's meshes and vertex lists to its animations' states (anim_update.cpp).
void update_animations();

// Text of a vector for the journal and scenario files.
std::string vec_text(const VECTOR3 &v);

// Appends a line to the log (the file and the in-memory list).
void write_log(const std::string &line);
// Logs a critical error and ends the run through the fatal handler.
void fatal(const std::string &message);

// The vessel record behind a handle, or null when it is none of the world's.
Vessel *vessel_from(OBJHANDLE h);
// The first vessel (in creation order) whose name is `name` in any letter case.
Vessel *vessel_named_in_any_case(const std::string &name);
// A fresh vessel record, owned by the world (see VesselIndex).
Vessel *new_vessel_record();
// A new vessel joins the world's list and indexes (after all others); a
// removed one leaves them.
void add_vessel(Vessel *v);
void remove_vessel(Vessel *v);

// Runs a module callback with the journal's "during" set to its name.
struct During {
    const char *saved;
    explicit During(const char *name) : saved(world().during) { world().during = name; }
    ~During() { world().during = saved; }
};

// Gives the focus to another vessel; both hear of it through clbkFocusChanged,
// the one that loses it first (objects.cpp).
void switch_focus(Vessel *to);

// Vessel creation through the class configuration and module (modules.cpp).
// A class without configuration file is fatal unless report is given, which
// then receives the message instead.
Vessel *make_vessel(const std::string &name, const std::string &cls, const VESSELSTATUS2 *vs,
                    std::string *report);
// Finds the class configuration file of cls; empty when there is none.
std::string class_config_path(const std::string &cls);
// The critical error of a vessel whose class has no class configuration file.
std::string missing_class_message(const std::string &name, const std::string &cls);
// The critical error of vessel `name` when its class configuration is missing,
// unreadable or too large, or "" when it was read (into lines, when given).
std::string class_config_problem(const std::string &name, const std::string &cls,
                                 std::vector<std::string> *lines = nullptr);
// Why vessels of class cls cannot be made (its module does not load), or ""
// when they can; loads the module on the way.
std::string class_module_problem(const std::string &cls);
// Why a class name that leaves the Config folder ("../../x") is refused.
std::string class_outside_message(const std::string &name, const std::string &cls);
// A passive vessel of a scenario's class without configuration: the host's
// default vessel, no module, no class capabilities. Null when the name is taken.
Vessel *make_passive_vessel(const std::string &name, const std::string &cls);
void destroy_vessel(Vessel *v);  // ovcExit and removal
void unload_modules();

// Placing attached children (vessel_attach.cpp).
void place_children();
void cut_parent_link(Vessel *child);
// Joins child point ca to parent point pa (the checks of AttachChild); false
// when refused. A loose join keeps the child's present orientation. The child
// moves at its parent's next update.
bool attach(Attachment *pa, Attachment *ca, bool loose);
// Places every vessel attached below v, parents before their children.
void place_tree(Vessel *v);
// The i-th point of v of the kind toparent, or null; and a point's index among its kind.
Attachment *point_of_kind(Vessel *v, bool toparent, int i);
int index_of_kind(const Attachment *a);

// Status record <-> vessel (status.cpp).
void apply_status(Vessel *v, const VESSELSTATUS2 *vs);
void fill_status(const Vessel *v, VESSELSTATUS2 *vs);
MATRIX3 rotation_from_euler(const VECTOR3 &arot);
VECTOR3 euler_from_rotation(const MATRIX3 &R);
// Rotation by `angle` (rad) about the unit vector k.
MATRIX3 axis_rotation(const VECTOR3 &k, double angle);

// Files (files.cpp): a new open file record, and the record behind a handle.
HostFile *open_host_file(HostFile::Kind kind, const std::string &path);
HostFile *host_file(FILEHANDLE f);
void close_host_file(HostFile *f);
inline FILEHANDLE file_handle(HostFile *f) {
    return reinterpret_cast<FILEHANDLE>(f);
}
// Reads a whole text file into lines (CR LF or LF); false when it cannot be
// opened or read, or is larger than the input limit; why (when given) says which.
bool read_lines(const std::string &path, std::vector<std::string> &lines,
                hw::ReadResult *why = nullptr);

// Dialogs (dialogs.cpp)
void close_all_dialogs();

}  // namespace hwhost

#endif  // HWHOST_WORLD_H
