// Handles, enumerations and plain records of the host interface.
#ifndef HW_OAPI_TYPES_H
#define HW_OAPI_TYPES_H

#include <stddef.h>

#include "oapi_math.h"
#include "platform/win.h"

class VESSEL;

// Opaque handles: the host hands them out, modules store them and pass them back.
// Each kind is its own type so that one cannot be passed where another is meant.
typedef struct hw_object_ *OBJHANDLE;
typedef struct hw_thruster_ *THRUSTER_HANDLE;
typedef struct hw_thgroup_ *THGROUP_HANDLE;
typedef struct hw_propellant_ *PROPELLANT_HANDLE;
typedef struct hw_attachment_ *ATTACHMENTHANDLE;
typedef struct hw_dock_ *DOCKHANDLE;
typedef struct hw_mesh_ *MESHHANDLE;
typedef struct hw_animcomp_ *ANIMATIONCOMPONENT_HANDLE;
typedef struct hw_file_ *FILEHANDLE;
typedef struct hw_surface_ *SURFHANDLE;
typedef struct hw_devmesh_ *DEVMESHHANDLE;
typedef struct hw_airfoil_ *AIRFOILHANDLE;
typedef struct hw_ctrlsurf_ *CTRLSURFHANDLE;

// Thruster group types. Creating a group of a standard type (below THGROUP_USER)
// replaces the vessel's group of that type; THGROUP_USER adds a new group each time.
enum THGROUP_TYPE {
    THGROUP_MAIN = 0,
    THGROUP_RETRO = 1,
    THGROUP_HOVER = 2,
    THGROUP_ATT_PITCHUP = 3,
    THGROUP_ATT_PITCHDOWN = 4,
    THGROUP_ATT_YAWLEFT = 5,
    THGROUP_ATT_YAWRIGHT = 6,
    THGROUP_ATT_BANKLEFT = 7,
    THGROUP_ATT_BANKRIGHT = 8,
    THGROUP_ATT_RIGHT = 9,
    THGROUP_ATT_LEFT = 10,
    THGROUP_ATT_UP = 11,
    THGROUP_ATT_DOWN = 12,
    THGROUP_ATT_FORWARD = 13,
    THGROUP_ATT_BACK = 14,
    THGROUP_USER = 64
};

enum AIRFOIL_ORIENTATION { LIFT_VERTICAL = 0, LIFT_HORIZONTAL = 1 };

enum AIRCTRL_TYPE {
    AIRCTRL_ELEVATOR = 0,
    AIRCTRL_RUDDER = 1,
    AIRCTRL_AILERON = 2,
    AIRCTRL_FLAP = 3,
    AIRCTRL_ELEVATORTRIM = 4,
    AIRCTRL_RUDDERTRIM = 5
};

// Axis of a control surface's force; AUTO lets the host choose from the type.
enum AIRCTRL_AXIS {
    AIRCTRL_AXIS_AUTO = 0,
    AIRCTRL_AXIS_YPOS = 1,
    AIRCTRL_AXIS_YNEG = 2,
    AIRCTRL_AXIS_XPOS = 3,
    AIRCTRL_AXIS_XNEG = 4
};

// Airfoil coefficient function: angle of attack (rad), Mach number, Reynolds
// number and the context given at creation in; lift, moment and drag
// coefficients out.
typedef void (*AirfoilCoeffFuncEx)(VESSEL *v, double aoa, double M, double Re, void *context,
                                   double *cl, double *cm, double *cd);

// File access of oapiOpenFile / oapiCloseFile.
enum FileAccessMode { FILE_IN = 0, FILE_OUT = 1, FILE_APP = 2, FILE_IN_ZEROONFAIL = 3 };

// Folder a file name of oapiOpenFile is relative to (all below the simulator root).
enum PathRoot {
    ROOT = 0,
    CONFIG = 1,
    SCENARIOS = 2,
    TEXTURES = 3,
    TEXTURES2 = 4,
    MESHES = 5,
    MODULES = 6
};

// Vessel status, version 2: what GetStatusEx reports and oapiCreateVesselEx takes.
// Positions and velocities are relative to rbody, the reference body, on the
// global axes (the host keeps each reference body at rest).
struct VESSELSTATUS2 {
    DWORD version;                        // must be 2
    DWORD flag;                           // VS_* flags; 0 = fill/take everything
    OBJHANDLE rbody;                      // the reference body (null: keep the vessel's)
    OBJHANDLE base;                       // landed at this base, or null
    int port;                             // docking port / base pad number
    int status;                           // 0 free flight, 1 landed
    VECTOR3 rpos;                         // position, m
    VECTOR3 rvel;                         // velocity, m/s
    VECTOR3 vrot;                         // angular velocity about the vessel's axes, rad/s
    VECTOR3 arot;                         // orientation as Euler angles, rad (see GlobalRot)
    double surf_lng, surf_lat, surf_hdg;  // rad, when landed
    struct FUELSPEC {
        DWORD idx;
        double level;  // 0..1
    };
    DWORD nfuel;
    FUELSPEC *fuel;
    struct THRUSTSPEC {
        DWORD idx;
        double level;
    };
    DWORD nthruster;
    THRUSTSPEC *thruster;
    struct DOCKINFOSPEC {
        DWORD idx;
        DWORD ridx;
        OBJHANDLE rvessel;
    };
    DWORD ndockinfo;
    DOCKINFOSPEC *dockinfo;
    DWORD xpdr;
};

// VESSELSTATUS2 flags
#define VS_FUELRESET 0x00000001u
#define VS_FUELLIST 0x00000002u
#define VS_THRUSTRESET 0x00000004u
#define VS_THRUSTLIST 0x00000008u
#define VS_DOCKINFOLIST 0x00000010u

// Head-up display on a virtual-cockpit mesh group.
struct VCHUDSPEC {
    DWORD nmesh;     // vessel mesh index
    DWORD ngroup;    // group of that mesh
    VECTOR3 hudcnt;  // centre of the HUD in vessel coordinates
    double size;     // edge length, m
};

// Multifunction display on a virtual-cockpit mesh group.
struct VCMFDSPEC {
    DWORD nmesh;
    DWORD ngroup;
};

// A beacon light. The host keeps the record's address and reads it while the
// vessel lives, so the record stays in place. It fits the vessel's 112-byte
// beacon storage on 32- and 64-bit builds.
struct BEACONLIGHTSPEC {
    DWORD shape;      // BEACONSHAPE_*
    VECTOR3 *pos;     // position in vessel coordinates
    VECTOR3 *col;     // colour (r, g, b in 0..1)
    double size;      // m
    double falloff;   // 0..1
    double period;    // s; 0 = always on
    double duration;  // s
    double tofs;      // s
    bool active;
};
static_assert(sizeof(BEACONLIGHTSPEC) <= 112, "a beacon record must fit 112 bytes");

#define BEACONSHAPE_COMPACT 0
#define BEACONSHAPE_DIFFUSE 1
#define BEACONSHAPE_STAR 2

// What clbkDrawHUD is told about the HUD area (pixels).
struct HUDPAINTSPEC {
    int W, H;        // size
    int CX, CY;      // centre
    double Scale;    // pixels per degree
    int Markersize;  // pixels
};

// HUD modes
#define HUD_NONE 0
#define HUD_ORBIT 1
#define HUD_SURFACE 2
#define HUD_DOCKING 3

// Mesh visibility modes (SetMeshVisibilityMode)
#define MESHVIS_NEVER 0x00
#define MESHVIS_EXTERNAL 0x01
#define MESHVIS_COCKPIT 0x02
#define MESHVIS_ALWAYS (MESHVIS_EXTERNAL | MESHVIS_COCKPIT)
#define MESHVIS_VC 0x04
#define MESHVIS_EXTPASS 0x10

#endif  // HW_OAPI_TYPES_H
