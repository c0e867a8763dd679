// The host world's state, as tests and hwsim read it. Module code never sees
// this header: a module only has the handles of orbiter_api.h, which point to
// these records.
#ifndef HWHOST_STATE_H
#define HWHOST_STATE_H

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "hwhost/mesh.h"
#include "orbiter_api.h"

namespace hwhost {

struct Vessel;
struct ModuleLib;

struct Propellant {
    int id;
    double maxmass, mass, efficiency;  // kg, kg, -
    double flow = 0;                   // kg/s in the last frame
};

struct Thruster {
    int id;
    VECTOR3 pos, dir;
    double maxth, isp, isp_ref, p_ref;  // N, m/s, m/s, Pa
    Propellant *prop;                   // null: none
    double level;                       // permanent level, 0..1
    double once = 0;                    // added for the next frame only (the _SingleStep calls)
    double actual = 0;                  // the level acting in the last frame
};

struct ThrusterGroup {
    int id;
    THGROUP_TYPE type;
    std::vector<Thruster *> thrusters;
};

struct Exhaust {
    unsigned id;
    Thruster *thruster;
    double lscale, wscale;
    bool has_pos;  // the form with its own position and direction
    VECTOR3 pos, dir;
    SURFHANDLE tex;
};

// A mesh of the global registry ("Meshes/<name>.msh"), as its file holds it:
// the geometry at every animation's default state.
struct Mesh {
    std::string name;
    bool found;         // false: the file was missing (recorded, not fatal)
    std::string error;  // "file:line: why" when the file is no readable mesh, else ""
    MeshData data;      // no groups when missing or unreadable
    bool made = false;  // made by a module (oapiCreateMesh), not read from a file
    // The groups as the simulator's MESHGROUP records give them to modules
    // (oapiMeshGroup): views of data's vertices and indices, made on asking.
    // Each stays at its address while the mesh lives.
    std::vector<std::unique_ptr<MESHGROUP>> views;
};

struct MeshSlot {
    unsigned index;  // the vessel's mesh index
    Mesh *mesh;      // null when AddMesh was given null
    VECTOR3 ofs;
    WORD visibility;
    MeshData geometry;  // the vessel's own copy, moved by its animations
};

struct Attachment {
    int id;
    Vessel *owner;
    bool toparent;  // true: a point by which the owner hangs on a parent
    VECTOR3 pos, dir, rot;
    std::string name;  // the id text
    bool loose;
    Attachment *peer;  // the point of the other vessel it is joined to, or null
};

struct Dock {
    int id;
    VECTOR3 pos, dir, rot;
};

// A particle stream (exhaust contrail, vapour, re-entry plasma): nothing
// draws it here, but the vessel keeps it for tools (the 3D replay). Its
// level is its thruster's, or the module's double it points to.
struct ParticleStream {
    enum Kind { EXHAUST, PARTICLE, REENTRY } kind;
    int id;
    Thruster *thruster;   // EXHAUST: the thruster it follows
    bool has_pos;         // EXHAUST: its own position rather than the thruster's
    VECTOR3 pos, dir;     // vessel frame (PARTICLE: its direction)
    const double *level;  // PARTICLE: the module's level; null: the thruster's (or none)
    bool has_spec;        // false: the host's default stream
    PARTICLESTREAMSPEC particles;
};

struct AnimComponent {
    int id;
    double state0, state1;
    MGROUP_TRANSFORM::TYPE type;
    UINT mesh;  // the vessel's mesh index, or LOCALVERTEXLIST
    UINT *grp;  // as the module gave it (its own VECTOR3s, moved in place, for LOCALVERTEXLIST)
    UINT ngrp;
    std::vector<UINT> groups;  // the group numbers, copied (empty for LOCALVERTEXLIST)
    // Where the transform acts now: a parent's motion moves these too.
    VECTOR3 ref, axis, shift, scale;
    double angle;  // rad
    AnimComponent *parent;
    std::vector<AnimComponent *> children;
};

struct Animation {
    unsigned id;
    double default_state;  // the meshes as their files hold them show this state
    double state;          // as SetAnimation left it
    double applied;        // the state the meshes and vectors show now
    bool deleted;
    std::vector<std::unique_ptr<AnimComponent>> components;  // in insertion order
};

struct Airfoil {
    AIRFOIL_ORIENTATION align;
    VECTOR3 ref;
    AirfoilCoeffFuncEx func;
    void *context;
    double chord, area, aspect;
    double cl, cm, cd;  // what the function gave in the last frame
    // The other forms of the coefficient function (at most one of the three is set).
    AirfoilCoeffFunc plain_func = nullptr;
    AirfoilCoeffFuncEx2 force_func = nullptr;
    int id = 0;
};

struct ControlSurface {
    AIRCTRL_TYPE type;
    double area, dCl;
    VECTOR3 ref;
    int axis;
    UINT anim;
    double delay = 1.0;  // s from neutral to full deflection
    int id = 0;
};

// What the flight model keeps of a vessel from frame to frame besides its
// motion, and what the last frame found: the module's flight queries answer
// from here.
struct Body;
constexpr int kSurfaceTypes = 6;  // AIRCTRL_ELEVATOR .. AIRCTRL_RUDDERTRIM
struct FlightState {
    // Commands
    int attitude_mode = RCS_ROT;
    DWORD adc_mode = 0;  // bits of the surfaces the flight keys move
    DWORD navmodes = 0;  // NAVBIT_* of the active autopilots
    double hover_hold_alt = 0;
    bool hover_hold_terrain = false;
    double wheelbrake[2] = {0, 0}, wheelbrake_once[2] = {0, 0};  // left, right
    double surface_permanent[kSurfaceTypes] = {}, surface_once[kSurfaceTypes] = {};
    double surface_level[kSurfaceTypes] = {};  // where the surfaces stand now
    double trim_scale = 0;
    double default_isp = 5e4;  // m/s, for thrusters made without their own
    Propellant *default_prop = nullptr;
    LiftCoeffFunc lift_func = nullptr;
    VECTOR3 added_force{0, 0, 0}, added_torque{0, 0, 0};  // AddForce since the last frame
    int next_aero_id = 0;  // ids of airfoils and control surfaces (their handles are id + 1)

    // Found by the last frame (vessel frame unless said)
    const Body *body = nullptr;  // the reference body
    VECTOR3 weight{0, 0, 0}, thrust{0, 0, 0}, lift{0, 0, 0}, drag{0, 0, 0};
    VECTOR3 force{0, 0, 0}, torque{0, 0, 0}, angular_acc{0, 0, 0};
    double altitude = 0, lng = 0, lat = 0, radius = 0;
    VECTOR3 air_velocity{0, 0, 0};     // relative to the turning air, vessel frame
    VECTOR3 ground_velocity{0, 0, 0};  // relative to the turning surface, global axes
    bool in_atmosphere = false;
    double density = 0, pressure = 0, temperature = 0, sound_speed = 0;
    double mach = 0, dynamic_pressure = 0, aoa = 0, slip = 0;
    bool contact = false;
    bool two_body = false;  // the last frame was a two-body step (the orbit stabilisation)

    // Landed: the vessel's place on the turning surface.
    double land_lng = 0, land_lat = 0, land_heading = 0, land_alt = 0;  // rad, rad, rad, m
    MATRIX3 land_rot = identity();                                      // vessel -> planet-fixed
    double settle_time = 0, settle_sample = 0;  // the landing test: its run and last sample
    VECTOR3 settle_pos{0, 0, 0};
    bool lift_off = false;  // a force asks a landed vessel to fly from the next frame

    bool nonfinite_reported = false;

    // While a scenario block is read: what its lines set, applied after it.
    bool read_arot = false;
    std::vector<bool> tanks_listed;  // by tank index: a PRPLEVEL line set it
};

struct DragElement {
    const double *drag;  // read every frame
    double factor;
    VECTOR3 ref;
};

struct Camera {
    VECTOR3 offset{0, 0, 0}, direction{0, 0, 1};
    VECTOR3 shift_fwd{0, 0, 0}, shift_left{0, 0, 0}, shift_right{0, 0, 0};
};

struct Vessel {
    Vessel() = default;
    Vessel(const Vessel &) = delete;
    Vessel &operator=(const Vessel &) = delete;

    VESSEL *iface = nullptr;  // what the module's ovcInit returned
    bool deleting = false;
    bool animation_set = false;  // SetAnimation was called since the meshes last moved

    Attachment *parent_point = nullptr;      // the point by which it hangs on a parent, or null
    VECTOR3 pos{0, 0, 0}, vel{0, 0, 0};      // relative to the reference body, global axes
    MATRIX3 rot = identity();                // vessel frame -> global
    VECTOR3 vrot{0, 0, 0};                   // rad/s about the vessel's axes
    std::vector<DragElement> drag_elements;  // in the order they were made
    std::vector<Airfoil> airfoils;
    // What the frame's flight reads and writes besides, kept together with
    // the motion: a frame over tens of thousands of vessels then reads few
    // places of each record.
    int status = 0;  // 0 free flight, 1 landed
    double size = 1, empty_mass = 0;
    VECTOR3 pmi{0, 0, 0}, cross_sections{0, 0, 0}, rot_drag{0, 0, 0};
    VECTOR3 touchdown[3] = {{0, 0, 1}, {-1, 0, -1}, {1, 0, -1}};
    // Every contact point with its spring, damper and friction: the first
    // three are touchdown[] (nose, left, right), any more are hull points.
    std::vector<TOUCHDOWNVTX> contact_points;
    std::vector<std::unique_ptr<Propellant>> propellants;  // parts: owned, handles point here
    std::vector<std::unique_ptr<Thruster>> thrusters;
    FlightState flight;

    // How many vessels hang on its own points, and while there are any its
    // place in the world's list of holders.
    int children = 0;
    size_t holding_at = 0;

    std::string name, class_name;
    ModuleLib *module = nullptr;  // null: a class without module (host default vessel)
    bool own_iface = false;       // iface was made by the host
    int flightmodel = 1;
    std::string ref_body = "Earth";

    // Physical properties
    double friction_lng = 0.1, friction_lat = 0.5;  // the simulator's defaults
    double cw[4] = {0, 0, 0, 0};                    // z+, z-, x, y
    bool transponder = false;
    DWORD nav_radios = 0;
    double vis_limit = 0, spot_limit = 0;
    VECTOR3 albedo{1, 1, 1};
    double gravity_gradient_damping = 0;
    double wing_aspect = 0, wing_effectiveness = 0, max_wheelbrake_force = 0;
    double bank_moment_scale = 0, pitch_moment_scale = 0;  // the bank scale is the yaw's
    Camera camera;

    // More parts (owned; handles point at these records)
    std::vector<std::unique_ptr<ThrusterGroup>> groups;
    std::vector<std::unique_ptr<Exhaust>> exhausts;
    std::vector<MeshSlot> meshes;
    // A deque: a teardown deletes the points first to last, each from the front.
    std::deque<std::unique_ptr<Attachment>> attachments;
    std::vector<std::unique_ptr<Dock>> docks;
    std::vector<BEACONLIGHTSPEC *> beacons;
    std::vector<std::unique_ptr<ParticleStream>> streams;
    std::vector<std::unique_ptr<LightEmitter>> lights;
    std::vector<std::unique_ptr<Animation>> animations;  // index = animation id
    std::vector<ControlSurface> control_surfaces;

    // Counters for ids of new parts
    int next_part_id = 0;
    unsigned next_exhaust_id = 0, next_mesh_index = 0;

    // While attached: this vessel's frame in its parent's frame (rotation, and
    // this vessel's origin in parent coordinates), fixed when it was attached.
    MATRIX3 attach_rot = identity();
    VECTOR3 attach_ofs{0, 0, 0};

    // An ATTACHED line read from a scenario, applied once every vessel exists,
    // and where it stood among kept_lines (it goes back there if it cannot be).
    std::string pending_attach;
    size_t pending_attach_at = 0;

    // Scenario lines the default parser did not know, written back as they
    // came, each after the default line it followed: kept_after holds that
    // line's place in the default order (-1: before all of them), and
    // last_default_line the place of the default line read last.
    std::vector<std::string> kept_lines;
    std::vector<int> kept_after;
    int last_default_line = -1;

    // How the loaded scenario wrote the vessel, saved back in that form: its
    // ship line and END line, and for a passive vessel (a class without
    // configuration: no module, the host only holds its place) the whole block.
    struct ScenarioForm {
        std::string head, end;
        std::vector<std::string> block;
        bool passive = false;
    } scenario;

    // Deleted parts stay allocated while the vessel lives, so that a handle
    // kept after its deletion never names a newer part at the same address.
    std::vector<std::shared_ptr<void>> retired;
};

// A custom command.
struct Command {
    DWORD id;
    std::string label, desc;
    CustomFunc func;
    void *context;
    const ModuleLib *owner;  // the module that registered it in its InitModule, or null
};

// A dialog control from the module's resource script.
struct DialogControl {
    int id;
    std::string kind;  // "EDITTEXT", "PUSHBUTTON", "DEFPUSHBUTTON", "LTEXT", "CONTROL"...
    std::string text;
    int x, y, w, h;
};

struct DialogTemplate {
    int id = 0;
    std::string caption, font;
    int font_size = 0;
    int x = 0, y = 0, w = 0, h = 0;
    std::string style;
    std::vector<DialogControl> controls;
};

struct Dialog {
    HWND hwnd;
    HINSTANCE module;
    DLGPROC proc;
    void *context;
    DialogTemplate tmpl;
    bool open;
};

struct HudText {
    int x, y;
    std::string text;
};

struct VcHud {
    bool registered = false;
    VCHUDSPEC desc{};
};

struct Cockpit {
    int left = -1, right = -1, top = -1, bottom = -1;
    VcHud hud;
    std::vector<std::pair<int, VCMFDSPEC>> mfds;
};

// One interface call a module made: which vessel's interface it went through
// (empty for free functions), the call's name and its arguments as text, and
// the host callback that was running ("" outside any).
struct JournalEntry {
    std::string vessel;
    std::string call;
    std::string args;
    std::string during;
};

struct MessageBoxRecord {
    std::string text, caption;
    UINT type;
};

}  // namespace hwhost

#endif  // HWHOST_STATE_H
