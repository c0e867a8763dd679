// Driving the host world from tests and from hwsim: load and save scenarios,
// create vessels, step frames, press keys, invoke commands, press dialog
// controls, and read what modules did (journal, log, debug line, HUD text,
// message boxes, vessel state). Not for module code.
#ifndef HWHOST_CONTROL_H
#define HWHOST_CONTROL_H

#include <string>
#include <vector>

#include "hwhost/state.h"

namespace hwhost {

// Handles are the addresses of the records they stand for.
inline OBJHANDLE handle_of(Vessel *v) {
    return reinterpret_cast<OBJHANDLE>(v);
}
inline ATTACHMENTHANDLE handle_of(Attachment *a) {
    return reinterpret_cast<ATTACHMENTHANDLE>(a);
}

// ---- The run
// Ends the run as the simulator does at its end: closes the dialogs, ovcExit
// for every vessel (last first), then ExitModule and FreeLibrary for every
// module. What was recorded (journal, log, message boxes) stays readable.
OAPIFUNC void end_run();
// end_run(), then empties the world: no vessels, log, journal, commands or dialogs.
OAPIFUNC void reset();
// The simulator root (Config/, Meshes/, Scenarios/, modules/): the process's
// current folder becomes dir, since modules open their files relative to it.
OAPIFUNC bool set_root(const std::string &dir);

// A critical error (a vessel class without class configuration file) is logged,
// then the handler runs; the default prints the message to stderr and ends the
// process with exit code 1.
typedef void (*FatalHandler)(const std::string &message);
OAPIFUNC void set_fatal_handler(FatalHandler handler);

// ---- Scenarios
struct OAPIFUNC ScenarioError {
    std::string file;
    int line = 0;  // 0: not tied to a line
    std::string message;
    std::string text() const;  // "file:line: message"
};
// Loads a scenario file: checks its structure and every vessel class first,
// then creates the vessels (clbkSetClassCaps, then clbkLoadStateEx with the
// vessel's lines), sets the focus and calls clbkPostCreation. On an error
// nothing is created and err says where. A ship whose class has no class
// configuration runs as a passive vessel (see below), with a warning on stderr
// and in the log; strict refuses the scenario then, as the simulator does.
// A passive vessel has no module: it stands at the position, velocity and
// orientation of its lines (a landed one stays where it is) and its block is
// saved back as it came.
OAPIFUNC bool load_scenario(const std::string &path, ScenarioError *err, bool strict = false);
// The scenario text of the current world (description, environment, focus,
// ships with clbkSaveState, and the sections the loaded file had besides).
OAPIFUNC std::string scenario_text();
OAPIFUNC bool save_scenario(const std::string &path, std::string *err);
// The lines the vessel's clbkSaveState writes now ("ITEM value", without the
// indent), captured in memory: no file is written and nothing journalled.
OAPIFUNC std::vector<std::string> saved_state_lines(Vessel *v);
// The class configuration file of class cls, as vessel creation finds it;
// empty when there is none.
OAPIFUNC std::string class_config_file(const std::string &cls);
// The module the vessel was made by, as its class configuration names it;
// empty for a vessel of a class without module.
OAPIFUNC std::string module_name(const Vessel *v);

// ---- Vessels
// Creates a vessel of class cls through its module (as oapiCreateVesselEx does,
// outside any module call). Null when the module refuses it or has no module file.
OAPIFUNC Vessel *create_vessel(const std::string &name, const std::string &cls,
                               const VESSELSTATUS2 *status = nullptr);
OAPIFUNC Vessel *find_vessel(const std::string &name);
OAPIFUNC Vessel *vessel_of(OBJHANDLE h);  // null for a handle that is no vessel of the world
OAPIFUNC const std::vector<Vessel *> &vessels();
OAPIFUNC Vessel *focus();
OAPIFUNC void set_focus(Vessel *v);
// Calls clbkLoadVC(id) on the focus vessel; false when it has none or refuses.
OAPIFUNC bool load_vc(int id);
OAPIFUNC const Cockpit &cockpit();

// ---- Frames
// One frame, in the simulator's order: clbkPreStep of every vessel, motion,
// attached children placed at their parents' points, clbkPostStep of every
// vessel, the animation states applied to the meshes and vertex lists, then
// input to the focus vessel: clbkConsumeDirectKey with the held keys, and
// clbkConsumeBufferedKey for each queued key event (at most 10; the rest wait
// for the next frames), then clbkDrawHUD of the focus vessel.
OAPIFUNC void step(double dt);
OAPIFUNC double sim_time();
OAPIFUNC long frame_count();

// ---- Keys (scan codes, OAPI_KEY_*): input gathered now reaches the focus
// vessel at the end of the next frame. A key held over many frames gives one
// press event and one release event, never repeats.
// A queued press or release that sets the held state; a press of a key held
// already, or a release of one that is not, gives no event.
OAPIFUNC void key_event(DWORD key, bool down);
OAPIFUNC void set_key_held(DWORD key, bool held);  // the held state only, without a buffered event
OAPIFUNC const char *key_state();                  // 256 bytes, bit 7 = held

// ---- What the modules showed
OAPIFUNC const std::vector<HudText> &hud_text();  // drawn in the last frame
OAPIFUNC std::string debug_line();                // at most 255 characters
OAPIFUNC const std::vector<std::string> &log_lines();
// Why each vessel a module asked for (oapiCreateVesselEx) was not made, in
// order: the simulator would have ended the run there.
OAPIFUNC const std::vector<std::string> &refused_vessels();
OAPIFUNC const std::vector<MessageBoxRecord> &message_boxes();

// ---- The journal of module calls
OAPIFUNC const std::vector<JournalEntry> &journal();
OAPIFUNC void clear_journal();
// Off: nothing is recorded (the per-frame benchmark measures the loop alone).
OAPIFUNC void set_journal_enabled(bool on);
OAPIFUNC bool journal_enabled();

// ---- The flight model
// On: no body pulls, no air and no ground; vessels move under their own
// forces alone (for tests of motion that state they need no gravity). Off
// after reset.
OAPIFUNC void set_free_space(bool on);
OAPIFUNC std::string format_entry(const JournalEntry &e);  // "[Vessel] Call(args)  <during>"
// The entries whose call is name, in order.
OAPIFUNC std::vector<JournalEntry> calls_named(const std::string &name);

// ---- Commands and dialogs
OAPIFUNC const std::vector<Command> &commands();
OAPIFUNC bool invoke_command(const std::string &label);  // false: no such command
OAPIFUNC std::vector<Dialog *> open_dialogs();
OAPIFUNC Dialog *dialog(HWND hwnd);
// Sends WM_COMMAND with MAKEWPARAM(id, BN_CLICKED) to the dialog procedure.
OAPIFUNC INT_PTR press_control(HWND hwnd, int id);
OAPIFUNC INT_PTR send_message(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

// ---- Meshes of the global registry (mesh files themselves: hwhost/mesh.h)
OAPIFUNC const Mesh *find_mesh(const std::string &name);
OAPIFUNC const std::vector<std::unique_ptr<Mesh>> &meshes();

}  // namespace hwhost

#endif  // HWHOST_CONTROL_H
