// Further handles, records and enumerations of the simulator's interface:
// mesh groups and materials, exhausts and particle streams, navigation
// transmitters, the first vessel status, the obsolete animation records,
// MFD and panel descriptions. Modules fill and pass them; a headless host
// keeps what a tool can use (exhausts, streams) and shows none of them.
#ifndef HW_OAPI_RECORDS_H
#define HW_OAPI_RECORDS_H

#include "oapi_math.h"
#include "oapi_transform.h"
#include "oapi_types.h"
#include "oapi_win_types.h"

// Handles the host hands out and never looks behind for a module.
typedef struct hw_vis_ *VISHANDLE;
typedef struct hw_supervessel_ *SUPERVESSELHANDLE;
typedef struct hw_panel_ *PANELHANDLE;
typedef struct hw_pstream_ *PSTREAM_HANDLE;
typedef struct hw_nav_ *NAVHANDLE;
typedef struct hw_launchpaditem_ *LAUNCHPADITEM_HANDLE;
typedef struct hw_note_ *NOTEHANDLE;
typedef struct hw_elev_ *ELEVHANDLE;
typedef struct hw_interpreter_ *INTERPRETERHANDLE;

// The result type of MFD message procedures.
#define OAPI_MSGTYPE int

struct COLOUR4 {
    float r, g, b, a;  // 0..1
};

// A mesh vertex: position, normal, texture coordinates.
struct NTVERTEX {
    float x, y, z;
    float nx, ny, nz;
    float tu, tv;
};

struct MESHGROUP {
    NTVERTEX *Vtx;
    WORD *Idx;
    DWORD nVtx, nIdx;
    DWORD MtrlIdx, TexIdx;  // 1-based; 0 none
    DWORD UsrFlag;
    WORD zBias;
    WORD Flags;
};

const DWORD MAXTEX = 1;  // extra textures of a group

struct MESHGROUPEX {
    NTVERTEX *Vtx;
    WORD *Idx;
    DWORD nVtx, nIdx;
    DWORD MtrlIdx, TexIdx;
    DWORD UsrFlag;
    WORD zBias;
    WORD Flags;
    DWORD TexIdxEx[MAXTEX];
    float TexMixEx[MAXTEX];
};

// What oapiEditMeshGroup changes (GRPEDIT_* flags).
struct GROUPEDITSPEC {
    DWORD flags;
    DWORD UsrFlag;
    NTVERTEX *Vtx;
    DWORD nVtx;
    WORD *vIdx;  // which vertices; null: the first nVtx
};

// What oapiGetMeshGroup copies out.
struct GROUPREQUESTSPEC {
    NTVERTEX *Vtx;
    DWORD nVtx;
    WORD *VtxPerm;
    WORD *Idx;
    DWORD nIdx;
    WORD *IdxPerm;
    DWORD MtrlIdx, TexIdx;
};

struct MATERIAL {
    COLOUR4 diffuse, ambient, specular, emissive;
    float power;
};

enum MatProp {
    Diffuse,
    Ambient,
    Specular,
    Light,
    Emission,
    Reflect,
    Smooth,
    Metal,
    Fresnel,
    SpecialFX
};

#define GRPEDIT_SETUSERFLAG 0x00001
#define GRPEDIT_ADDUSERFLAG 0x00002
#define GRPEDIT_DELUSERFLAG 0x00004
#define GRPEDIT_VTXCRDX 0x00008
#define GRPEDIT_VTXCRDY 0x00010
#define GRPEDIT_VTXCRDZ 0x00020
#define GRPEDIT_VTXCRD (GRPEDIT_VTXCRDX | GRPEDIT_VTXCRDY | GRPEDIT_VTXCRDZ)
#define GRPEDIT_VTXNMLX 0x00040
#define GRPEDIT_VTXNMLY 0x00080
#define GRPEDIT_VTXNMLZ 0x00100
#define GRPEDIT_VTXNML (GRPEDIT_VTXNMLX | GRPEDIT_VTXNMLY | GRPEDIT_VTXNMLZ)
#define GRPEDIT_VTXTEXU 0x00200
#define GRPEDIT_VTXTEXV 0x00400
#define GRPEDIT_VTXTEX (GRPEDIT_VTXTEXU | GRPEDIT_VTXTEXV)
#define GRPEDIT_VTX (GRPEDIT_VTXCRD | GRPEDIT_VTXNML | GRPEDIT_VTXTEX)
#define GRPEDIT_VTXCRDADDX 0x00800
#define GRPEDIT_VTXCRDADDY 0x01000
#define GRPEDIT_VTXCRDADDZ 0x02000
#define GRPEDIT_VTXCRDADD (GRPEDIT_VTXCRDADDX | GRPEDIT_VTXCRDADDY | GRPEDIT_VTXCRDADDZ)
#define GRPEDIT_VTXNMLADDX 0x04000
#define GRPEDIT_VTXNMLADDY 0x08000
#define GRPEDIT_VTXNMLADDZ 0x10000
#define GRPEDIT_VTXNMLADD (GRPEDIT_VTXNMLADDX | GRPEDIT_VTXNMLADDY | GRPEDIT_VTXNMLADDZ)
#define GRPEDIT_VTXTEXADDU 0x20000
#define GRPEDIT_VTXTEXADDV 0x40000
#define GRPEDIT_VTXTEXADD (GRPEDIT_VTXTEXADDU | GRPEDIT_VTXTEXADDV)
#define GRPEDIT_VTXADD (GRPEDIT_VTXCRDADD | GRPEDIT_VTXNMLADD | GRPEDIT_VTXTEXADD)
#define GRPEDIT_VTXMOD (GRPEDIT_VTX | GRPEDIT_VTXADD)

#define MESHPROPERTY_MODULATEMATALPHA 1

// An exhaust flame described in full (AddExhaust(EXHAUSTSPEC *)).
struct EXHAUSTSPEC {
    THRUSTER_HANDLE th;  // null: none, then level is read
    double *level;
    VECTOR3 *lpos, *ldir;
    double lsize, wsize, lofs;
    double modulate;  // 0..1
    SURFHANDLE tex;
    DWORD flags;  // EXHAUST_CONSTANT*
    UINT id;
};
#define EXHAUST_CONSTANTLEVEL 0x0001
#define EXHAUST_CONSTANTPOS 0x0002
#define EXHAUST_CONSTANTDIR 0x0004

typedef enum { EXHAUST_MAIN, EXHAUST_RETRO, EXHAUST_HOVER, EXHAUST_CUSTOM } EXHAUSTTYPE;

// A particle stream (exhaust contrail, vapour, plasma). The fields in the
// simulator's order, so that brace-initialised records of modules fit.
struct PARTICLESTREAMSPEC {
    DWORD flags;
    double srcsize;      // m, at creation
    double srcrate;      // particles per second
    double v0;           // m/s
    double srcspread;    // velocity spread
    double lifetime;     // s
    double growthrate;   // m/s
    double atmslowdown;  // in an atmosphere
    enum LTYPE { EMISSIVE, DIFFUSE } ltype;
    enum LEVELMAP { LVL_FLAT, LVL_LIN, LVL_SQRT, LVL_PLIN, LVL_PSQRT } levelmap;
    double lmin, lmax;
    enum ATMSMAP { ATM_FLAT, ATM_PLIN, ATM_PLOG } atmsmap;
    double amin, amax;
    SURFHANDLE tex;  // null: the default
};

// A navigation transmitter.
struct NAVDATA {
    DWORD type;  // TRANSMITTER_*
    DWORD ch;    // 0..639
    double power;
    const char *descr;
    union {
        struct {
            OBJHANDLE hPlanet;
            double lng, lat;
        } vor;
        struct {
            OBJHANDLE hBase;
            int npad;
        } vtol;
        struct {
            OBJHANDLE hBase;
            double appdir;
        } ils;
        struct {
            OBJHANDLE hVessel;
            DOCKHANDLE hDock;
        } ids;
        struct {
            OBJHANDLE hVessel;
        } xpdr;
    };
};
#define TRANSMITTER_NONE 0
#define TRANSMITTER_VOR 1
#define TRANSMITTER_VTOL 2
#define TRANSMITTER_ILS 3
#define TRANSMITTER_IDS 4
#define TRANSMITTER_XPDR 5

// The first vessel status record (oapiCreateVessel, clbkSetState...).
struct VESSELSTATUS {
    VECTOR3 rpos, rvel, vrot, arot;
    double fuel;      // 0..1
    double eng_main;  // -1..1
    double eng_hovr;  // 0..1
    OBJHANDLE rbody, base;
    int port;
    int status;  // 0 free flight, 1 landed
    VECTOR3 vdata[10];
    double fdata[10];
    DWORD flag[10];
};

// A mesh group transform of the obsolete animation interface.
#pragma pack(push, 1)
struct MESHGROUP_TRANSFORM {
    union {
        struct {
            VECTOR3 ref, axis;
            float angle;
        } rotparam;
        struct {
            VECTOR3 shift;
        } transparam;
        struct {
            VECTOR3 scale;
        } scaleparam;
    } P;
    int nmesh;
    int ngrp;  // < 0: the whole mesh
    enum { TRANSLATE, ROTATE, SCALE } transform;
};
#pragma pack(pop)

struct ANIMCOMP {
    UINT *grp;
    UINT ngrp;
    double state0, state1;
    MESHGROUP_TRANSFORM trans;
};

struct ANIMATIONCOMP {
    double state0, state1;
    MGROUP_TRANSFORM *trans;
    ANIMATIONCOMP *parent;
    ANIMATIONCOMP **children;
    UINT nchildren;
};

struct ANIMATION {
    double defstate, state;
    UINT ncomp;
    ANIMATIONCOMP **comp;
};

// MFD and panel descriptions
struct MFDSPEC {
    RECT pos;
    int nbt_left, nbt_right;
    int bt_yofs, bt_ydist;
};

struct EXTMFDSPEC {
    RECT pos;
    DWORD nmesh, ngroup;
    DWORD flag;  // MFD_SHOWMODELABELS...
    int nbt1, nbt2;
    int bt_yofs, bt_ydist;
};

struct MFDMODESPEC {
    char *name;
    DWORD key;
    OAPI_MSGTYPE (*msgproc)(UINT, UINT, WPARAM, LPARAM);
};

struct MFDMODESPECEX {
    char *name;
    DWORD key;
    void *context;
    OAPI_MSGTYPE (*msgproc)(UINT, UINT, WPARAM, LPARAM);
};

struct MFDMODEOPENSPEC {
    int w, h;
    MFDMODESPECEX *spec;
};

#pragma pack(push, 1)
struct MFDBUTTONMENU {
    const char *line1, *line2;
    char selchar;
};
#pragma pack(pop)

union HUDPARAM {
    struct {
        OBJHANDLE hRef;
    } HUDorbit;
    struct {
        DWORD NavIdx;
    } HUDdocking;
};

struct LISTENTRY {
    char name[64];
    DWORD flag;
};
typedef bool (*Listentry_clbk)(char *name, DWORD idx, DWORD flag, void *usrdata);

struct HELPCONTEXT {
    char *helpfile;
    char *topic;
    char *toc;
    char *index;
};

typedef int (*KeyFunc)(const char *keybuf);

enum FontStyle {
    FONT_NORMAL = 0x0,
    FONT_BOLD = 0x1,
    FONT_ITALIC = 0x2,
    FONT_UNDERLINE = 0x4,
    FONT_STRIKEOUT = 0x8,
    FONT_CRISP = 0x10,
    FONT_ANTIALIAS = 0x20
};

namespace oapi {
enum ImageFileFormat { IMAGE_BMP = 0, IMAGE_PNG = 1, IMAGE_JPG = 2, IMAGE_TIF = 3, IMAGE_DDS = 4 };
}  // namespace oapi

#endif  // HW_OAPI_RECORDS_H
